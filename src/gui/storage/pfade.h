#pragma once

#include <QString>
#include <filesystem>
#include <string>

// Paths between Qt's text and the file system's own form. On Linux a path is bytes that need
// not be UTF-8 (a HOME of such bytes); Qt's own conversion would turn those into others. Here
// each byte that is no part of a UTF-8 character becomes the lone UTF-16 unit U+DC00 plus
// the byte, and back, so a path keeps its bytes through every text of the program. Qt itself
// cannot open such a name: fuerQt() and the file dialogs give it one it can.
namespace pfade {

// Bytes as text and back, losing none.
QString ausBytes(const std::string& bytes);
std::string alsBytes(const QString& text);

// The path of a text that Qt gave (a file dialog's answer) or that alsText() made.
std::filesystem::path ausText(const QString& text);
// A path as text that keeps its bytes (see above).
QString alsText(const std::filesystem::path& pfad);

// Whether Qt opens the file named `text` by that name (its bytes are UTF-8).
bool qtKannEsOeffnen(const QString& text);

// The user's documents folder as Qt finds it, with the home's own bytes.
std::filesystem::path dokumentordner();

// A name under which Qt can open the file `datei` that is open as `handle`: its path, or
// where the path is no text Qt can hold, the process's own name for that open file.
QString fuerQt(const std::filesystem::path& datei, int handle);

} // namespace pfade
