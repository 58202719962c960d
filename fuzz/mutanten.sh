#!/bin/sh
# Checks that the fuzzer finds wrong values: applies each fault of fuzz/mutanten/*.patch in
# turn to a copy of the sources, fuzzes it for at most the given seconds (default 60) and
# reports how long the fuzzer took to find it. Fails when a fault survives. Not run by CI.
#   sh fuzz/mutanten.sh [SEKUNDEN] [MUTANT...]      e.g.  sh fuzz/mutanten.sh 60 2-skala-um-eins
# The fuzzer starts from the seeds in fuzz/korpus, as in CI; WANDLEX_SAAT= (empty) starts it
# from nothing.
set -eu
cd "$(dirname "$0")/.."
SEKUNDEN="${1:-60}"
[ $# -gt 0 ] && shift
WANDLEX_EXTRA_PAKETE="clang libclang-rt-14-dev" sh scripts/pakete.sh
SAAT="${WANDLEX_SAAT-fuzz/korpus}"
ORT="$PWD/build/mutanten"
QUELLE="$ORT/quelle"

# A copy of the working tree, tracked and new files, so that the sources stay untouched.
rm -rf "$QUELLE"
mkdir -p "$QUELLE"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$QUELLE"
CC=clang CXX=clang++ cmake -S "$QUELLE" -B "$ORT/bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWANDLEX_FUZZ=ON -DWANDLEX_TESTS=OFF >"$ORT/cmake.log"

if [ $# -gt 0 ]; then
    MUTANTEN="$*"
else
    MUTANTEN=$(cd fuzz/mutanten && ls *.patch | sed 's/\.patch$//')
fi
UEBERLEBT=0
for M in $MUTANTEN; do
    patch -s -d "$QUELLE" -p1 <"fuzz/mutanten/$M.patch"
    if cmake --build "$ORT/bau" --target fuzz_zahltext -j"$(nproc)" >"$ORT/$M.bau.log" 2>&1; then
        rm -rf "$ORT/$M" && mkdir -p "$ORT/$M/korpus"
        ANFANG=$(date +%s)
        if "$ORT/bau/fuzz/fuzz_zahltext" -max_total_time="$SEKUNDEN" -max_len=512 \
            -artifact_prefix="$ORT/$M/" "$ORT/$M/korpus" $SAAT >"$ORT/$M/fuzz.log" 2>&1; then
            echo "$M: NOT FOUND in $SEKUNDEN s"
            UEBERLEBT=1
        else
            echo "$M: found after $(($(date +%s) - ANFANG)) s ($(ls "$ORT/$M" | grep -v korpus | head -n 1))"
        fi
    else
        echo "$M: does not build, see $ORT/$M.bau.log"
        UEBERLEBT=1
    fi
    patch -s -R -d "$QUELLE" -p1 <"fuzz/mutanten/$M.patch"
done
exit "$UEBERLEBT"
