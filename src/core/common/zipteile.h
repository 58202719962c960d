#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Reads a zip archive back part by part, as a reader of the file would: the central
// directory, each part's local header, its data inflated and compared with the length and
// checksum the directory gives. Used to check a workbook before it gets its name.
namespace zipteile {

// Every part by its name with its whole content; none when any part is missing, cut short,
// damaged or of another length than the directory says.
std::optional<std::map<std::string, std::string>> lies(const std::filesystem::path& datei);

} // namespace zipteile
