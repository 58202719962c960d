#pragma once

#include <string>

// Where the answers to --help and --version go. On Linux: stdout and stderr. A Windows program
// with windows has no console of its own: it writes into a redirected stream as it is, else
// into the console it was started from, else (started from Explorer) shows the text in a box.
namespace konsole {

// Both UTF-8; an empty text writes nothing. False when a text could not be written whole
// (a closed or full stdout); then `grund` holds the system's reason.
bool schreibe(const std::string& ausgabe, const std::string& fehler, std::string* grund = nullptr);

} // namespace konsole
