#!/bin/sh
# Builds a static libxlsxwriter for 64-bit Windows (MinGW-w64) from Debian's own libxlsxwriter
# sources and installs it into a cache folder outside the clone: sh scripts/xlsx-mingw.sh
# It links Debian's zlib for MinGW-w64 (libz-mingw-w64-dev). A second run finds the cache and
# does nothing. Either way the last line is the cache folder.
# With --vorhanden it only looks: the cache folder when the cache is there, else exit status 3.
#   WANDLEX_CACHE      where the caches live (default ~/.cache/wandlex)
# apt fetches the source through a deb-src list and index of this script's own; the system's
# apt configuration stays as it is.
set -eu
BEGINN=$(date +%s)
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
sh "$WURZEL/scripts/pakete.sh" windows

XLSX_VERSION=1.1.4
# Everything that decides what the cache holds; a change here builds a new one. The bundled
# minizip (MinGW has none of its own); the library's own MD5 (no OpenSSL on Windows).
OPTIONEN="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF
 -DBUILD_EXAMPLES=OFF -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF
 -DZLIB_ROOT=/usr/x86_64-w64-mingw32 -DZLIB_USE_STATIC_LIBS=ON"
CACHE=${WANDLEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wandlex}
ZIEL="$CACHE/xlsxwriter-$XLSX_VERSION-mingw-static"
STEMPEL="$ZIEL/wandlex-xlsx-optionen"

imCache() {
    if [ -f "$STEMPEL" ] && [ "$(cat "$STEMPEL")" = "$OPTIONEN" ] &&
        [ -f "$ZIEL/lib/libxlsxwriter.a" ] && [ -f "$ZIEL/include/xlsxwriter.h" ]; then
        echo "xlsx-mingw.sh: libxlsxwriter $XLSX_VERSION for MinGW found in the cache"
        echo "$ZIEL"
        exit 0
    fi
}
imCache
if [ "${1:-}" = "--vorhanden" ]; then
    echo "xlsx-mingw.sh: no libxlsxwriter $XLSX_VERSION for MinGW in $ZIEL" >&2
    exit 3
fi

mkdir -p "$CACHE"
exec 9> "$CACHE/xlsx-mingw.lock"
flock 9
imCache

ARBEIT="$CACHE/bau-xlsxwriter-$XLSX_VERSION-mingw"
rm -rf "$ARBEIT"
mkdir -p "$ARBEIT/apt/lists/partial" "$ARBEIT/apt/teile" "$ARBEIT/apt/cache/archives/partial" \
    "$ARBEIT/quelle"
# deb-src entries made from the machine's own deb entries, one-line and deb822 alike.
LISTE="$ARBEIT/apt/sources.list"
: > "$LISTE"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$LISTE"
done
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$ARBEIT/apt/teile/$(basename "$f")"
done
APT="-o Dir::Etc::sourcelist=$LISTE -o Dir::Etc::sourceparts=$ARBEIT/apt/teile
 -o Dir::State::Lists=$ARBEIT/apt/lists -o Dir::Cache=$ARBEIT/apt/cache
 -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache="
# shellcheck disable=SC2086
apt-get $APT -q update > "$ARBEIT/apt.log" 2>&1 || { cat "$ARBEIT/apt.log"; exit 1; }
cd "$ARBEIT/quelle"
# shellcheck disable=SC2086
apt-get $APT -q source --download-only libxlsxwriter >> "$ARBEIT/apt.log" 2>&1 ||
    { cat "$ARBEIT/apt.log"; exit 1; }
DSC=$(ls libxlsxwriter_*.dsc)
case "$DSC" in
libxlsxwriter_"$XLSX_VERSION"-*) ;;
*)
    echo "xlsx-mingw.sh: the archive has $DSC, not libxlsxwriter $XLSX_VERSION" >&2
    exit 1 ;;
esac
# Every file of the source against the SHA-256 sums that the .dsc lists.
awk '/^Checksums-Sha256:/ { an = 1; next } /^[^ ]/ { an = 0 } an && NF == 3 { print $1 "  " $3 }' \
    "$DSC" > sha256
[ -s sha256 ] || { echo "xlsx-mingw.sh: $DSC lists no SHA-256 sums" >&2; exit 1; }
sha256sum -c sha256
dpkg-source -x "$DSC" lx > /dev/null 2>&1

cd "$ARBEIT"
# shellcheck disable=SC2086
cmake -S quelle/lx -B bau -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WURZEL/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$ZIEL" -DCMAKE_INSTALL_LIBDIR=lib $OPTIONEN > configure.log 2>&1 ||
    { tail -40 configure.log; exit 1; }
cmake --build bau > build.log 2>&1 || { tail -40 build.log; exit 1; }
rm -rf "$ZIEL"
cmake --install bau > install.log 2>&1 || { tail -20 install.log; exit 1; }
# The licences of what wandlex.exe then carries: libxlsxwriter's own and its bundled parts'.
cp quelle/lx/License.txt "$ZIEL/License.txt"
printf '%s' "$OPTIONEN" > "$STEMPEL"
cd "$CACHE"
rm -rf "$ARBEIT"
echo "xlsx-mingw.sh: libxlsxwriter $XLSX_VERSION for MinGW built and installed in $(($(date +%s) - BEGINN)) s"
echo "$ZIEL"
