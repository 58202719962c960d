#!/bin/sh
# Checks that the unit tests catch realistic faults: applies each fault of
# fuzz/testmutanten/*.patch in turn to a copy of the sources, builds the core's tests and runs
# them, and tells for each fault the first test that failed ("caught by ..."), or that none
# did ("SURVIVED"). Fails when a fault survives or does not apply. Not run by CI.
#   sh fuzz/testmutanten.sh                          all faults
#   sh fuzz/testmutanten.sh kurs-kehrwert ...        some
# The tests run first on the unchanged copy: a test that fails there would catch everything.
# Besides these, sh fuzz/mutanten.sh checks that the fuzzer finds its own four faults.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh start test
ORT="$PWD/build/testmutanten"
QUELLE="$ORT/quelle"
BAU="$ORT/bau"
JOBS="${WANDLEX_JOBS:-2}"
STARTER=""
command -v ccache >/dev/null 2>&1 && STARTER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"

# A copy of the working tree, tracked and new files, so that the sources stay untouched. Only
# files whose content differs are copied again (with a new time), so a second run rebuilds
# only what changed.
NEU="$ORT/neu"
rm -rf "$NEU"
mkdir -p "$NEU" "$QUELLE"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$NEU"
(cd "$NEU" && find . -type f) | while read -r DATEI; do
    cmp -s "$NEU/$DATEI" "$QUELLE/$DATEI" ||
        { mkdir -p "$(dirname "$QUELLE/$DATEI")" && cp "$NEU/$DATEI" "$QUELLE/$DATEI"; }
done
rm -rf "$NEU"
cmake -S "$QUELLE" -B "$BAU" -DCMAKE_BUILD_TYPE=Debug -DWANDLEX_GUI=OFF $STARTER >"$ORT/cmake.log"
TESTS=$(sed -n 's/^wandlex_kerntest(\([a-z_]*\).*/\1/p' tests/core/CMakeLists.txt)

# Builds the core's tests and runs each; prints the first failing test, or nothing.
pruefe() {
    # shellcheck disable=SC2086
    cmake --build "$BAU" -j"$JOBS" --target $TESTS >"$1.bau.log" 2>&1 || { echo "(does not build)"; return; }
    for T in $TESTS; do
        if ! (cd "$BAU/tests/core" && "./$T" --gtest_brief=1 >"$1.$T.log" 2>&1); then
            GEFALLEN=$(sed -n 's/^\[  FAILED  \] \([^ ,]*\).*/\1/p' "$1.$T.log" | head -n 1)
            echo "$T ${GEFALLEN:-(crashed)}"
            return
        fi
    done
}

mkdir -p "$ORT/log"
VORHER=$(pruefe "$ORT/log/unveraendert")
if [ -n "$VORHER" ]; then
    echo "the unchanged sources fail already: $VORHER (see $ORT/log)"
    exit 1
fi

if [ $# -gt 0 ]; then
    MUTANTEN="$*"
else
    MUTANTEN=$(cd fuzz/testmutanten && ls *.patch | sed 's/\.patch$//')
fi
UEBERLEBT=0
ANZAHL=0
for M in $MUTANTEN; do
    ANZAHL=$((ANZAHL + 1))
    if ! patch -s -d "$QUELLE" -p1 <"fuzz/testmutanten/$M.patch" >"$ORT/log/$M.patch.log" 2>&1; then
        echo "$M: DOES NOT APPLY (see $ORT/log/$M.patch.log)"
        UEBERLEBT=1
        continue
    fi
    ERGEBNIS=$(pruefe "$ORT/log/$M")
    case "$ERGEBNIS" in
    "") echo "$M: SURVIVED"; UEBERLEBT=1 ;;
    "(does not build)") echo "$M: DOES NOT BUILD (see $ORT/log/$M.bau.log)"; UEBERLEBT=1 ;;
    *) echo "$M: caught by $ERGEBNIS" ;;
    esac
    patch -s -R -d "$QUELLE" -p1 <"fuzz/testmutanten/$M.patch"
done
[ "$UEBERLEBT" -eq 0 ] && echo "all $ANZAHL faults caught"
exit "$UEBERLEBT"
