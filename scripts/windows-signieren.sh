#!/bin/sh
# Signs Windows programs in place with osslsigncode: sh scripts/windows-signieren.sh FILE...
#   WANDLEX_SIGNATUR        a certificate with its private key (PKCS#12, .p12/.pfx)
#   WANDLEX_SIGNATUR_PASS   its password
#   WANDLEX_ZEITSTEMPEL     a time-stamp server (RFC 3161) to ask; without it the signature is
#                           valid only as long as the certificate
# Without WANDLEX_SIGNATUR it does nothing (scripts/windows.sh says once that it is unsigned).
set -eu
[ -n "${WANDLEX_SIGNATUR:-}" ] || exit 0
[ -r "$WANDLEX_SIGNATUR" ] || { echo "windows-signieren.sh: cannot read $WANDLEX_SIGNATUR" >&2; exit 1; }
# The password goes through a file of this script's own, never onto a command line.
PASS=$(mktemp)
trap 'rm -f "$PASS"' EXIT
printf '%s' "${WANDLEX_SIGNATUR_PASS:-}" > "$PASS"
for datei; do
    rm -f "$datei.signiert"
    # shellcheck disable=SC2046
    osslsigncode sign -pkcs12 "$WANDLEX_SIGNATUR" -readpass "$PASS" -h sha256 -n Wandlex \
        $([ -n "${WANDLEX_ZEITSTEMPEL:-}" ] && echo -ts "$WANDLEX_ZEITSTEMPEL") \
        -in "$datei" -out "$datei.signiert" > "$datei.signatur.log" 2>&1 ||
        { cat "$datei.signatur.log" >&2; rm -f "$datei.signiert"; exit 1; }
    mv "$datei.signiert" "$datei"
    rm -f "$datei.signatur.log"
done
