#!/bin/sh
# The start-up benchmark on a bare X server of its own (Xvfb, no window manager):
#   sh bench/fenster/startzeit.sh BUILD_FOLDER [ROUNDS]
set -eu
BAU="$1"
RUNDEN="${2:-11}"
FIFO="$(mktemp -u "$BAU/xvfb.XXXXXX")"
mkfifo "$FIFO"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$FIFO" 2>/dev/null &
XPID=$!
trap 'kill $XPID 2>/dev/null; rm -f "$FIFO"' EXIT
read -r NUMMER < "$FIFO"
unset QT_QPA_PLATFORM
# Qt's runtime folder of its own, inside the build folder.
export XDG_RUNTIME_DIR="$BAU/startzeit-laufzeit"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# A fresh user's empty home: Qt looks up icons in every folder of ~/.local/share/icons, and
# a developer's (Wine fills it) would time that folder instead of the programs.
HOME="$(cd "$BAU" && pwd)/startzeit-heim"
rm -rf "$HOME"
mkdir -p "$HOME"
export HOME
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
set -- "$BAU/bench/fenster/startzeit" -n "$RUNDEN" "$BAU/bench/fenster/boden" "$BAU/src/wandlex"
# The first frame too, through a library preloaded into both programs (erstesbild.cpp).
BILD="$(cd "$BAU" && pwd)/bench/fenster/libstartzeit_bild.so"
if [ -f "$BILD" ]; then
    set -- "$1" -b "$BILD" -n "$RUNDEN" "$BAU/bench/fenster/boden" "$BAU/src/wandlex"
fi
# A session bus of its own, as on a desktop: without one, Qt on X starts one through
# dbus-launch that would outlive the benchmark.
if command -v dbus-run-session >/dev/null 2>&1; then
    set -- dbus-run-session -- "$@"
fi
DISPLAY=":$NUMMER" LANG=de_DE.UTF-8 "$@"
