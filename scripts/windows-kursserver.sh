# Sourced by scripts/windows.sh after wineboot, with WINE and WINEPREFIX set.

# The local HTTPS server that the download of the bank's rates is tested against
# (tests/gui/rate/kursserver.py). A Windows program cannot start a Linux one and read its
# output, so it runs beside the tests, which find its folder in WANDLEX_KURSSERVER. Wine's
# Schannel trusts no certificate authority that a program adds itself, so the server's own goes
# into the root store of this prefix (which is removed at the end). The server ends when its
# input closes (the script's end) or after ten minutes; KURSSERVER_PID names it for the trap.
KURSSERVER_PID=""
starteKursserver() {
    ordner="$(pwd)/$1"
    rm -rf "$ordner"
    mkdir -p "$ordner"
    if ! command -v openssl > /dev/null 2>&1 || [ ! -x /usr/bin/python3 ]; then
        echo "windows.sh: no openssl or /usr/bin/python3: the download tests are skipped"
        return 0
    fi
    mkfifo "$ordner/eingabe"
    /usr/bin/python3 tests/gui/rate/kursserver.py "$ordner" < "$ordner/eingabe" \
        > "$ordner/server.log" 2>&1 &
    KURSSERVER_PID=$!
    # Held open for writing until the script ends.
    exec 8> "$ordner/eingabe"
    i=0
    until [ -s "$ordner/ports" ] || [ "$i" -ge 300 ]; do
        sleep 0.2
        i=$((i + 1))
    done
    if [ ! -s "$ordner/ports" ]; then
        echo "windows.sh: the local HTTPS server did not start:" >&2
        cat "$ordner/server.log" >&2
        return 1
    fi
    # A registry file of the certificate as Windows keeps it: its SHA-1 as the key, the DER
    # form as the certificate property of the value "Blob".
    /usr/bin/python3 - "$ordner/ca.pem" "$ordner/ca.reg" << 'PYTHON'
import hashlib, ssl, struct, sys
der = ssl.PEM_cert_to_DER_cert(open(sys.argv[1]).read())
blob = struct.pack("<III", 32, 1, len(der)) + der
with open(sys.argv[2], "w") as f:
    f.write("Windows Registry Editor Version 5.00\n\n"
            "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\%s]\n"
            "\"Blob\"=hex:%s\n" % (hashlib.sha1(der).hexdigest().upper(),
                                   ",".join("%02x" % b for b in blob)))
PYTHON
    windows="Z:$(printf '%s' "$ordner" | tr '/' '\\')"
    "$WINE" regedit /S "$windows\\ca.reg" > /dev/null 2>&1
    export WANDLEX_KURSSERVER="$windows"
}
