#!/usr/bin/python3
"""A local HTTPS server for the tests of the bank's rates, on 127.0.0.1 only.

    kursserver.py FOLDER

Makes two certificate authorities of its own in FOLDER with the openssl command (ca.pem is
the one the tests trust, the other one they do not know), starts one server with a
certificate of each, and prints "PORTS <trusted> <untrusted> <closed>", where the last port
was open a moment ago and is closed now (also into FOLDER/ports). Each path answers one case (see ANTWORTEN). The
server stops when its standard input closes or after ten minutes, whichever comes first.
"""
import datetime
import http.server
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

ORDNER = sys.argv[1]
HEUTE = datetime.date.today()


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, cwd=ORDNER,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def zertifikate(name):
    """A certificate authority NAME-ca.pem and a server certificate NAME.pem for 127.0.0.1."""
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
            "-subj", "/CN=Wandlex Test " + name, "-keyout", name + "-ca.key",
            "-out", name + "-ca.pem",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
            "-keyout", name + ".key", "-out", name + ".csr")
    with open(os.path.join(ORDNER, name + ".ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                "extendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
    openssl("x509", "-req", "-in", name + ".csr", "-CA", name + "-ca.pem",
            "-CAkey", name + "-ca.key", "-CAcreateserial", "-days", "2",
            "-extfile", name + ".ext", "-out", name + ".pem")


def tagesdatei(tag=None, kurse=None, gesmes="http://www.gesmes.org/xml/2002-08-01",
               kursraum="http://www.ecb.int/vocabulary/2002-08-01/eurofxref"):
    tag = tag or HEUTE.isoformat()
    kurse = kurse or [("USD", "1.0876"), ("JPY", "157.23"), ("GBP", "0.85873"),
                      ("CHF", "0.9381"), ("CNY", "7.8934")]
    zeilen = "".join("\t\t\t<Cube currency='%s' rate='%s'/>\n" % k for k in kurse)
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gesmes:Envelope xmlns:gesmes=\"%s\" xmlns=\"%s\">\n"
            "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
            "\t<gesmes:Sender>\n\t\t<gesmes:name>The bank</gesmes:name>\n\t</gesmes:Sender>\n"
            "\t<Cube>\n\t\t<Cube time='%s'>\n%s\t\t</Cube>\n\t</Cube>\n"
            "</gesmes:Envelope>\n" % (gesmes, kursraum, tag, zeilen)).encode()


GUT = tagesdatei()
ANTWORTEN = {
    "/gut": (200, GUT),
    "/html": (200, "<!DOCTYPE html>\n<html><body><p>Bitte bestätigen Sie, dass Sie kein "
              "Roboter sind.</p></body></html>\n".encode()),
    "/leer": (200, b""),
    "/abgeschnitten": (200, GUT[: len(GUT) * 2 // 3]),
    "/namensraum": (200, tagesdatei(gesmes="http://example.invalid/gesmes")),
    "/doppelt": (200, tagesdatei(kurse=[("USD", "1.0876"), ("JPY", "157.23"),
                                        ("USD", "1.0877")])),
    "/null": (200, tagesdatei(kurse=[("USD", "0")])),
    "/negativ": (200, tagesdatei(kurse=[("USD", "-1.1")])),
    "/komma": (200, tagesdatei(kurse=[("USD", "1,14")])),
    "/exponent": (200, tagesdatei(kurse=[("USD", "1e5")])),
    "/zukunft": (200, tagesdatei(tag=(HEUTE + datetime.timedelta(days=2)).isoformat())),
    "/fehlt": (404, b"<html><body>Not Found</body></html>"),
    "/besetzt": (503, b"<html><body>Service Unavailable</body></html>"),
}


class Antwort(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def sende(self, status, daten, kopf=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/xml")
        for k, v in kopf:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(daten)))
        self.end_headers()
        self.wfile.write(daten)

    def do_GET(self):
        pfad = self.path
        port = self.server.server_address[1]
        try:
            if pfad in ANTWORTEN:
                self.sende(*ANTWORTEN[pfad])
            elif pfad == "/agent":
                # The user agent comes back as the subject of a good file.
                self.sende(200, GUT.replace(b"Reference rates",
                                            self.headers.get("User-Agent", "").encode()))
            elif pfad == "/umleitung":
                self.sende(302, b"", [("Location", "/gut")])
            elif pfad == "/nachhttp":
                self.sende(302, b"", [("Location", "http://127.0.0.1:%d/gut" % port)])
            elif pfad == "/anderer":
                self.sende(302, b"", [("Location", "https://localhost:%d/gut" % port)])
            elif pfad == "/langsam":
                self.send_response(200)
                self.send_header("Content-Length", str(len(GUT)))
                self.end_headers()
                for b in GUT:
                    self.wfile.write(bytes([b]))
                    self.wfile.flush()
                    time.sleep(0.5)
            elif pfad == "/tropfen":
                # The good file in small pieces over about two seconds.
                self.send_response(200)
                self.send_header("Content-Length", str(len(GUT)))
                self.end_headers()
                stueck = max(1, len(GUT) // 100)
                for i in range(0, len(GUT), stueck):
                    self.wfile.write(GUT[i:i + stueck])
                    self.wfile.flush()
                    time.sleep(0.02)
            elif pfad == "/riesig":
                self.sende(200, b"<" + b"x" * (10 * 1024 * 1024))
            elif pfad == "/riesig-ohne-laenge":
                # No length: the answer ends when the connection closes.
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                block = b"x" * 65536
                for _ in range(160):
                    self.wfile.write(block)
                self.close_connection = True
            else:
                self.sende(404, b"")
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            self.close_connection = True


def starte(name):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Antwort)
    server.daemon_threads = True
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(os.path.join(ORDNER, name + ".pem"),
                            os.path.join(ORDNER, name + ".key"))
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def geschlossenerPort():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


zertifikate("gut")
zertifikate("fremd")
os.replace(os.path.join(ORDNER, "gut-ca.pem"), os.path.join(ORDNER, "ca.pem"))
PORTS = "PORTS %d %d %d" % (starte("gut"), starte("fremd"), geschlossenerPort())
# Also as a file, for test programs that cannot read this one's output (Windows programs
# under Wine).
with open(os.path.join(ORDNER, "ports"), "w") as f:
    f.write(PORTS + "\n")
print(PORTS, flush=True)
threading.Thread(target=lambda: (time.sleep(600), os._exit(0)), daemon=True).start()
sys.stdin.read()
os._exit(0)
