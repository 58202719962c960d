#pragma once

class QApplication;

namespace anwendung {

// Prepares the application object: C number formatting with the user's decimal separator
// put in by the program, Qt's German texts for the standard buttons, the beep that stands
// in where the desktop has no sound theme, the program's icon on every window, and an end only when
// the main window closes.
void richteEin(QApplication& app);

} // namespace anwendung
