#pragma once

#include <filesystem>
#include <string>

namespace pdfablage {

// A file name for a document title: characters that no file name may hold become "_".
std::string dateiname(const std::string& titel);

// "<title>.pdf" in `ordner`, or "<title> (2).pdf", "<title> (3).pdf", ... : the first that
// does not exist yet, so that no earlier file is overwritten.
std::filesystem::path freieDatei(const std::filesystem::path& ordner, const std::string& titel);

} // namespace pdfablage
