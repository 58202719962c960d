#!/bin/sh
# Runs the accessibility benchmark where Qt feeds a screen reader's bus: an X server, a D-Bus
# session and the AT-SPI bus of its own, Qt's accessibility on from the start.
# Usage: sh scripts/bench_zugang.sh PROGRAM [benchmark options]
set -eu
PROGRAMM="$1"
shift
for werkzeug in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$werkzeug" >/dev/null 2>&1; then
        echo "bench_zugang: $werkzeug is missing (sh scripts/pakete.sh bench)" >&2
        exit 1
    fi
done
exec dbus-run-session -- sh -c '
    set -eu
    anzeige=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$anzeige" >/dev/null 2>&1 &
    x=$!
    while [ ! -s "$anzeige" ]; do sleep 0.1; done
    DISPLAY=:$(cat "$anzeige"); export DISPLAY
    rm -f "$anzeige"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    status=0
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
    kill "$bus" "$x"
    exit "$status"
' sh "$PROGRAMM" "$@"
