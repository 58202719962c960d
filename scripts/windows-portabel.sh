#!/bin/sh
# Packs the portable Wandlex for Windows: sh scripts/windows-portabel.sh <folder> <zip>
# <folder> holds the installed program (wandlex.exe, LICENSE.txt, translations\); the zip gets a
# folder "Wandlex" with them, a short German read-me and the file "portable", which keeps the
# program's settings beside it (src/gui/storage/einstellungen.cpp).
set -eu
QUELLE=$1
ZIP=$(realpath -m "$2")
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
mkdir -p "$ARBEIT/Wandlex/translations"
cp "$QUELLE/wandlex.exe" "$QUELLE/LICENSE.txt" "$ARBEIT/Wandlex/"
cp "$QUELLE/translations/qtbase_de.qm" "$ARBEIT/Wandlex/translations/"
: > "$ARBEIT/Wandlex/portable"
# Windows' editor reads UTF-8 and wants CR LF.
sed 's/$/\r/' > "$ARBEIT/Wandlex/LIESMICH.txt" <<'TEXT'
Wandlex, ohne Installation

Entpacken Sie den Ordner "Wandlex" an einen Ort Ihrer Wahl, etwa auf einen USB-Stick, und
starten Sie darin wandlex.exe. Die Hilfe zu jedem Fenster zeigt F1.

Solange die Datei "portable" neben wandlex.exe liegt, merkt sich Wandlex seine Einstellungen
(zuletzt gewählte Ordner, Drucker) in der Datei wandlex.conf in diesem Ordner und schreibt
nichts in Ihr Benutzerprofil. Ohne sie gelten die Einstellungen des Benutzers, wie bei der
installierten Fassung.

Zum Entfernen löschen Sie den Ordner.

Wandlex steht unter der MIT-Lizenz (LICENSE.txt).
TEXT
rm -f "$ZIP"
(cd "$ARBEIT" && cmake -E tar cf "$ZIP" --format=zip Wandlex)
