#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace farben {

// A colour code of Farbe() as a QColor; system colours come from the palette.
QColor alsQColor(std::uint32_t code, const QPalette& palette);
QColor alsQColor(std::uint32_t code);

// Paints the widget's background in the colour (labels, images).
void setzeHintergrund(QWidget* widget, std::uint32_t code);
QColor hintergrund(const QWidget* widget);

// The glyph as it stays visible on a face of colour `grund`: on a dark face its dark line
// work turns light (lightness mirrored, hue kept); on a light face it stays as it is.
QIcon sichtbarAuf(const QIcon& glyphe, const QColor& grund);

} // namespace farben
