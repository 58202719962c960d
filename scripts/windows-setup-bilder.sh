#!/bin/sh
# Screenshots of the setup's and the uninstaller's pages under Wine, clicked through with keys
# as a user does, into docs/setup-*.png: sh scripts/windows-setup-bilder.sh
# Needs the setup of scripts/windows.sh (build/windows/Wandlex-<version>-Setup.exe); makes a
# Wine prefix of its own in build/windows-setup-bilder and a virtual display (WANDLEX_ANZEIGE,
# default :98) with openbox drawing the window frames.
set -eu
cd "$(dirname "$0")/.."
WANDLEX_EXTRA_PAKETE="openbox imagemagick" sh scripts/pakete.sh windows
INSTALLER=$(ls build/windows/Wandlex-*-Setup.exe 2> /dev/null | head -1)
[ -n "$INSTALLER" ] || { echo "windows-setup-bilder.sh: no setup; run sh scripts/windows.sh" >&2; exit 1; }
BAU=build/windows-setup-bilder
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$(pwd)/$BAU/wine" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$(pwd)/$BAU/heim" LANG=de_DE.UTF-8 LC_CTYPE=C.UTF-8
export DISPLAY="${WANDLEX_ANZEIGE:-:98}"
rm -rf "$BAU"
mkdir -p "$WINEPREFIX" "$HOME" "$BAU/locale"
# Windows' own buttons (Wiederholen, Abbrechen) speak the language of Wine's locale: a German
# locale of this script's own, where the machine has none installed.
localedef -i de_DE -f UTF-8 "$BAU/locale/de_DE.UTF-8" > /dev/null 2>&1 || true
export LOCPATH="$(pwd)/$BAU/locale" LC_ALL=de_DE.UTF-8
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
XVFB=$!
trap '"$WINESERVER" -k 2>/dev/null; kill "$XVFB" 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
sleep 1
openbox > /dev/null 2>&1 &
"$WINESERVER" -p
"$WINE" wineboot -i > /dev/null 2>&1
. scripts/windows-fenster.sh
richteSchriftenEin

# The active window, once its caption has `titel` in it.
warte() {
    for _ in $(seq 60); do
        id=$(xdotool getactivewindow 2> /dev/null || true)
        if [ -n "$id" ] && xdotool getwindowname "$id" | grep -q -F "$1"; then
            sleep 2
            return 0
        fi
        sleep 1
    done
    echo "windows-setup-bilder.sh: no window \"$1\" became active" >&2
    return 1
}
bild() {
    warte "$1"
    import -window "$id" -frame "$2"
    echo "$2"
}
taste() {
    xdotool key --clearmodifiers "$@"
    sleep 2
}

"$WINE" "$INSTALLER" > "$BAU/setup.log" 2>&1 &
bild "Setup" docs/setup-willkommen.png
taste Return
bild "Setup" docs/setup-lizenz.png
taste Return
bild "Setup" docs/setup-ordner.png
taste Return
# The files are copied; the finish page follows by itself.
sleep 5
bild "Setup" docs/setup-fertig.png
# "Fertig stellen" with "Wandlex starten" ticked: the program starts.
taste Return
warteAufHauptfenster "$BAU/setup.log"
"$WINE" "C:\\Program Files\\Wandlex\\uninstall.exe" > "$BAU/entfernen.log" 2>&1 &
bild "entfernen" docs/setup-entfernen.png
taste Return
bild "entfernen" docs/setup-einstellungen.png
# Deinstallieren while Wandlex still runs: the uninstaller asks to close it.
taste Return
bild "entfernen" docs/setup-laeuft-noch.png
"$WINE" taskkill /IM wandlex.exe /F > /dev/null 2>&1 || true
sleep 2
# Wiederholen
taste Return
sleep 3
bild "entfernen" docs/setup-entfernt.png
taste Return
