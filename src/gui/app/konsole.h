#pragma once

#include <string>

// Where the answers to --help and --version go. On Linux: stdout and stderr. On Windows
// wandlex.exe is a console program, so that cmd.exe waits for its answer before the next
// prompt: it writes into a redirected stream as it is, else into the console it was started
// from; started from Explorer (a console of its own, or none) it shows the text in a box.
namespace konsole {

// Both UTF-8; an empty text writes nothing. False when a text could not be written whole
// (a closed or full stdout); then `grund` holds the system's reason.
bool schreibe(const std::string& ausgabe, const std::string& fehler, std::string* grund = nullptr);

// Before the windows open. On Windows the program lets go of its console: one made for it
// alone (started from Explorer) goes away, and closing cmd's no longer ends the program.
void loese();

} // namespace konsole
