#!/bin/sh
# Installs what is missing, builds Wandlex with its tests and runs them headless:
# once as a normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh start test
export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_TESTS=ON
cmake --build build/test -j"$JOBS"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_TESTS=ON -DWANDLEX_SANITIZE=ON
cmake --build build/asan -j"$JOBS"

# LeakSanitizer reports what the program leaves behind; system libraries that keep caches
# until the process ends are listed in lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The plain run sees this machine's printers (none on a fresh one: the PDF fallback); the
# sanitizer run then prints on a real CUPS queue, which cupsd ends by its process id afterwards.
echo "== tests =="
ctest --test-dir build/test --output-on-failure -j"$JOBS" --timeout 600
sh scripts/cups.sh start
trap 'sh scripts/cups.sh stop' EXIT
WANDLEX_CUPS_GRUND="$(cat build/cups-grund 2>/dev/null || true)"
export WANDLEX_CUPS_GRUND
echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer, and a CUPS queue =="
ctest --test-dir build/asan --output-on-failure -j"$JOBS" --timeout 600
