#!/bin/sh
# Screenshots of the five windows of wandlex.exe under Wine, driven with keys as a user does,
# into docs/windows-*.png: sh scripts/windows-bilder.sh
# Needs the build of scripts/windows.sh (build/windows/wandlex.exe); makes a Wine prefix of
# its own in build/windows-bilder and a virtual display (WANDLEX_ANZEIGE, default :99) with
# openbox drawing the window frames.
set -eu
cd "$(dirname "$0")/.."
WANDLEX_EXTRA_PAKETE="openbox imagemagick" sh scripts/pakete.sh windows
PROGRAMM=build/windows/wandlex.exe
[ -f "$PROGRAMM" ] || { echo "windows-bilder.sh: no $PROGRAMM; run sh scripts/windows.sh" >&2; exit 1; }
BAU=build/windows-bilder
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$(pwd)/$BAU/wine" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$(pwd)/$BAU/heim" LANG=de_DE.UTF-8 LC_CTYPE=C.UTF-8
export DISPLAY="${WANDLEX_ANZEIGE:-:99}"
rm -rf "$BAU"
mkdir -p "$WINEPREFIX" "$HOME"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
XVFB=$!
trap '"$WINESERVER" -k 2>/dev/null; kill "$XVFB" 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
sleep 1
openbox > /dev/null 2>&1 &
"$WINESERVER" -p
"$WINE" wineboot -i > /dev/null 2>&1
. scripts/windows-fenster.sh
richteSchriftenEin

# Waits until the active window has `titel` in its caption.
warte() {
    for _ in $(seq 60); do
        id=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$id" ] && xdotool getwindowname "$id" | grep -q -F "$1"; then
            sleep 1
            return 0
        fi
        sleep 1
    done
    echo "windows-bilder.sh: no window \"$1\" became active" >&2
    return 1
}
# The active window with its frame, once it has `titel` in its caption.
bild() {
    warte "$1"
    import -window "$id" -frame "$2"
    echo "$2: $(xdotool getwindowname "$id")"
}
taste() {
    xdotool key --clearmodifiers "$@"
    sleep 1
}

"$WINE" "$PROGRAMM" > "$BAU/wandlex.log" 2>&1 &
warteAufHauptfenster "$BAU/wandlex.log"
bild "Umrechnen leicht gemacht" docs/windows-hauptfenster.png
# Currencies, DM <-> euro: the two-unit sheet; its print options with Alt+D.
taste Return
bild "DM <-> €uro" docs/windows-umrechenblatt.png
taste alt+d
bild "Daten ausdrucken" docs/windows-druckoptionen.png
taste Escape
taste alt+s
# A rate of one's own: the sheet asks for it in the rate dialog.
warte "Umrechnen leicht gemacht"
taste Tab Down Down Return
bild "Kursanpassung" docs/windows-kursanpassung.png
taste Escape
taste alt+s
# Temperatures: the temperature sheet.
warte "Umrechnen leicht gemacht"
# The kinds have no Alt keys: a click on "Temperatur" (inside the window), then Enter.
xdotool mousemove --window "$id" 40 184 click 1
sleep 1
taste Return
bild "Temperatur" docs/windows-temperatur.png
