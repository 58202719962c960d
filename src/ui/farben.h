#pragma once

#include <QColor>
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

} // namespace farben
