#pragma once

#include "core/common/ganzdatei.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pdfablage {

// A file name for a document title: characters that no file name may hold, control
// characters and the characters that turn the writing direction become "_".
std::string dateiname(const std::string& titel);

// "<title>.pdf" in `ordner`, or "<title> (2).pdf", "<title> (3).pdf", ... : the first that
// does not exist yet (a link counts, even one that points nowhere). Files of another kind
// take their own `endung` ("csv") by the same rule.
std::filesystem::path freieDatei(const std::filesystem::path& ordner, const std::string& titel,
                                 std::string_view endung = "pdf");

// The user's home folder: HOME, else the user's entry in the password database; empty when
// neither names one. Its bytes stay as they are, text or not.
std::filesystem::path heimordner();

// Whether the program may create the folder `ordner`: never one directly at the root of the
// file system (with no home, "/Dokumente" would appear there).
bool darfAnlegen(const std::filesystem::path& ordner);

// Whether `ordner` lies below the home `heim`, as both are written (links are not resolved).
bool imHeim(const std::filesystem::path& ordner, const std::filesystem::path& heim);

// The folder for a PDF without a printer: the documents folder where it exists or may be
// made (below the home), else the home itself.
std::filesystem::path ablageordner(const std::filesystem::path& dokumente,
                                   const std::filesystem::path& heim);

// Makes the folder, and the folders above it that are missing, but only below the home
// `heim`. A folder that exists already is fine. On failure the message names the folder,
// the system's reason and the folder above it.
ganzdatei::Ergebnis legeOrdnerAn(const std::filesystem::path& ordner,
                                 const std::filesystem::path& heim);

// Whether a file holds a whole PDF: it starts with "%PDF-" and its last line is "%%EOF".
bool istGanzesPdf(const std::filesystem::path& datei);

} // namespace pdfablage
