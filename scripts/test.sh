#!/bin/sh
# Installs what is missing, builds Wandlex with its tests and runs them headless:
# once as a normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Everything it installs (CUPS included) is installed at the start; after that it needs no
# network. At the end it lists every skipped test with its reason.
set -eu
cd "$(dirname "$0")/.."
# The bench group too: the plain build compiles the benchmarks, so that no change leaves them
# behind unbuilt.
sh scripts/pakete.sh start test bench
export QT_QPA_PLATFORM=offscreen
JOBS="$(nproc)"

# The skipped tests of a run, with the reason each one gave (GTEST_SKIP): run name, ctest log.
uebersprungen() {
    [ -f "$2" ] || return 0
    awk -v lauf="$1" '
        /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); grund = ""; nach = 0; next }
        /: Skipped$/ { nach = 1; next }
        nach && /^\[  SKIPPED \]/ { nach = 0; next }
        nach { grund = grund (grund == "" ? "" : " ") $0; next }
        /^Skip regular expression found in output/ {
            print "  " lauf ": " name ": " (grund == "" ? "(no reason given)" : grund)
        }' "$2"
}
GELAUFEN=""
zum_schluss() {
    ERGEBNIS=$?
    sh scripts/cups.sh stop
    if [ -n "$GELAUFEN" ]; then
        echo "== skipped tests and why =="
        LISTE="$(for lauf in $GELAUFEN; do uebersprungen "$lauf" "build/protokolle/$lauf.log"; done)" || true
        echo "${LISTE:-  none}"
    fi
    exit "$ERGEBNIS"
}
trap zum_schluss EXIT

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_TESTS=ON -DWANDLEX_BENCH=ON
cmake --build build/test -j"$JOBS"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_TESTS=ON -DWANDLEX_SANITIZE=ON
cmake --build build/asan -j"$JOBS"

# LeakSanitizer reports what the program leaves behind; system libraries that keep caches
# until the process ends are listed in lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# One ctest run: its name (for the list of skips), the build folder, then ctest's options. A
# D-Bus session of its own ends with it, so that no program starts one that outlives the run.
lauf() {
    name="$1" ordner="$2"
    shift 2
    GELAUFEN="$GELAUFEN $name"
    set -- ctest --test-dir "$ordner" --output-on-failure -j"$JOBS" --timeout 600 "$@"
    if command -v dbus-run-session >/dev/null 2>&1; then
        set -- dbus-run-session -- "$@"
    fi
    ERG=0
    "$@" || ERG=$?
    cp "$ordner/Testing/Temporary/LastTest.log" "build/protokolle/$name.log" 2>/dev/null || true
    return "$ERG"
}
mkdir -p build/protokolle

# The plain run goes twice: once where glibc knows no de_DE.UTF-8 locale and once where it
# does (generated into build/locale, the machine's own locales are not looked at either way),
# as a machine without and a German developer's machine with it. It sees no printer, whatever
# this machine has (CUPS_SERVER names no server): it covers the PDF fallback.
mkdir -p build/locale/ohne
if [ ! -f build/locale/mit/de_DE.UTF-8/LC_CTYPE ]; then
    rm -rf build/locale/mit
    mkdir -p build/locale/mit
    localedef -i de_DE -f UTF-8 build/locale/mit/de_DE.UTF-8
fi
OHNE_DRUCKER="this run sees no printer on purpose (CUPS_SERVER=/nonexistent/cups.sock), to cover the PDF fallback"
echo "== tests without a printer, without the de_DE.UTF-8 locale =="
LOCPATH="$(pwd)/build/locale/ohne" CUPS_SERVER=/nonexistent/cups.sock WANDLEX_CUPS_GRUND="$OHNE_DRUCKER" \
    lauf test build/test
echo "== tests without a printer, with the de_DE.UTF-8 locale =="
LOCPATH="$(pwd)/build/locale/mit" CUPS_SERVER=/nonexistent/cups.sock WANDLEX_CUPS_GRUND="$OHNE_DRUCKER" \
    lauf test-de_DE build/test

# The sanitizer run then prints on a real CUPS queue, whose cupsd ends by its process id
# afterwards.
sh scripts/cups.sh start
WANDLEX_CUPS_GRUND="$(cat build/cups-grund 2>/dev/null || true)"
export WANDLEX_CUPS_GRUND
echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer, and a CUPS queue =="
lauf asan build/asan
