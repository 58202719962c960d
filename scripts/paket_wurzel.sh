#!/bin/sh
# Installs a Wandlex package into a fresh minimal Debian root and tries it there, where
# nothing but the package and what it depends on is installed:
#   sh scripts/paket_wurzel.sh build/paket/wandlex_VERSION_ARCH.deb        (as root)
# The root comes from debootstrap (variant minbase, this machine's release, from the mirror
# its apt sources name); it and its mounts are removed at the end, also on failure.
# Downloaded packages are kept in build/paket/debs for the next run.
set -eu
cd "$(dirname "$0")/.."
PAKET="${1:?usage: sh scripts/paket_wurzel.sh PAKET.deb}"
if [ "$(id -u)" -ne 0 ]; then
    echo "paket_wurzel.sh needs root (debootstrap, mount, chroot)" >&2
    exit 1
fi

. /etc/os-release
SUITE="$VERSION_CODENAME"
ARCH="$(dpkg --print-architecture)"
# The mirror of this release's main component, whether sources.list or deb822 names it.
MIRROR="$(apt-cache policy | awk -v s="$SUITE/main" -v a="$ARCH" '$3 == s && $4 == a { print $2; exit }')"
if [ -z "$MIRROR" ]; then
    echo "No mirror for $SUITE/main ($ARCH) in this machine's apt sources (apt-cache policy)" >&2
    exit 1
fi
VERSION="$(dpkg-deb -f "$PAKET" Version)"
DEBS="$(pwd)/build/paket/debs"
mkdir -p "$DEBS/debootstrap" "$DEBS/apt"
LOG="$(pwd)/build/paket/wurzel.log"
: > "$LOG"

WURZEL="$(mktemp -d "${TMPDIR:-/tmp}/wandlex-wurzel.XXXXXX")"
mounts() { awk -v w="$WURZEL" '$2 == w || index($2, w "/") == 1 { print $2 }' /proc/mounts; }
aufraeumen() {
    for m in $(mounts | sort -r); do
        umount "$m" 2>/dev/null || umount -l "$m" || true
    done
    if [ -n "$(mounts)" ]; then
        echo "Still mounted under $WURZEL, so it stays; unmount and remove it by hand:" >&2
        mounts >&2
        return 1
    fi
    # --one-file-system: never into anything that might still be bound in.
    rm -rf --one-file-system "$WURZEL"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM HUP

echo "Fresh $SUITE root ($ARCH, minbase) from $MIRROR in $WURZEL (log: build/paket/wurzel.log)"
if ! debootstrap --variant=minbase --cache-dir="$DEBS/debootstrap" "$SUITE" "$WURZEL" "$MIRROR" \
    >>"$LOG" 2>&1; then
    tail -n 20 "$LOG" >&2
    echo "debootstrap failed" >&2
    exit 1
fi
mount -t proc proc "$WURZEL/proc"

in_wurzel() {
    chroot "$WURZEL" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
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
