#!/bin/sh
# Installs a Wandlex package into a fresh minimal Debian root (scripts/wurzel.sh) and tries
# it there, where nothing but the package and what it depends on is installed:
#   sh scripts/paket_wurzel.sh build/paket/wandlex_VERSION_ARCH.deb        (as root)
# Downloaded packages are kept in build/paket/debs for the next run.
set -eu
cd "$(dirname "$0")/.."
PAKET="${1:?usage: sh scripts/paket_wurzel.sh PAKET.deb}"
. scripts/wurzel.sh
VERSION="$(dpkg-deb -f "$PAKET" Version)"
DEBS="$(pwd)/build/paket/debs"
mkdir -p "$DEBS/debootstrap" "$DEBS/apt"
LOG="$(pwd)/build/paket/wurzel.log"
: > "$LOG"

neue_wurzel "$DEBS/debootstrap" "$LOG"

NAME="$(basename "$PAKET")"
cp "$PAKET" "$WURZEL/tmp/$NAME"
cp "$DEBS"/apt/*.deb "$WURZEL/var/cache/apt/archives/" 2>/dev/null || true
echo "Installing $NAME with what its Depends name, and nothing else"
if ! { in_wurzel apt-get update -q &&
    in_wurzel env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "/tmp/$NAME"; } >>"$LOG" 2>&1; then
    tail -n 20 "$LOG" >&2
    echo "The package does not install in a fresh root" >&2
    exit 1
fi
cp "$WURZEL"/var/cache/apt/archives/*.deb "$DEBS/apt/" 2>/dev/null || true

FEHLER=0
# passt PATTERN FILE: an extended regular expression found in the file; "^$" means an empty
# file, "" anything.
passt() {
    case "$1" in
    "") return 0 ;;
    "^$") [ ! -s "$2" ] ;;
    *) grep -Eq "$1" "$2" ;;
    esac
}
# pruefe NAME CODE STDOUT-PATTERN STDERR-PATTERN COMMAND...: the exit code must be CODE and
# both outputs must fit their patterns.
pruefe() {
    was="$1" code="$2" aus="$3" fehl="$4"
    shift 4
    set +e
    in_wurzel "$@" >"$WURZEL/tmp/aus" 2>"$WURZEL/tmp/fehler"
    ergebnis=$?
    set -e
    if [ "$ergebnis" -eq "$code" ] && passt "$aus" "$WURZEL/tmp/aus" &&
        passt "$fehl" "$WURZEL/tmp/fehler"; then
        echo "ok      $was"
    else
        echo "FEHLER  $was: exit $ergebnis (expected $code)"
        sed 's/^/        stdout: /' "$WURZEL/tmp/aus"
        sed 's/^/        stderr: /' "$WURZEL/tmp/fehler"
        FEHLER=1
    fi
}
# No DISPLAY and no QT_QPA_PLATFORM: Qt would abort if a window were attempted.
pruefe "--version without a display" 0 "^wandlex $VERSION\$" "^$" wandlex --version
pruefe "--help without a display" 0 "^Aufruf: wandlex" "^$" wandlex --help
pruefe "unknown option without a display" 2 "^$" "unbekannte Option" wandlex --unsinn
# Still running after 5 s: it started and waits for the user (timeout ends it with 124).
pruefe "starts offscreen" 124 "" "" env QT_QPA_PLATFORM=offscreen timeout 5 wandlex
pruefe "window icon has pixels" 0 "^Fenstersymbol: [1-9][0-9]* von" "" \
    env QT_QPA_PLATFORM=offscreen wandlex --symbol-pruefen
pruefe "manual page installed" 0 "" "" test -s /usr/share/man/man1/wandlex.1.gz
pruefe "Qt's German texts from qt6-translations-l10n" 0 "" "" \
    test -s /usr/share/qt6/translations/qtbase_de.qm
exit "$FEHLER"
