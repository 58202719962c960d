#!/bin/sh
# Runs a test program against a cupsd of its own: its own folders, its own socket, no other
# program's queues, stopped by its process id at the end. The test adds and changes queues
# there as it needs (CUPS_SERVER names the socket); the documents of its jobs stay in its
# spool folder, their attributes written there at once. Needs root (cupsd, lpadmin); exits
# 77 (skipped) otherwise or without cupsd. Usage: privates_cups.sh PROGRAM [ARGS]
set -u
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: a cupsd of its own needs root"
    exit 77
fi
if [ ! -x /usr/sbin/cupsd ] || ! command -v lpadmin >/dev/null 2>&1; then
    echo "skipped: cups is missing (sh scripts/pakete.sh test)"
    exit 77
fi
D=$(mktemp -d /tmp/wandlex-cups.XXXXXXXXXX)
mkdir -p "$D/etc/ppd" "$D/spool" "$D/tmp" "$D/cache" "$D/state" "$D/log"
chmod 0755 "$D"
chown root:lp "$D/spool" "$D/tmp" 2>/dev/null
chmod 0775 "$D/spool" "$D/tmp"
cat > "$D/etc/cups-files.conf" <<EOT
ServerRoot $D/etc
RequestRoot $D/spool
TempDir $D/tmp
CacheDir $D/cache
StateDir $D/state
AccessLog $D/log/access_log
ErrorLog $D/log/error_log
PageLog $D/log/page_log
SystemGroup root
FileDevice Yes
EOT
cat > "$D/etc/cupsd.conf" <<EOT
Listen $D/cups.sock
Browsing No
WebInterface No
PreserveJobFiles Yes
DirtyCleanInterval 0
LogLevel warn
DefaultAuthType Basic
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOT
/usr/sbin/cupsd -f -c "$D/etc/cupsd.conf" -s "$D/etc/cups-files.conf" &
CUPSD=$!
export CUPS_SERVER="$D/cups.sock" WANDLEX_PRIVATES_CUPS=1 WANDLEX_CUPSD_PID=$CUPSD
i=0
while ! LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running" && [ $i -lt 50 ]; do
    sleep 0.2
    i=$((i + 1))
done
status=0
if LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running"; then
    "$@" || status=$?
else
    echo "skipped: the private cupsd did not start: $(tail -n 3 "$D/log/error_log" 2>/dev/null)"
    status=77
fi
kill -CONT "$CUPSD" 2>/dev/null
kill "$CUPSD" 2>/dev/null
wait "$CUPSD" 2>/dev/null
rm -rf "$D"
exit $status
