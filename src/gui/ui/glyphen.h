#pragma once

#include <QColor>
#include <QIcon>
#include <QStyle>

class QWidget;

namespace glyphen {

// The style's glyph for a button on a face of this colour (farben::sichtbarAuf), read from the
// style when it is first drawn or asked about. The style reads each glyph in three sizes from
// PNG files: 1–1.5 ms of the start for the main window's four, before its window appeared.
QIcon spaet(QStyle::StandardPixmap glyphe, const QColor& grund);

// Reads the glyphs of the window's buttons that are not read yet: called once the window is
// shown, so that this happens while the window goes onto the screen, before its first frame.
void liesVor(const QWidget* fenster);

} // namespace glyphen
