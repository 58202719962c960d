#!/bin/sh
# Installs the Debian packages that a job needs: sh scripts/pakete.sh GROUP...
#   start    building and running the program
#   test     the tests (besides start): GoogleTest, GoogleMock, the PDF tools, the German
#            locale's sources (localedef), CUPS with its PDF printer for a real print queue,
#            two spreadsheet readers no one here wrote (openpyxl, Gnumeric's ssconvert), and
#            an X server, D-Bus and AT-SPI for the screen reader test; openssl makes the
#            certificate authorities of the local HTTPS server that the download of the bank's
#            rates is tested against
#   bench    the benchmarks (besides start), two of them on an X server of their own
#   paket    building the Debian package (besides start) and checking it (--pruefen)
#   fuzz     the libFuzzer build (besides start)
#   frisch   trying the build command in a fresh Debian root (scripts/frisch.sh)
#   windows  the Windows cross build (Qt for MinGW, the program, its tests) and Wine to run it
# WANDLEX_EXTRA_PAKETE adds further packages. Installs nothing when everything is there;
# installs as root or through sudo; otherwise names what is missing and the line to run as
# root, and fails.
set -eu
PAKETE=""
for gruppe in "$@"; do
    case "$gruppe" in
    start)
        PAKETE="$PAKETE build-essential cmake pkgconf qt6-base-dev libcanberra-dev
            qt6-translations-l10n libqt6svg6 fontconfig fonts-dejavu-core fonts-liberation
            libxlsxwriter-dev zlib1g-dev libcups2-dev" ;;
    # The screen reader test needs an X server, a D-Bus session, the accessibility bus, pyatspi.
    test) PAKETE="$PAKETE libgtest-dev libgmock-dev poppler-utils python3-openpyxl gnumeric openssl locales
            cups printer-driver-cups-pdf xvfb dbus-daemon dbus-x11 at-spi2-core python3-pyatspi" ;;
    # The start-up benchmark times windows on an X server of its own (Xvfb, through xcb); the
    # accessibility benchmark runs on an X server with a D-Bus session and the AT-SPI bus.
    bench) PAKETE="$PAKETE libbenchmark-dev libxcb1-dev xvfb dbus-daemon at-spi2-core" ;;
    # CPack's Debian generator runs dpkg-shlibdeps and file; --pruefen checks with lintian,
    # appstreamcli, desktop-file-validate and man, and tries the package in a debootstrap root.
    paket) PAKETE="$PAKETE dpkg-dev file lintian appstream desktop-file-utils man-db debootstrap" ;;
    fuzz) PAKETE="$PAKETE clang libclang-rt-14-dev" ;;
    frisch) PAKETE="$PAKETE debootstrap git" ;;
    # The Qt for MinGW is built from Debian's qt6-base sources with Debian's host tools; the
    # program is started on Xvfb and looked at with xdotool and xwininfo; makensis builds
    # the installer, which ships Debian's German Qt texts; the window tests read PDFs with
    # poppler's tools under Wine too.
    windows) PAKETE="$PAKETE cmake make ninja-build g++-mingw-w64-x86-64-posix wine64 googletest
            dpkg-dev xz-utils qt6-base-dev-tools qt6-translations-l10n nsis xvfb xdotool
            x11-utils poppler-utils fonts-liberation libz-mingw-w64-dev osslsigncode
            python3-openpyxl" ;;
    *)
        echo "pakete.sh: unknown group \"$gruppe\" (start, test, bench, paket, fuzz, frisch, windows)" >&2
        exit 2 ;;
    esac
done
[ "${WANDLEX_EXTRA_PAKETE:-}" ] && PAKETE="$PAKETE $WANDLEX_EXTRA_PAKETE"
FEHLT=""
for p in $PAKETE; do
    case " $FEHLT " in *" $p "*) continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FEHLT="$FEHLT $p"
done
[ -z "$FEHLT" ] && exit 0

echo "Missing Debian packages:$FEHLT"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    # sudo only when it can run here: without a password, or asking for it on a terminal.
    if command -v sudo >/dev/null 2>&1 &&
        { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
        SUDO="sudo"
    else
        echo "Installing them needs root. Run this as root, then this command again:"
        echo
        echo "    apt-get update && apt-get install --no-install-recommends$FEHLT"
        echo
        exit 1
    fi
fi
echo "Installing:$FEHLT"
$SUDO apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $FEHLT
