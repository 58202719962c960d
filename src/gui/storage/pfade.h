#pragma once

#include <QString>
#include <filesystem>

// Paths between Qt's text and the file system's own form. On Linux a path is bytes that need
// not be UTF-8 (a HOME of such bytes); Qt's text would turn those into others.
namespace pfade {

// The path of a text that Qt gave (a file dialog's answer).
std::filesystem::path ausText(const QString& text);
// A path as text to show; bytes that are no UTF-8 show as replacement characters.
QString alsText(const std::filesystem::path& pfad);

// The user's documents folder as Qt finds it, with the home's own bytes.
std::filesystem::path dokumentordner();

// A name under which Qt can open the file `datei` that is open as `handle`: its path, or
// where the path is no text Qt can hold, the process's own name for that open file.
QString fuerQt(const std::filesystem::path& datei, int handle);

} // namespace pfade
