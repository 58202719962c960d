#!/bin/sh
# Installs what is missing, builds Wandlex with its tests and runs them headless:
# once as a normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Everything it installs (CUPS included) is installed at the start; after that it needs no
# network. At the end it lists every skipped test with its reason.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh start test
export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

# The skipped tests of a run, with the reason each one gave (GTEST_SKIP).
uebersprungen() {
    [ -f "$2/Testing/Temporary/LastTest.log" ] || return 0
    awk -v lauf="$1" '
        /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); grund = ""; nach = 0; next }
        /: Skipped$/ { nach = 1; next }
        nach && /^\[  SKIPPED \]/ { nach = 0; next }
        nach { grund = grund (grund == "" ? "" : " ") $0; next }
        /^Skip regular expression found in output/ {
            print "  " lauf ": " name ": " (grund == "" ? "(no reason given)" : grund)
        }' "$2/Testing/Temporary/LastTest.log"
}
GELAUFEN=""
zum_schluss() {
    ERGEBNIS=$?
    sh scripts/cups.sh stop
    if [ -n "$GELAUFEN" ]; then
        echo "== skipped tests and why =="
        LISTE="$(for lauf in $GELAUFEN; do uebersprungen "$lauf" "build/$lauf"; done)" || true
        echo "${LISTE:-  none}"
    fi
    exit "$ERGEBNIS"
}
trap zum_schluss EXIT

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_TESTS=ON
cmake --build build/test -j"$JOBS"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_TESTS=ON -DWANDLEX_SANITIZE=ON
cmake --build build/asan -j"$JOBS"

# LeakSanitizer reports what the program leaves behind; system libraries that keep caches
# until the process ends are listed in lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The plain run sees no printer, whatever this machine has (CUPS_SERVER names no server):
# it covers the PDF fallback. The sanitizer run then prints on a real CUPS queue, which
# cupsd ends by its process id afterwards.
echo "== tests, without a printer =="
GELAUFEN="test"
CUPS_SERVER=/nonexistent/cups.sock ctest --test-dir build/test --output-on-failure -j"$JOBS" --timeout 600
sh scripts/cups.sh start
WANDLEX_CUPS_GRUND="$(cat build/cups-grund 2>/dev/null || true)"
export WANDLEX_CUPS_GRUND
echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer, and a CUPS queue =="
GELAUFEN="test asan"
ctest --test-dir build/asan --output-on-failure -j"$JOBS" --timeout 600
