#!/bin/sh
# A real print queue for the tests: installs CUPS with its PDF printer, starts cupsd when
# none runs and adds the queue "WandlexTest" without making it the default.
#   sh scripts/cups.sh start   the id of the cupsd it started goes to build/cups.pid; when no
#                              queue could be had, build/cups-grund says why
#   sh scripts/cups.sh stop    removes the queue and ends that cupsd by its id
set -u
cd "$(dirname "$0")/.."
mkdir -p build
PIDDATEI=build/cups.pid
GRUND=build/cups-grund
QUEUE=WandlexTest
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

laeuft() { lpstat -r 2>/dev/null | grep -q "is running"; }

case "${1:-}" in
start)
    : > "$PIDDATEI"
    : > "$GRUND"
    if ! WANDLEX_EXTRA_PAKETE="cups printer-driver-cups-pdf" sh scripts/pakete.sh; then
        echo "cups und printer-driver-cups-pdf ließen sich nicht installieren" > "$GRUND"
        exit 0
    fi
    if ! laeuft; then
        /usr/sbin/cupsd -f > build/cupsd.log 2>&1 &
        echo $! > "$PIDDATEI"
        i=0
        while ! laeuft && [ $i -lt 50 ]; do
            sleep 0.2
            i=$((i + 1))
        done
        if ! laeuft; then
            echo "cupsd startete nicht: $(tail -n 3 build/cupsd.log | tr '\n' ' ')" > "$GRUND"
            kill "$(cat "$PIDDATEI")" 2>/dev/null
            : > "$PIDDATEI"
            exit 0
        fi
    fi
    if ! lpadmin -p "$QUEUE" -E -v cups-pdf:/ -P "$PPD" > build/lpadmin.log 2>&1; then
        echo "lpadmin richtete die Warteschlange $QUEUE nicht ein: $(cat build/lpadmin.log)" > "$GRUND"
    fi
    ;;
stop)
    lpadmin -x "$QUEUE" 2>/dev/null
    if [ -s "$PIDDATEI" ]; then
        kill "$(cat "$PIDDATEI")" 2>/dev/null
        : > "$PIDDATEI"
    fi
    ;;
*)
    echo "usage: sh scripts/cups.sh start|stop" >&2
    exit 2
    ;;
esac
exit 0
