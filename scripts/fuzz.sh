#!/bin/sh
# Fuzzes the number text routines with libFuzzer for the given number of seconds (default 60).
set -eu
cd "$(dirname "$0")/.."
SEKUNDEN="${1:-60}"
sh scripts/pakete.sh start fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWANDLEX_FUZZ=ON -DWANDLEX_TESTS=OFF
cmake --build build/fuzz --target fuzz_zahltext -j"$(nproc)"
# The seeds stay as they are; what the fuzzer finds goes into a corpus of the build.
mkdir -p build/fuzz/korpus
# Its progress lines go to a log; a finding prints the end of it and fails.
if ./build/fuzz/fuzz/fuzz_zahltext -max_total_time="$SEKUNDEN" -max_len=512 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/korpus fuzz/korpus \
    > build/fuzz/fuzz.log 2>&1; then
    tail -n 12 build/fuzz/fuzz.log
else
    tail -n 60 build/fuzz/fuzz.log
    echo "The fuzzer found a fault; the input is in build/fuzz/."
    exit 1
fi
