#!/bin/sh
# A real print queue for the tests: installs CUPS with its PDF printer (scripts/test.sh has
# installed them already), starts cupsd when none runs and adds the queue "WandlexTest"
# without making it the default; what it prints goes to build/cups-pdf. Only root can; a
# normal user hears so at once.
#   sh scripts/cups.sh start   when no queue could be had, build/cups-grund says why
#   sh scripts/cups.sh stop    removes the queue and ends the cupsd that start started here
# The cupsd this clone started is written down in build/cups/cupsd (its id and start time)
# by root alone, so that no other clone or user can make stop forget it.
set -u
cd "$(dirname "$0")/.."
mkdir -p build
HIER="$(pwd)"
GRUND=build/cups-grund
EIGEN=build/cups/cupsd
QUEUE=WandlexTest
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# cups-pdf reads the settings of the URI cups-pdf:/NAME from /etc/cups/cups-pdf-NAME.conf.
PDFKONF=/etc/cups/cups-pdf-$QUEUE.conf

laeuft() { lpstat -r 2>/dev/null | grep -q "is running"; }
# The start time of process $1 (field 22 of /proc/PID/stat), empty when it is gone.
startzeit() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }
# The id of the cupsd this clone started, when it still runs.
eigener() {
    [ -s "$EIGEN" ] || return 1
    read -r pid zeit < "$EIGEN" || return 1
    [ -n "$pid" ] && [ "$(startzeit "$pid")" = "$zeit" ] &&
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ] && echo "$pid"
}

case "${1:-}" in
start)
    : > "$GRUND"
    if [ "$(id -u)" -ne 0 ]; then
        # cupsd and lpadmin need root; a queue that root set up earlier serves a normal user too.
        if laeuft && lpstat -p "$QUEUE" >/dev/null 2>&1; then
            exit 0
        fi
        echo "a print queue needs root (cupsd and lpadmin): run \"sh scripts/cups.sh start\"" \
            "as root" > "$GRUND"
        echo "cups.sh: $(cat "$GRUND")"
        exit 0
    fi
    if ! WANDLEX_EXTRA_PAKETE="cups printer-driver-cups-pdf" sh scripts/pakete.sh; then
        echo "cups and printer-driver-cups-pdf could not be installed" > "$GRUND"
        exit 0
    fi
    mkdir -p build/cups build/cups-pdf
    if ! laeuft; then
        /usr/sbin/cupsd -f > build/cupsd.log 2>&1 &
        pid=$!
        echo "$pid $(startzeit "$pid")" > "$EIGEN"
        i=0
        # Up to 10 s, but no longer than cupsd lives.
        while ! laeuft && [ $i -lt 50 ] && kill -0 "$pid" 2>/dev/null; do
            sleep 0.2
            i=$((i + 1))
        done
        if ! laeuft; then
            MELDUNG="$(tail -n 3 build/cupsd.log | tr '\n' ' ')"
            if kill -0 "$pid" 2>/dev/null; then
                kill "$pid" 2>/dev/null
                echo "cupsd did not answer within 10 s: ${MELDUNG:-nothing in build/cupsd.log}" > "$GRUND"
            else
                wait "$pid"
                echo "cupsd ended at once with code $?: ${MELDUNG:-nothing in build/cupsd.log}" > "$GRUND"
            fi
            : > "$EIGEN"
            exit 0
        fi
    fi
    printf 'Out %s/build/cups-pdf\nLabel 1\n' "$HIER" > "$PDFKONF"
    if ! lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -P "$PPD" > build/lpadmin.log 2>&1; then
        echo "lpadmin did not set up the queue $QUEUE: $(cat build/lpadmin.log)" > "$GRUND"
    fi
    ;;
stop)
    [ "$(id -u)" -eq 0 ] || exit 0
    lpadmin -x "$QUEUE" 2>/dev/null
    grep -qsF "Out $HIER/build/cups-pdf" "$PDFKONF" && rm -f "$PDFKONF"
    if pid="$(eigener)"; then
        kill "$pid" 2>/dev/null
        # Gone before the next start looks whether one runs.
        i=0
        while [ "$(startzeit "$pid")" ] && [ $i -lt 50 ]; do
            sleep 0.2
            i=$((i + 1))
        done
    fi
    [ -f "$EIGEN" ] && : > "$EIGEN"
    ;;
*)
    echo "usage: sh scripts/cups.sh start|stop" >&2
    exit 2
    ;;
esac
exit 0
