#pragma once

#include <filesystem>
#include <string>

namespace pdfablage {

// A file name for a document title: characters that no file name may hold, control
// characters and the characters that turn the writing direction become "_".
std::string dateiname(const std::string& titel);

// "<title>.pdf" in `ordner`, or "<title> (2).pdf", "<title> (3).pdf", ... : the first that
// does not exist yet (a link counts, even one that points nowhere).
std::filesystem::path freieDatei(const std::filesystem::path& ordner, const std::string& titel);

// The user's home folder: HOME, else the user's entry in the password database; empty when
// neither names one.
std::filesystem::path heimordner();

// Whether the program may create the folder `ordner`: never one directly at the root of the
// file system (with no home, "/Dokumente" would appear there).
bool darfAnlegen(const std::filesystem::path& ordner);

// Whether a file holds a whole PDF: it starts with "%PDF-" and its last line is "%%EOF".
bool istGanzesPdf(const std::filesystem::path& datei);

} // namespace pdfablage
