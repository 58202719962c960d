#pragma once

class QApplication;

namespace anwendung {

// Prepares the application object: C number formatting with the user's decimal separator
// put in by the program, Qt's German texts for the standard buttons, the beep that stands
// in where the desktop has no sound theme, and an end only when the main window closes. The
// program's icon comes from Fenstersymbol.
void richteEin(QApplication& app);

// Without an icon theme of the desktop, Qt falls back to hicolor, where programs keep their
// own icons only, and parses its index of some 650 folders (4 ms of the start) before it
// draws its built-in glyphs: the theme folders are then left out of the search. A desktop's
// theme is searched as before.
void kuerzeSymbolsuche();

struct Bildpunkte {
    int sichtbar;
    int gesamt;
};
// How many pixels of the window icon, drawn at 64 × 64, are not transparent: none when its
// images do not load, for want of their resources or of an image plugin (the package's check
// in a bare system relies on this).
Bildpunkte symbolBildpunkte(const QApplication& app);

} // namespace anwendung
