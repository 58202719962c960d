#!/bin/sh
# Builds the Debian package of Wandlex into build/paket; with "--pruefen" also installs it
# and starts the installed program offscreen for a few seconds (it must still be running).
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh start paket
cmake -S . -B build/paket -DCMAKE_BUILD_TYPE=Release -DWANDLEX_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/paket -j"$(nproc)"
(cd build/paket && cpack -G DEB)
PAKET="$(ls build/paket/wandlex_*.deb)"
echo "Package: $PAKET"
if [ "${1:-}" = "--pruefen" ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 &&
            { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
            SUDO="sudo"
        else
            echo "Installing the package needs root. Run this as root:"
            echo
            echo "    apt-get install \"$(pwd)/$PAKET\""
            echo
            exit 1
        fi
    fi
    $SUDO apt-get install -y -q "./$PAKET"
    set +e
    QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/wandlex
    ERGEBNIS=$?
    set -e
    [ "$ERGEBNIS" -eq 124 ] || { echo "wandlex ended early ($ERGEBNIS)"; exit 1; }
    echo "The installed wandlex starts."
fi
