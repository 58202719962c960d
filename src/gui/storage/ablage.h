#pragma once

#include "core/common/ganzdatei.h"

#include <QString>
#include <filesystem>

// Where the save dialogs open: for each kind of file the folder last used for it, across
// runs; a folder that is gone falls back to the documents folder, and the dialogs never
// open in the folder the program was started from.
namespace ablage {

enum class Art { Pdf, Csv, Xlsx };

// The folder for a PDF that stands in for a printer the machine does not have: the user's
// documents folder, made when missing but never outside the home, else the home itself.
// `angelegt` fails, naming the folder and the reason, when the folder does not exist.
struct Dokumentablage {
    std::filesystem::path ordner;
    std::filesystem::path heim; // empty when the user has none
    ganzdatei::Ergebnis angelegt;
};
Dokumentablage dokumentablage();

// The user's documents folder (from the password database when HOME is unset). It is
// created when missing, except directly below the file-system root; when it still does not
// exist, the home folder.
QString dokumente();

// The folder the dialog for files of `art` opens in: the last one used, when it still
// exists, else dokumente().
QString ordner(Art art);

// Remembers the folder of the file just chosen for the next dialog of that kind. When the
// settings cannot be written, the text to show once (see einstellungen::schreibe).
QString merke(Art art, const QString& datei);

} // namespace ablage
