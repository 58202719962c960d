# A fresh minimal Debian root for the scripts that try Wandlex where nothing else is
# installed; sourced, not run. neue_wurzel DEBOOTSTRAP-CACHE LOG makes it (debootstrap,
# variant minbase, this machine's release, from the mirror its apt sources name) in
# $WURZEL with /proc mounted; the root and its mounts are removed at the end, also on
# failure. in_wurzel COMMAND... runs a command in it as root, with a clean environment.
if [ "$(id -u)" -ne 0 ]; then
    echo "$(basename "$0") needs root (debootstrap, mount, chroot)" >&2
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

neue_wurzel() {
    mkdir -p "$1"
    echo "Fresh $SUITE root ($ARCH, minbase) from $MIRROR in $WURZEL (log: $2)"
    if ! debootstrap --variant=minbase --cache-dir="$1" "$SUITE" "$WURZEL" "$MIRROR" \
        >>"$2" 2>&1; then
        tail -n 20 "$2" >&2
        echo "debootstrap failed" >&2
        exit 1
    fi
    mount -t proc proc "$WURZEL/proc"
}

in_wurzel() {
    chroot "$WURZEL" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
