#pragma once

#include <filesystem>
#include <string>

// Writes a table file whole or not at all: the bytes go to a temporary name in the target
// folder and are then renamed to the file, never over an existing one.
namespace csvdatei {

// Empty when the file was written; otherwise why not and where, in words for the user.
std::string schreibe(const std::filesystem::path& datei, const std::string& inhalt);

} // namespace csvdatei
