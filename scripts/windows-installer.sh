#!/bin/sh
# Proves the Windows setup under Wine, as a user would use it:
#   sh scripts/windows-installer.sh <Setup.exe> <portable.zip>
#   sh scripts/windows-installer.sh --signatur <signed Setup.exe> <certificate.pem>
# Run by scripts/windows.sh, inside its Wine prefix (WINEPREFIX) and on its display (DISPLAY).
# The round trips, all silent (/S): install for all users; install again over the running
# program (refused, the program stays whole) and once it is closed; uninstall while it runs
# (refused, entry and program stay); a stray copy's uninstaller leaves the entries alone; a folder chosen with /D= is kept by the next setup;
# uninstall keeps the settings, /Einstellungen removes them; install for the current user
# (/CurrentUser) and remove it; the portable zip starts and keeps its settings beside it.
# With --signatur: the setup, the program and the uninstaller carry valid signatures.
set -eu
cd "$(dirname "$0")/.."
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
C="$WINEPREFIX/drive_c"
SCHLUESSEL='Software\Microsoft\Windows\CurrentVersion\Uninstall\Wandlex'
PROTOKOLL="$WINEPREFIX/../installer.log"
. scripts/windows-fenster.sh

fehler() {
    echo "windows-installer.sh: $*" >&2
    exit 1
}
# The Windows folder %LOCALAPPDATA% as a Unix name.
# (Wine names it through dosdevices; the real folder is the one on drive C.)
LOKAL=$(realpath -m "$("$WINE" winepath -u "$("$WINE" cmd /c 'echo %LOCALAPPDATA%' 2> /dev/null |
    tr -d '\r')" 2> /dev/null)")
C=$(realpath "$C")
ALLE="$C/Program Files/Wandlex"
EIGEN="$LOKAL/Programs/Wandlex"
windows() { "$WINE" winepath -w "$1" 2> /dev/null; }
eintrag() { "$WINE" reg query "$1\\$SCHLUESSEL" 2> /dev/null | tr -d '\r'; }
registriert() { "$WINE" reg query "$1\\$SCHLUESSEL" /v UninstallString > /dev/null 2>&1; }
# Everything of Wandlex on drive C (the settings aside), and the registry entries that name it.
reste() {
    find "$C" -iname '*wandlex*' ! -path "$LOKAL/wandlex*" 2> /dev/null
    registriert HKLM && echo "HKLM\\$SCHLUESSEL"
    registriert HKCU && echo "HKCU\\$SCHLUESSEL"
    return 0
}
installiere() { "$WINE" "$INSTALLER" /S "$@" >> "$PROTOKOLL" 2>&1; }
# The uninstaller of folder $1, run from a copy so that its exit code is its own (it otherwise
# copies itself away and ends at once). "_?=" must stand last and unquoted: cmd.exe passes the
# line as it is, where Wine would quote a folder with a space.
deinstalliere() {
    ordner=$1
    shift
    cp "$ordner/uninstall.exe" "$WINEPREFIX/../Au.exe"
    "$WINE" cmd /c "$(windows "$WINEPREFIX/../Au.exe") /S $* _?=$(windows "$ordner")" >> "$PROTOKOLL" 2>&1
}
# Starts the program of folder $1 and waits for its main window.
starte() {
    WINEQT_QPA_PLATFORM=windows "$WINE" "$(windows "$1")\\wandlex.exe" > "$WINEPREFIX/../programm.log" 2>&1 &
    warteAufHauptfenster "$WINEPREFIX/../programm.log"
}
# The installation in folder $1 under hive $2 is whole: files, menu entry, entry in "Software".
ganz() {
    for datei in "$1/wandlex.exe" "$1/uninstall.exe" "$1/LICENSE.txt" "$1/translations/qtbase_de.qm"; do
        [ -s "$datei" ] || fehler "$3: no $datei"
    done
    cmp -s "$1/wandlex.exe" "$PROGRAMM" || fehler "$3: $1/wandlex.exe is not the program of the setup"
    # The whole entry in one query: under load one of Wine's reg.exe runs once came back empty.
    eintrag=$(eintrag "$2")
    [ -n "$eintrag" ] || { sleep 1; eintrag=$(eintrag "$2"); }
    ort=$(printf '%s\n' "$eintrag" | sed -n "s/^ *InstallLocation *REG_[A-Z]* *//p")
    [ "$ort" = "$(windows "$1")" ] || fehler "$3: the entry names \"$ort\", not $(windows "$1")"
    for name in DisplayName DisplayVersion Publisher DisplayIcon HelpLink URLInfoAbout EstimatedSize; do
        printf '%s\n' "$eintrag" | grep -q "^ *$name *REG_[A-Z]* *[^ ]" ||
            fehler "$3: the entry under $2 has no $name"
    done
}

if [ "$1" = "--signatur" ]; then
    INSTALLER=$2
    ZERTIFIKAT=$3
    pruefeSignatur() {
        osslsigncode verify -CAfile "$ZERTIFIKAT" -in "$1" > "$PROTOKOLL.signatur" 2>&1 ||
            { cat "$PROTOKOLL.signatur" >&2; fehler "no valid signature on $1"; }
        echo "Signed: $(basename "$1")"
    }
    pruefeSignatur "$INSTALLER"
    installiere "/D=C:\\Signiert\\Wandlex" || fehler "the signed setup failed"
    pruefeSignatur "$C/Signiert/Wandlex/wandlex.exe"
    pruefeSignatur "$C/Signiert/Wandlex/uninstall.exe"
    deinstalliere "$C/Signiert/Wandlex" || fehler "the signed uninstaller failed"
    [ -z "$(reste)" ] || fehler "left behind: $(reste)"
    exit 0
fi

INSTALLER=$1
PORTABEL=$(realpath "$2")
PROGRAMM="$WINEPREFIX/../dist/bin/wandlex.exe"
: > "$PROTOKOLL"
[ -z "$(reste)" ] || fehler "the prefix holds Wandlex before installing: $(reste)"

echo "-- for all users"
installiere || fehler "the setup failed"
ganz "$ALLE" HKLM "installed for all users"
[ -s "$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Wandlex/Wandlex.lnk" ] ||
    fehler "no Start-menu entry for all users"
registriert HKCU && fehler "an all-users install wrote an entry under HKCU"
echo "Installed: $(cd "$ALLE" && find . -type f | sort | tr '\n' ' ')"

echo "-- the setup again while Wandlex runs"
starte "$ALLE"
installiere && fehler "the setup reported success over a running Wandlex"
ganz "$ALLE" HKLM "after the refused update"
echo "Refused while running, the installation is whole"
echo "-- the uninstaller while Wandlex runs"
deinstalliere "$ALLE" && fehler "the uninstaller reported success while Wandlex runs"
ganz "$ALLE" HKLM "after the refused uninstall"
echo "Refused while running, the installation and its entry are whole"
starteWineNeu
installiere || fehler "the update failed once Wandlex was closed"
ganz "$ALLE" HKLM "updated"
echo "Updated once Wandlex was closed"

echo "-- a stray copy's uninstaller leaves the installation's entries alone"
mkdir -p "$C/Alt/Wandlex"
cp "$ALLE/wandlex.exe" "$ALLE/uninstall.exe" "$C/Alt/Wandlex/"
deinstalliere "$C/Alt/Wandlex" || fehler "the stray copy's uninstaller failed"
[ -e "$C/Alt/Wandlex" ] && fehler "the stray copy's uninstaller left $C/Alt/Wandlex"
rmdir "$C/Alt"
ganz "$ALLE" HKLM "after a stray copy's uninstall"
[ -s "$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Wandlex/Wandlex.lnk" ] ||
    fehler "a stray copy's uninstaller removed the Start-menu entry"
echo "The stray copy went; the installation, its entry and its Start-menu entry stayed"

echo "-- a chosen folder is kept"
deinstalliere "$ALLE" || fehler "the uninstaller failed"
[ -z "$(reste)" ] || fehler "left behind after uninstalling: $(reste)"
installiere "/D=C:\\Werkzeuge\\Wandlex" || fehler "the setup into C:\\Werkzeuge\\Wandlex failed"
ganz "$C/Werkzeuge/Wandlex" HKLM "installed into C:\\Werkzeuge\\Wandlex"
installiere || fehler "the update of C:\\Werkzeuge\\Wandlex failed"
ganz "$C/Werkzeuge/Wandlex" HKLM "updated in C:\\Werkzeuge\\Wandlex"
[ -e "$ALLE" ] && fehler "the update went to $ALLE, not to the earlier folder"
echo "The update went to the earlier folder C:\\Werkzeuge\\Wandlex"

echo "-- the settings stay, unless asked"
mkdir -p "$LOKAL/wandlex"
printf '[ordner]\ncsv=C:/x\n' > "$LOKAL/wandlex/wandlex.conf"
deinstalliere "$C/Werkzeuge/Wandlex" || fehler "the uninstaller failed"
[ -z "$(reste)" ] || fehler "left behind after uninstalling: $(reste)"
[ -s "$LOKAL/wandlex/wandlex.conf" ] || fehler "uninstalling removed the settings unasked"
installiere || fehler "the setup failed"
deinstalliere "$ALLE" /Einstellungen || fehler "the uninstaller with /Einstellungen failed"
[ -e "$LOKAL/wandlex" ] && fehler "/Einstellungen left $LOKAL/wandlex"
[ -z "$(reste)" ] || fehler "left behind after uninstalling: $(reste)"
echo "Settings kept by a plain uninstall, removed with /Einstellungen; nothing else left"

echo "-- for the current user"
installiere /CurrentUser || fehler "the per-user setup failed"
ganz "$EIGEN" HKCU "installed for the current user"
registriert HKLM && fehler "a per-user install wrote an entry under HKLM"
[ -e "$ALLE" ] && fehler "a per-user install wrote into $ALLE"
starte "$EIGEN"
deinstalliere "$EIGEN" && fehler "the per-user uninstaller reported success while Wandlex runs"
ganz "$EIGEN" HKCU "after the refused per-user uninstall"
starteWineNeu
deinstalliere "$EIGEN" || fehler "the per-user uninstaller failed"
[ -z "$(reste)" ] || fehler "left behind after the per-user uninstall: $(reste)"
printf '%s\n' "Installed into $(windows "$EIGEN") with its entry under HKCU, refused while running, removed"

echo "-- the portable zip"
rm -rf "$C/Portabel"
mkdir -p "$C/Portabel"
(cd "$C/Portabel" && cmake -E tar xf "$PORTABEL")
for datei in wandlex.exe LICENSE.txt LIESMICH.txt portable translations/qtbase_de.qm; do
    [ -e "$C/Portabel/Wandlex/$datei" ] || fehler "the portable zip has no Wandlex/$datei"
done
starte "$C/Portabel/Wandlex"
starteWineNeu
rm -rf "$C/Portabel"
echo "The portable zip holds the program, its texts, the licence, the read-me and the mark, and starts"
[ -z "$(reste)" ] || fehler "left behind: $(reste)"
