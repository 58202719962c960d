/*
 * Turns colour codes into Qt colours and applies them. A code is either a direct RGB value or the
 * index of a system colour, which is looked up in a palette and so follows the desktop's theme.
 * setzeHintergrund() stores the colour in the widget's Window role and hintergrund() reads it back
 * from there. sichtbarAuf() goes by the lightness of such a background to decide whether a glyph
 * must be brightened.
 */
#include "gui/ui/farben.h"

#include "core/common/farbe.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace farben {

QColor alsQColor(std::uint32_t code, const QPalette& p) {
    if (!farbcode::istSystemfarbe(code))
        return QColor(farbcode::rot(code), farbcode::gruen(code), farbcode::blau(code));
    // An index without a case of its own, such as 0 or 25, ends up black. Cases that name no
    // colour group use the palette's current one; captions and grey text name theirs, so they stay
    // distinct whichever group is current.
    switch (farbcode::systemIndex(code)) {
    case 1:
        return p.color(QPalette::Dark); // desktop
    case 2:
        return p.color(QPalette::Active, QPalette::Highlight); // active caption
    case 3:
        return p.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4:
        return p.color(QPalette::Window); // menu
    case 5:
        return p.color(QPalette::Base); // window background
    case 6:
        return p.color(QPalette::Shadow); // window frame
    case 7:
        return p.color(QPalette::WindowText); // menu text
    case 8:
        return p.color(QPalette::Text); // window text
    case 9:
        return p.color(QPalette::HighlightedText); // caption text
    case 10:
        return p.color(QPalette::Mid); // active border
    case 11:
        return p.color(QPalette::Midlight); // inactive border
    case 12:
        return p.color(QPalette::Dark); // application workspace
    case 13:
        return p.color(QPalette::Highlight);
    case 14:
        return p.color(QPalette::HighlightedText);
    case 15:
        return p.color(QPalette::Window); // button face
    case 16:
        return p.color(QPalette::Dark); // button shadow
    case 17:
        return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return p.color(QPalette::ButtonText);
    case 19:
        return p.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20:
        return p.color(QPalette::Light); // button highlight
    case 21:
        return p.color(QPalette::Shadow); // 3D dark shadow
    case 22:
        return p.color(QPalette::Midlight); // 3D light
    case 23:
        return p.color(QPalette::ToolTipText); // info text
    case 24:
        return p.color(QPalette::ToolTipBase); // info background
    default:
        return QColor(Qt::black);
    }
}

QColor alsQColor(std::uint32_t code) {
    return alsQColor(code, QApplication::palette());
}

void setzeHintergrund(QWidget* widget, std::uint32_t code) {
    QPalette p = widget->palette();
    // The colour is looked up in the application's palette for this kind of widget, not in the
    // widget's own. Otherwise a code that maps to the Window role would return the background set
    // by an earlier call.
    p.setColor(QPalette::Window, alsQColor(code, QApplication::palette(widget)));
    widget->setPalette(p);
    // A child widget does not paint its Window colour by itself; without this the new colour could
    // stay unseen.
    widget->setAutoFillBackground(true);
}

QColor hintergrund(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QIcon sichtbarAuf(const QIcon& glyphe, const QColor& grund) {
    // Lightness runs from 0 to 255, so 128 and above counts as a light ground, on which the glyph
    // stays as it is.
    if (glyphe.isNull() || grund.lightness() >= 128)
        return glyphe;
    QList<QSize> groessen = glyphe.availableSizes();
    // An icon that is drawn on demand may report no sizes, so two usual ones are rendered.
    if (groessen.isEmpty())
        groessen = {QSize(16, 16), QSize(32, 32)};
    QIcon hell;
    for (const QSize& groesse : groessen) {
        // ARGB32 stores each pixel as one QRgb whose colour is not multiplied by its alpha, which
        // the direct access to the rows below needs.
        QImage bild = glyphe.pixmap(groesse).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x) {
                const QColor farbe = QColor::fromRgba(zeile[x]);
                if (farbe.lightness() >= 128)
                    continue;
                // Mirrors only the lightness: 40 becomes 215, and black becomes white. Hue,
                // saturation and alpha stay, so coloured parts remain recognisable and soft edges
                // soft. Pixels that are already light were skipped above, since mirroring would
                // darken them.
                const QColor gespiegelt = QColor::fromHsl(farbe.hslHue(), farbe.hslSaturation(),
                                                          255 - farbe.lightness(), farbe.alpha());
                zeile[x] = gespiegelt.rgba();
            }
        }
        // The new icon holds one fixed picture for each size; other sizes and the disabled look
        // are derived from these by Qt.
        hell.addPixmap(QPixmap::fromImage(bild));
    }
    return hell;
}

} // namespace farben
