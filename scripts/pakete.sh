#!/bin/sh
# Installs the Debian packages that building, running and testing Wandlex need.
# Runs as root, or through sudo; installs nothing when everything is there already.
set -eu
PAKETE="build-essential cmake pkgconf qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
libcanberra-dev qt6-translations-l10n fontconfig fonts-dejavu-core fonts-liberation
poppler-utils libqt6svg6"
[ "${WANDLEX_EXTRA_PAKETE:-}" ] && PAKETE="$PAKETE $WANDLEX_EXTRA_PAKETE"
FEHLT=""
for p in $PAKETE; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FEHLT="$FEHLT $p"
done
[ -z "$FEHLT" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$FEHLT"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $FEHLT
