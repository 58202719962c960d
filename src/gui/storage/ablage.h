#pragma once

#include <QString>

// Where the save dialogs open: for each kind of file the folder last used for it, across
// runs; a folder that is gone falls back to the documents folder, and the dialogs never
// open in the folder the program was started from.
namespace ablage {

enum class Art { Pdf, Csv, Xlsx };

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
