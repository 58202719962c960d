#pragma once

#include <QPixmap>

class QPalette;

namespace papierbild {

// The picture of "Papier-Format": a sheet with a folded corner and its letter, upright or
// lying on its side, 46 × 46 pixels at the screen's pixel density `dichte`, in the colours
// of `palette`.
QPixmap male(bool hochformat, qreal dichte, const QPalette& palette);

} // namespace papierbild
