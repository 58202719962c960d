#!/bin/sh
# Builds a static Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base sources and
# installs it into a cache folder outside the clone: sh scripts/qt-mingw.sh
# A second run finds the cache and does nothing. Either way the last line is the cache folder.
# With --vorhanden it only looks: the cache folder when the cache is there, else exit status 3.
#   WANDLEX_CACHE      where the caches live (default ~/.cache/wandlex)
#   WANDLEX_QT_JOBS    parallel compile jobs (default: the number of cores)
# The Qt host tools (moc, rcc, uic) are Debian's own, so the source must be the same Qt release
# as qt6-base-dev-tools. apt fetches the source through a deb-src list and index of this script's
# own; the system's apt configuration stays as it is.
set -eu
BEGINN=$(date +%s)
WURZEL=$(cd "$(dirname "$0")/.." && pwd)
sh "$WURZEL/scripts/pakete.sh" windows

QT_VERSION=6.4.2
# Everything that decides what the cache holds; a change here builds a new one.
OPTIONEN="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
 -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
 -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_icu=OFF
 -DFEATURE_network=ON -DFEATURE_schannel=ON -DFEATURE_openssl=OFF -DINPUT_openssl=no
 -DFEATURE_sql=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
 -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_testlib=ON -DFEATURE_printsupport=ON
 -DFEATURE_widgets=ON -DFEATURE_gui=ON"
CACHE=${WANDLEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wandlex}
ZIEL="$CACHE/qt-$QT_VERSION-mingw-static"
STEMPEL="$ZIEL/wandlex-qt-optionen"

zeit() { echo "qt-mingw.sh: $(($(date +%s) - BEGINN)) s"; }

imCache() {
    if [ -f "$STEMPEL" ] && [ "$(cat "$STEMPEL")" = "$OPTIONEN" ] &&
        [ -f "$ZIEL/lib/cmake/Qt6/Qt6Config.cmake" ]; then
        echo "qt-mingw.sh: Qt $QT_VERSION for MinGW found in the cache, nothing to build"
        zeit
        echo "$ZIEL"
        exit 0
    fi
}
imCache
if [ "${1:-}" = "--vorhanden" ]; then
    echo "qt-mingw.sh: no Qt $QT_VERSION for MinGW with these options in $ZIEL" >&2
    exit 3
fi

HOST_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case "$HOST_VERSION" in
"$QT_VERSION"+*) ;;
*)
    echo "qt-mingw.sh: the host tools are Qt $HOST_VERSION, this script builds Qt $QT_VERSION" >&2
    exit 1 ;;
esac

# Fetches and checks the source, unpacks it with Debian's patches and configures it.
holeUndKonfiguriere() {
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
    apt-get $APT -q update
    cd "$ARBEIT/quelle"
    # The very release of the host tools if the archive still has it, else the archive's qt6-base
    # (the same upstream release: checked below).
    # shellcheck disable=SC2086
    apt-get $APT -q source --download-only "qt6-base=$HOST_VERSION" ||
        apt-get $APT -q source --download-only qt6-base
    DSC=$(ls qt6-base_*.dsc)
    case "$DSC" in
    qt6-base_"$QT_VERSION"+*) ;;
    *)
        echo "qt-mingw.sh: the archive has $DSC, not Qt $QT_VERSION" >&2
        exit 1 ;;
    esac

    # Every file of the source against the SHA-256 sums that the .dsc lists.
    awk '/^Checksums-Sha256:/ { an = 1; next } /^[^ ]/ { an = 0 } an && NF == 3 { print $1 "  " $3 }' \
        "$DSC" > sha256
    [ -s sha256 ] || { echo "qt-mingw.sh: $DSC lists no SHA-256 sums" >&2; exit 1; }
    sha256sum -c sha256
    dpkg-source -x "$DSC" qtbase > /dev/null

    cd "$ARBEIT"
    echo "qt-mingw.sh: configuring Qt $QT_VERSION for MinGW"
    # The build keeps its own copy of the toolchain file: the clone may move or go before it ends.
    cp "$WURZEL/cmake/mingw-w64-x86_64.cmake" "$ARBEIT/mingw-w64-x86_64.cmake"
    # shellcheck disable=SC2086
    cmake -S quelle/qtbase -B bau -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ARBEIT/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$ZIEL" $OPTIONEN > configure.log 2>&1 ||
        { tail -60 configure.log; exit 1; }
    printf '%s' "$OPTIONEN" > optionen
}

# One build at a time: a second run waits for the first and then finds the cache.
mkdir -p "$CACHE"
exec 9> "$CACHE/qt-mingw.lock"
flock 9
imCache

# An interrupted build (the machine went down) goes on where it stopped.
ARBEIT="$CACHE/bau-qt-$QT_VERSION-mingw"
if [ -f "$ARBEIT/optionen" ] && [ "$(cat "$ARBEIT/optionen")" = "$OPTIONEN" ] &&
    [ -f "$ARBEIT/bau/build.ninja" ] && [ -f "$ARBEIT/mingw-w64-x86_64.cmake" ]; then
    echo "qt-mingw.sh: going on with the interrupted build in $ARBEIT"
else
    holeUndKonfiguriere
fi

cd "$ARBEIT"
echo "qt-mingw.sh: building Qt (well over half an hour on 2 cores)"
cmake --build bau --parallel "${WANDLEX_QT_JOBS:-$(nproc)}" > build.log 2>&1 ||
    { tail -60 build.log; exit 1; }
rm -rf "$ZIEL"
cmake --install bau > install.log 2>&1 || { tail -30 install.log; exit 1; }
printf '%s' "$OPTIONEN" > "$STEMPEL"
cd "$CACHE"
rm -rf "$ARBEIT"
echo "qt-mingw.sh: Qt $QT_VERSION for MinGW built and installed"
# The processor time is what an idle machine needs: divided by its cores, about its wall time.
# (Written to a file first: a command substitution is a subshell, whose children took no time.)
times > "$CACHE/qt-mingw-zeiten"
echo "qt-mingw.sh: processor time of the build (user, system): $(tail -1 "$CACHE/qt-mingw-zeiten")"
rm -f "$CACHE/qt-mingw-zeiten"
zeit
echo "$ZIEL"
