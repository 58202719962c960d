#!/bin/sh
# Reads Wandlex's windows through AT-SPI, as a screen reader does: on an X server, a D-Bus
# session and an accessibility bus of this test's own. Usage: atspi_test.sh PROGRAM
# Exits 77 (skipped) when the tools are missing (sh scripts/pakete.sh test installs them).
set -eu
PROGRAMM="$1"
HIER="$(cd "$(dirname "$0")" && pwd)"
for werkzeug in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$werkzeug" >/dev/null 2>&1; then
        echo "skipped: $werkzeug is missing (sh scripts/pakete.sh test installs it)"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "skipped: python3-pyatspi is missing (sh scripts/pakete.sh test installs it)"
    exit 77
fi
exec dbus-run-session -- /usr/bin/python3 "$HIER/lies_baum.py" "$PROGRAMM"
