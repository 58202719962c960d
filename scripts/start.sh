#!/bin/sh
# Installs what is missing, builds Wandlex and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh start
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWANDLEX_TESTS=OFF
cmake --build build/release -j"$(nproc)"
exec ./build/release/src/wandlex
