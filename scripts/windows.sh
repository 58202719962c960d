#!/bin/sh
# Builds the widget-free core and its tests as Windows programs with MinGW-w64 and runs the
# tests under Wine, in a Wine prefix of the build's own; ends with ctest's summary.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh windows
BAU=build/windows
cmake -S . -B "$BAU" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Debug \
    -DWANDLEX_GUI=OFF -DWANDLEX_TESTS=ON -DWANDLEX_GTEST_QUELLE=/usr/src/googletest
cmake --build "$BAU" -j"$(nproc)"

# Debian keeps wine64 and its wineserver out of the PATH.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$(pwd)/$BAU/wine"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer dialogs: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# The server of this prefix stops when the script ends, whichever way, and the prefix (some
# 600 MB, made anew by every run) goes with it.
trap '"$WINESERVER" -k 2>/dev/null; "$WINESERVER" -w 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
mkdir -p "$WINEPREFIX"
# The server and the system processes that wineboot starts stay up while the tests run:
# each program then starts quickly, and none of them is left holding ctest's output open.
"$WINESERVER" -p
"$WINE" wineboot -i > "$BAU/wineboot.log" 2>&1 || { cat "$BAU/wineboot.log"; exit 1; }
echo "== core tests as Windows programs under Wine =="
ctest --test-dir "$BAU" --output-on-failure -j"$(nproc)" --timeout 120
