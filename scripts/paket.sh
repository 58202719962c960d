#!/bin/sh
# Builds the Debian package of Wandlex into build/paket:  sh scripts/paket.sh [--pruefen]
# With "--pruefen" it then checks the package as distributions and software centres do, and
# fails on any error or warning:
#   - lintian -I --pedantic, appstreamcli validate-tree, desktop-file-validate, man --warnings;
#   - it installs the package into a fresh minimal Debian root (debootstrap, from the mirror the
#     machine's apt sources name), and there --version, --help and an unknown option answer
#     without a display, the program starts offscreen and its window icon has pixels.
# The root and its mounts are removed afterwards, also when a check fails. The downloaded
# packages stay in build/paket/debs for the next run.
set -eu
cd "$(dirname "$0")/.."
PRUEFEN=""
case "${1:-}" in
"") ;;
--pruefen) PRUEFEN=1 ;;
*)
    echo "usage: sh scripts/paket.sh [--pruefen]" >&2
    exit 2 ;;
esac
sh scripts/pakete.sh start paket

# Debian's hardening flags: fortify (with the optimisation it needs), stack protector, relro
# and bindnow. PIE needs no flag: Debian's GCC builds position-independent executables.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build/paket -DCMAKE_BUILD_TYPE=Release -DWANDLEX_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
cmake --build build/paket -j"$(nproc)"
rm -f build/paket/wandlex_*.deb
(cd build/paket && cpack -G DEB)
PAKET="$(ls build/paket/wandlex_*.deb)"
echo "Package: $PAKET"
[ "$PRUEFEN" ] || exit 0

FEHLER=0
fehler() {
    echo "FEHLER: $*" >&2
    FEHLER=1
}

# What the package holds, as it will be installed.
INHALT=build/paket/inhalt
rm -rf "$INHALT"
dpkg-deb -x "$PAKET" "$INHALT"

echo "== lintian =="
# Info tags that stay are explained in data/debian/lintian-overrides.
if ! lintian -I --pedantic --fail-on error,warning "$PAKET" 2>build/paket/lintian.err; then
    fehler "lintian reports errors or warnings"
fi
grep -v "running with root privileges" build/paket/lintian.err >&2 || true

echo "== appstreamcli validate-tree =="
APPSTREAM="$(appstreamcli validate-tree --no-net --pedantic "$INHALT" 2>&1)" ||
    fehler "appstreamcli validate-tree failed"
echo "$APPSTREAM"
# Pedantic hints pass; errors, warnings and infos do not.
if echo "$APPSTREAM" | grep -q "^[EWI]:"; then
    fehler "appstreamcli reports errors, warnings or infos"
fi

echo "== desktop-file-validate =="
for datei in "$INHALT"/usr/share/applications/*.desktop; do
    MELDUNG="$(desktop-file-validate "$datei" 2>&1)" || fehler "desktop-file-validate failed: $datei"
    [ -z "$MELDUNG" ] || fehler "desktop-file-validate: $MELDUNG"
done

echo "== man --warnings =="
MELDUNG="$(MANWIDTH=80 man --warnings -l "$INHALT/usr/share/man/man1/wandlex.1.gz" 2>&1 >/dev/null)" ||
    fehler "man cannot render the manual page"
[ -z "$MELDUNG" ] || fehler "man warns: $MELDUNG"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 &&
        { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
        SUDO="sudo"
    else
        echo "Installing the package into a fresh Debian root needs root (debootstrap, chroot)."
        echo "Run this as root:"
        echo
        echo "    sh scripts/paket.sh --pruefen"
        echo
        exit 1
    fi
fi
$SUDO sh scripts/paket_wurzel.sh "$PAKET" || fehler "the package failed in a fresh Debian root"

if [ "$FEHLER" -ne 0 ]; then
    echo "The package failed its checks (see FEHLER above)." >&2
    exit 1
fi
echo "The package passed lintian, appstreamcli, desktop-file-validate and man, and installs,"
echo "answers and starts in a fresh Debian root."
