#!/bin/sh
# Does the README's build command work on a fresh machine? Makes a fresh minimal Debian root
# of this machine's release (scripts/wurzel.sh), installs git alone, clones this clone's
# commit into it, and there runs "sh scripts/start.sh --nur-bauen" and "wandlex --version".
# A build dependency that scripts/pakete.sh does not install fails it.
#   sh scripts/frisch.sh           (as root)
# Downloaded packages are kept outside the clone, in $WANDLEX_CACHE/frisch (default
# ~/.cache/wandlex/frisch), so later runs download only what changed.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh frisch
. scripts/wurzel.sh
CACHE="${WANDLEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wandlex}/frisch"
mkdir -p "$CACHE/apt" build
LOG="$(pwd)/build/frisch.log"
: > "$LOG"
COMMIT="$(git rev-parse HEAD)"

neue_wurzel "$CACHE/debootstrap" "$LOG"
# apt downloads straight into the cache; nothing in the root removes them.
mount --bind "$CACHE/apt" "$WURZEL/var/cache/apt/archives"
git bundle create -q "$WURZEL/tmp/wandlex.bundle" HEAD

schritt() {
    was="$1"
    shift
    echo "== $was"
    if ! in_wurzel "$@" >>"$LOG" 2>&1; then
        tail -n 30 "$LOG" >&2
        echo "frisch.sh: failed in the fresh root: $was (whole log: build/frisch.log)" >&2
        exit 1
    fi
}
schritt "git alone" sh -c 'apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git'
schritt "clone of $COMMIT" git clone -q /tmp/wandlex.bundle /root/wandlex
schritt "sh scripts/start.sh --nur-bauen" sh -c 'cd /root/wandlex && sh scripts/start.sh --nur-bauen'
echo "== wandlex --version"
in_wurzel /root/wandlex/build/release/src/wandlex --version
