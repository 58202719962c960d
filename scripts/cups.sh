#!/bin/sh
# A real print queue for the tests: installs CUPS with its PDF printer (scripts/test.sh has
# installed them already), starts cupsd when none runs and adds the queue "WandlexTest"
# without making it the default. Only root can; a normal user hears so at once.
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
    if [ "$(id -u)" -ne 0 ]; then
        # cupsd and lpadmin need root; a queue that root set up earlier serves a normal user too.
        if laeuft && lpstat -p "$QUEUE" >/dev/null 2>&1; then
            exit 0
        fi
        echo "eine Druckwarteschlange braucht root (cupsd und lpadmin): als root" \
            "\"sh scripts/cups.sh start\" ausführen" > "$GRUND"
        echo "cups.sh: $(cat "$GRUND")"
        exit 0
    fi
    if ! WANDLEX_EXTRA_PAKETE="cups printer-driver-cups-pdf" sh scripts/pakete.sh; then
        echo "cups und printer-driver-cups-pdf ließen sich nicht installieren" > "$GRUND"
        exit 0
    fi
    if ! laeuft; then
        /usr/sbin/cupsd -f > build/cupsd.log 2>&1 &
        echo $! > "$PIDDATEI"
        i=0
        # Up to 10 s, but no longer than cupsd lives.
        while ! laeuft && [ $i -lt 50 ] && kill -0 "$(cat "$PIDDATEI")" 2>/dev/null; do
            sleep 0.2
            i=$((i + 1))
        done
        if ! laeuft; then
            MELDUNG="$(tail -n 3 build/cupsd.log | tr '\n' ' ')"
            if kill -0 "$(cat "$PIDDATEI")" 2>/dev/null; then
                kill "$(cat "$PIDDATEI")" 2>/dev/null
                echo "cupsd antwortete nicht binnen 10 s: ${MELDUNG:-keine Meldung in build/cupsd.log}" > "$GRUND"
            else
                wait "$(cat "$PIDDATEI")"
                echo "cupsd endete gleich mit Code $?: ${MELDUNG:-keine Meldung in build/cupsd.log}" > "$GRUND"
            fi
            : > "$PIDDATEI"
            exit 0
        fi
    fi
    if ! lpadmin -p "$QUEUE" -E -v cups-pdf:/ -P "$PPD" > build/lpadmin.log 2>&1; then
        echo "lpadmin richtete die Warteschlange $QUEUE nicht ein: $(cat build/lpadmin.log)" > "$GRUND"
    fi
    ;;
stop)
    [ "$(id -u)" -eq 0 ] && lpadmin -x "$QUEUE" 2>/dev/null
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
