#!/bin/sh
# Builds Wandlex for 64-bit Windows with MinGW-w64 and a static Qt made from Debian's sources
# (scripts/qt-mingw.sh), and proves it under Wine, in a Wine prefix of the build's own:
#   1. every test, as Windows programs: the core's, and the windows' with the offscreen platform;
#   2. wandlex.exe on a virtual X display with Qt's Windows platform: its main window maps;
#   3. the setup Wandlex-<version>-Setup.exe (makensis) and Wandlex-<version>-portable.zip,
#      through their round trips in scripts/windows-installer.sh;
#   4. signing (scripts/windows-signieren.sh): with WANDLEX_SIGNATUR and WANDLEX_SIGNATUR_PASS
#      the program, its uninstaller and the setup; always a copy with a certificate made for
#      the run, whose three signatures osslsigncode verifies.
# Excel workbooks come from a static libxlsxwriter that scripts/xlsx-mingw.sh builds once.
# WANDLEX_QT_MINGW says where the Qt comes from:
#   bauen      (default) built by scripts/qt-mingw.sh when its cache is missing (well over
#              half an hour on 2 cores, about 6 minutes on 15)
#   vorhanden  used only when the cache is there; without it only the core and its tests
#              are built and run, and a loud line says so
# WANDLEX_ANZEIGE names the X display for Xvfb (default: a free one).
set -eu
# A certificate named relative to where the script was started; makensis signs from the
# installer's folder.
if [ -n "${WANDLEX_SIGNATUR:-}" ]; then
    WANDLEX_SIGNATUR=$(realpath "$WANDLEX_SIGNATUR")
    export WANDLEX_SIGNATUR
fi
cd "$(dirname "$0")/.."
BEGINN=$(date +%s)
sh scripts/pakete.sh windows
BAU=build/windows
mkdir -p "$BAU"

QT=""
case "${WANDLEX_QT_MINGW:-bauen}" in
bauen)
    sh scripts/qt-mingw.sh
    # Now only finds the cache and names it.
    QT=$(sh scripts/qt-mingw.sh | tail -1) ;;
vorhanden)
    QT=$(sh scripts/qt-mingw.sh --vorhanden 2>/dev/null | tail -1) || QT=""
    [ -n "$QT" ] || echo "!!!!! WINDOWS WINDOW TESTS NOT RUN: no Qt for MinGW in" \
        "${WANDLEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wandlex}, and building it (well over" \
        "half an hour of 2 cores) would not fit the run: run sh scripts/qt-mingw.sh once !!!!!" ;;
*)
    echo "windows.sh: WANDLEX_QT_MINGW is bauen or vorhanden, not \"$WANDLEX_QT_MINGW\"" >&2
    exit 2 ;;
esac

# Excel workbooks: a static libxlsxwriter from Debian's sources (seconds to build, once).
sh scripts/xlsx-mingw.sh > "$BAU/xlsx-mingw.log" 2>&1 || { cat "$BAU/xlsx-mingw.log"; exit 1; }
XLSX=$(tail -1 "$BAU/xlsx-mingw.log")
if [ -n "$QT" ]; then
    FENSTER="-DWANDLEX_GUI=ON -DWANDLEX_QT=$QT -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        -DWANDLEX_QT_DE=/usr/share/qt6/translations/qtbase_de.qm"
else
    FENSTER="-DWANDLEX_GUI=OFF"
fi
# A release build: wandlex.exe is what the installer ships.
# shellcheck disable=SC2086
cmake -S . -B "$BAU" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DWANDLEX_TESTS=ON -DWANDLEX_GTEST_QUELLE=/usr/src/googletest \
    -DWANDLEX_XLSXWRITER="$XLSX" $FENSTER > "$BAU/cmake.log" 2>&1 || { cat "$BAU/cmake.log"; exit 1; }
cmake --build "$BAU" -j"$(nproc)"
echo "windows.sh: built in $(($(date +%s) - BEGINN)) s"

# Debian keeps wine64 and its wineserver out of the PATH.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$(pwd)/$BAU/wine"
export WINEDEBUG=-all
# Wine names files in the character set of the locale; a locale that is not installed (the
# tests' de_DE.UTF-8 often is not) would leave it ASCII, and no file name could hold "€".
export LC_CTYPE=C.UTF-8
export WINEARCH=win64
# No Mono or Gecko installer dialogs: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine links the Windows user's folders (Documents among them) to folders of HOME: a home of
# the build's own keeps the tests' files out of the user's.
export HOME="$(pwd)/$BAU/heim"
rm -rf "$WINEPREFIX" "$HOME"
XVFB=""
# The server of this prefix stops when the script ends, whichever way, and the prefix (some
# 600 MB, made anew by every run) goes with it, and so does the X server.
trap '[ -n "${KURSSERVER_PID:-}" ] && kill "$KURSSERVER_PID" 2>/dev/null;
    "$WINESERVER" -k 2>/dev/null; "$WINESERVER" -w 2>/dev/null; rm -rf "$WINEPREFIX" "$HOME";
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null' EXIT
mkdir -p "$WINEPREFIX" "$HOME"
# The window tests read PDFs with poppler's tools: Linux's own, which Wine starts from its
# PATH under a Windows name. Wine cannot wait for a Linux program, so each leaves
# "<its last argument>.fertig" when it has ended (tests/support/pdfwerkzeug.h waits for that).
WERKZEUGE="$(pwd)/$BAU/werkzeuge"
# Made anew: an older run may have left links to the real tools there, and writing through
# one would overwrite the tool itself.
rm -rf "$WERKZEUGE"
mkdir -p "$WERKZEUGE"
for werkzeug in pdftotext pdftoppm; do
    printf '#!/bin/sh\n"%s" "$@"\nfor letztes; do :; done\n: > "$letztes.fertig"\n' \
        "$(command -v "$werkzeug")" > "$WERKZEUGE/$werkzeug.exe"
    chmod +x "$WERKZEUGE/$werkzeug.exe"
done
# The readers of the .xlsx files (openpyxl, ssconvert) run through a shell script
# (tests/support/linuxbefehl.h): its output into a file, its exit code beside it, then the mark.
printf '#!/bin/sh\nsh "$1" > "$2" 2>&1\necho $? > "$2.code"\n: > "$2.fertig"\n' > "$WERKZEUGE/linux.exe"
chmod +x "$WERKZEUGE/linux.exe"
export WINEPATH="Z:$(printf '%s' "$WERKZEUGE" | tr '/' '\\')"
# The server and the system processes that wineboot starts stay up while the tests run:
# each program then starts quickly, and none of them is left holding ctest's output open.
"$WINESERVER" -p
"$WINE" wineboot -i > "$BAU/wineboot.log" 2>&1 || { cat "$BAU/wineboot.log"; exit 1; }
. scripts/windows-fenster.sh
richteSchriftenEin
. scripts/windows-kursserver.sh
if [ -n "$QT" ]; then starteKursserver "$BAU/kursserver"; fi
if [ -n "$QT" ]; then
    echo "== every test as Windows programs under Wine (windows offscreen) =="
else
    echo "== core tests as Windows programs under Wine =="
fi
ctest --test-dir "$BAU" --output-on-failure -j"$(nproc)" --timeout 600
[ -n "$QT" ] || exit 0

# One executable: every DLL it loads is one of Windows' own, as Wine's system folder has them.
PROGRAMM="$BAU/wandlex.exe"
FREMD=""
# The API sets (api-ms-win-…, ext-ms-…) are names the loader of Windows 8 and later resolves.
for dll in $(x86_64-w64-mingw32-objdump -p "$PROGRAMM" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    case "$dll" in api-ms-win-* | ext-ms-*) continue ;; esac
    [ -e "$WINEPREFIX/drive_c/windows/system32/$(echo "$dll" | tr 'A-Z' 'a-z')" ] ||
        FREMD="$FREMD $dll"
done
[ -z "$FREMD" ] || { echo "windows.sh: wandlex.exe needs DLLs that Windows lacks:$FREMD" >&2; exit 1; }
echo "windows.sh: $PROGRAMM, $(($(stat -c %s "$PROGRAMM") / 1048576)) MB, needs only Windows' own DLLs"

# The virtual display: the one named, or a free one.
if [ -n "${WANDLEX_ANZEIGE:-}" ]; then
    Xvfb "$WANDLEX_ANZEIGE" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
    XVFB=$!
    export DISPLAY="$WANDLEX_ANZEIGE"
else
    # Made empty first: the wait must not read an older run's number.
    : > "$BAU/anzeige"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>> "$BAU/anzeige" > /dev/null 2>&1 &
    XVFB=$!
    until grep -q '^[0-9][0-9]*$' "$BAU/anzeige"; do sleep 0.2; done
    export DISPLAY=":$(cat "$BAU/anzeige")"
fi
# Wine's desktop takes the display its server's first programs found: the tests ran without
# one, so the server starts anew, and the desktop with it, on this display.
starteWineNeu
# Wine hands no QT_… variable on to Windows programs, but WINEQT_… as QT_….
echo "== the windows' looks drawn by Qt's Windows platform under Wine, display $DISPLAY =="
WINEQT_QPA_PLATFORM=windows "$WINE" "$BAU/test_aussehen.exe" --gtest_brief=1
echo "== a list's menu keys through Windows' input queue, Qt's Windows platform =="
WINEQT_QPA_PLATFORM=windows "$WINE" "$BAU/test_tasten_nativ.exe" --gtest_brief=1
echo "== wandlex.exe under Wine, Qt's Windows platform, display $DISPLAY =="
WINEQT_QPA_PLATFORM=windows "$WINE" "$PROGRAMM" > "$BAU/wandlex.log" 2>&1 &
warteAufHauptfenster "$BAU/wandlex.log"
starteWineNeu

echo "== the installer and the portable zip =="
rm -rf "$BAU/dist"
cmake --install "$BAU" --prefix "$BAU/dist" --strip > /dev/null
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BAU/CMakeCache.txt")
# The publisher is the licence's copyright holder.
HERAUSGEBER=$(sed -n 's/^Copyright (c) [0-9]* //p' LICENSE | head -1)
HOMEPAGE=${WANDLEX_HOMEPAGE:-https://wandlex.example.invalid/}
INSTALLER="$BAU/Wandlex-$VERSION-Setup.exe"
PORTABEL="$BAU/Wandlex-$VERSION-portable.zip"
# Builds the setup $1 from the program in $2; with WANDLEX_SIGNATUR, it and its uninstaller
# are signed as makensis writes them.
baueSetup() {
    if [ -n "${WANDLEX_SIGNATUR:-}" ]; then
        set -- "$1" "$2" -DSIGNIEREN="sh $(pwd)/scripts/windows-signieren.sh"
    else
        set -- "$1" "$2" -DOHNE_SIGNATUR
    fi
    makensis -V2 -DVERSION="$VERSION" -DPROGRAMM="$(pwd)/$2" -DSYMBOL="$(pwd)/data/wandlex.ico" \
        -DBILD="$(pwd)/data/wandlex-setup.bmp" \
        -DAUSGABE="$(pwd)/$1" -DHERAUSGEBER="$HERAUSGEBER" -DHOMEPAGE="$HOMEPAGE" "$3" \
        installer/wandlex.nsi
}
if [ -n "${WANDLEX_SIGNATUR:-}" ]; then
    sh scripts/windows-signieren.sh "$BAU/dist/bin/wandlex.exe"
    echo "windows.sh: signed with $WANDLEX_SIGNATUR"
else
    echo "windows.sh: UNSIGNED: wandlex.exe, its uninstaller and the setup (WANDLEX_SIGNATUR names no certificate)"
fi
baueSetup "$INSTALLER" "$BAU/dist/bin"
echo "windows.sh: $INSTALLER, $(($(stat -c %s "$INSTALLER") / 1048576)) MB"
sh scripts/windows-portabel.sh "$BAU/dist/bin" "$PORTABEL"
echo "windows.sh: $PORTABEL, $(($(stat -c %s "$PORTABEL") / 1048576)) MB"
sh scripts/windows-installer.sh "$INSTALLER" "$PORTABEL"

echo "== signing with a certificate made for the test =="
SIGNATUR="$(pwd)/$BAU/signatur"
rm -rf "$SIGNATUR"
mkdir -p "$SIGNATUR/bin"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Wandlex Test" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$SIGNATUR/schluessel.pem" \
    -out "$SIGNATUR/zertifikat.pem" > /dev/null 2>&1
openssl pkcs12 -export -passout pass:wegwerf -inkey "$SIGNATUR/schluessel.pem" \
    -in "$SIGNATUR/zertifikat.pem" -out "$SIGNATUR/test.p12"
cp -r "$BAU/dist/bin/." "$SIGNATUR/bin/"
(
    export WANDLEX_SIGNATUR="$SIGNATUR/test.p12" WANDLEX_SIGNATUR_PASS=wegwerf
    sh scripts/windows-signieren.sh "$SIGNATUR/bin/wandlex.exe" || exit 1
    baueSetup "$BAU/signatur/Wandlex-$VERSION-Setup.exe" "$BAU/signatur/bin" || exit 1
) || exit 1
sh scripts/windows-installer.sh --signatur "$SIGNATUR/Wandlex-$VERSION-Setup.exe" "$SIGNATUR/zertifikat.pem"
echo "windows.sh: done in $(($(date +%s) - BEGINN)) s"
