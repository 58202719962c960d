#!/bin/sh
# Proves the Windows installer under Wine: sh scripts/windows-installer.sh <Setup.exe>
# Run by scripts/windows.sh, inside its Wine prefix (WINEPREFIX) and on its display (DISPLAY).
# Installs silently (/S), checks the program, its German Qt texts, the Start-menu entry and the
# uninstaller's registry entry, starts the installed program until its main window maps,
# uninstalls silently and checks that nothing of it is left.
set -eu
cd "$(dirname "$0")/.."
INSTALLER=$1
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
C="$WINEPREFIX/drive_c"
ZIEL="$C/Program Files/Wandlex"
MENUE="$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Wandlex"
SCHLUESSEL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wandlex'
. scripts/windows-fenster.sh

fehler() {
    echo "windows-installer.sh: $*" >&2
    exit 1
}
registriert() { "$WINE" reg query "$SCHLUESSEL" /v UninstallString > /dev/null 2>&1; }
# Everything of Wandlex on drive C, and the registry entries that name it.
reste() {
    find "$C" -iname '*wandlex*' 2>/dev/null
    registriert && echo "$SCHLUESSEL"
    return 0
}

[ -z "$(reste)" ] || fehler "the prefix holds Wandlex before installing: $(reste)"
"$WINE" "$INSTALLER" /S > /dev/null 2>&1 ||
    fehler "the installer failed"
for datei in "$ZIEL/wandlex.exe" "$ZIEL/uninstall.exe" "$ZIEL/translations/qtbase_de.qm" \
    "$MENUE/Wandlex.lnk"; do
    [ -s "$datei" ] || fehler "installed without $datei"
done
registriert || fehler "no uninstaller registered under $SCHLUESSEL"
"$WINE" reg query "$SCHLUESSEL" /v DisplayIcon | grep -q -F 'wandlex.exe' ||
    fehler "the uninstaller's entry has no icon"
echo "Installed: $(cd "$ZIEL" && find . -type f | sort | tr '\n' ' ')and $MENUE/Wandlex.lnk"

WINEQT_QPA_PLATFORM=windows "$WINE" "C:\\Program Files\\Wandlex\\wandlex.exe" > "$WINEPREFIX/../installiert.log" 2>&1 &
warteAufHauptfenster "$WINEPREFIX/../installiert.log"
starteWineNeu

# The uninstaller copies itself away and runs from there: wait until it is done.
"$WINE" "C:\\Program Files\\Wandlex\\uninstall.exe" /S > /dev/null 2>&1 ||
    fehler "the uninstaller failed"
ende=$(($(date +%s) + 90))
while [ -n "$(reste)" ] && [ "$(date +%s)" -lt "$ende" ]; do
    sleep 1
done
[ -z "$(reste)" ] || fehler "left behind after uninstalling: $(reste)"
echo "Uninstalled: nothing of Wandlex is left on drive C or in the registry."
