#!/bin/sh
# Installs what is missing, builds Wandlex and starts it; with --nur-bauen it only builds.
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
"" | --nur-bauen) ;;
*)
    echo "usage: sh scripts/start.sh [--nur-bauen]" >&2
    exit 2 ;;
esac
sh scripts/pakete.sh start
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWANDLEX_TESTS=OFF
cmake --build build/release -j"$(nproc)"
[ "${1:-}" = --nur-bauen ] && exit 0
exec ./build/release/src/wandlex
