#include "gui/print/papierbild.h"

#include "core/common/farbe.h"
#include "gui/print/form4_texte.h"
#include "gui/ui/farben.h"
#include "gui/ui/texte.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace papierbild {

QPixmap male(bool hochformat, qreal dichte, const QPalette& palette) {
    // Drawn at the screen's pixel density, so that it stays sharp and whole at every scale.
    dichte = std::max<qreal>(1.0, dichte);
    QPixmap bild(QSize(46, 46) * dichte);
    bild.setDevicePixelRatio(dichte);
    bild.fill(farben::alsQColor(Farbe(farbcode::Schaltflaeche), palette));
    QPainter maler(&bild);
    // A line of one point covers the pixel right of and below its coordinates, as at scale
    // 1: at higher scales the edges at 0 and 45 stay whole inside the picture.
    maler.translate(0.5, 0.5);
    const QColor weiss = farben::alsQColor(Farbe(farbcode::Weiss), palette);
    maler.setBrush(weiss);
    const QPoint hochkant[8] = {{10, 0}, {10, 45}, {35, 45}, {35, 7},
                                {28, 0}, {28, 7},  {35, 7},  {28, 0}};
    const QPoint quer[8] = {{0, 10},  {0, 35},  {45, 35}, {45, 17},
                            {38, 10}, {38, 17}, {45, 17}, {38, 10}};
    // The sheet's edges in the text colour of buttons, so that they show on a dark button
    // face too; the top edge closes the sheet.
    maler.setPen(QPen(palette.color(QPalette::ButtonText), 1));
    maler.drawPolyline(hochformat ? hochkant : quer, 8);
    maler.drawLine(hochformat ? QPoint(10, 0) : QPoint(0, 10),
                   hochformat ? QPoint(28, 0) : QPoint(38, 10));
    maler.setPen(Qt::black); // the letter stands on the white sheet
    QFont a(QStringLiteral("Arial"));
    a.setPointSize(10);
    a.setBold(true);
    maler.setFont(a);
    maler.translate(-0.5, -0.5);
    maler.setBackgroundMode(Qt::OpaqueMode);
    maler.setBackground(weiss);
    maler.drawText(QPoint(18, 15 + QFontMetrics(a).ascent()), texte::q(form4_texte::Papier));
    maler.end();
    return bild;
}

} // namespace papierbild
