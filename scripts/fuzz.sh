#!/bin/sh
# Fuzzes the number text routines with libFuzzer for the given number of seconds (default 60).
set -eu
cd "$(dirname "$0")/.."
SEKUNDEN="${1:-60}"
WANDLEX_EXTRA_PAKETE="clang libclang-rt-14-dev" sh scripts/pakete.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWANDLEX_FUZZ=ON -DWANDLEX_TESTS=OFF
cmake --build build/fuzz --target fuzz_zahltext -j"$(nproc)"
# The seeds stay as they are; what the fuzzer finds goes into a corpus of the build.
mkdir -p build/fuzz/korpus
./build/fuzz/fuzz/fuzz_zahltext -max_total_time="$SEKUNDEN" -max_len=512 -print_final_stats=1 \
    build/fuzz/korpus fuzz/korpus
