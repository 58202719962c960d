#!/bin/sh
# Fuzzes with libFuzzer for the given number of seconds each (default 60): the number text
# routines, then the reader of the bank's daily file.
set -eu
cd "$(dirname "$0")/.."
SEKUNDEN="${1:-60}"
sh scripts/pakete.sh start fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWANDLEX_FUZZ=ON -DWANDLEX_TESTS=OFF
cmake --build build/fuzz --target fuzz_zahltext fuzz_ezbdatei -j"$(nproc)"
# The seeds stay as they are; what the fuzzer finds goes into a corpus of the build.
# Its progress lines go to a log; a finding prints the end of it and fails.
fuzze() {
    ziel="$1" saat="$2" laenge="$3"
    mkdir -p "build/fuzz/korpus-$ziel"
    if ./build/fuzz/fuzz/"$ziel" -max_total_time="$SEKUNDEN" -max_len="$laenge" \
        -print_final_stats=1 -artifact_prefix=build/fuzz/ "build/fuzz/korpus-$ziel" "$saat" \
        > "build/fuzz/$ziel.log" 2>&1; then
        tail -n 12 "build/fuzz/$ziel.log"
    else
        tail -n 60 "build/fuzz/$ziel.log"
        echo "The fuzzer $ziel found a fault; the input is in build/fuzz/."
        exit 1
    fi
}
fuzze fuzz_zahltext fuzz/korpus 512
fuzze fuzz_ezbdatei fuzz/korpus-ezb 4096
