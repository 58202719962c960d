#!/bin/sh
# Builds the benchmarks (release) and runs them all, offscreen, five repetitions each;
# the figures in docs/performance.md are the medians. Pass a filter to run some: sh scripts/bench.sh Normliste
# (the filter "startzeit" runs only the start-up on Xvfb).
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh start bench
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DWANDLEX_BENCH=ON -DWANDLEX_TESTS=OFF
cmake --build build/bench -j"$(nproc)"
for programm in build/bench/bench/*/bench_*; do
    [ -f "$programm" ] && [ -x "$programm" ] || continue
    echo "== $programm"
    # The accessibility benchmark needs a screen reader's bus: its own X server and AT-SPI.
    vor=""
    case "$programm" in */bench_zugang) vor="sh scripts/bench_zugang.sh" ;; esac
    $vor "$programm" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_filter="${1:-.}"
done
# Start-up as the user sees it, against a Qt dialog with one label, on an X server of its own.
case startzeit in
*"${1:-}"*)
    echo "== start-up on Xvfb (bench/fenster/startzeit.sh)"
    sh bench/fenster/startzeit.sh build/bench ;;
esac
