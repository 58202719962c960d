// A button's glyph is read from the style when it is first drawn or asked about, and then
// gives what the style's own icon gives: every size, mode and scale, on light and dark faces.
#include "gui/ui/farben.h"
#include "gui/ui/glyphen.h"
#include "support/glyphen.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

QImage gemalt(const QIcon& symbol, const QRect& rahmen, QIcon::Mode modus) {
    QImage bild(48, 48, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    symbol.paint(&maler, rahmen, Qt::AlignCenter, modus);
    return bild;
}

TEST(SpaeteGlyphe, gibtWasDieGlypheDesStilsGibt) {
    for (const QColor& flaeche : {QColor(240, 240, 240), QColor(53, 53, 53)})
        for (QStyle::StandardPixmap g : ProgrammGlyphen) {
            SCOPED_TRACE(testing::Message()
                         << "glyph " << g << " on " << flaeche.name().toStdString());
            const QIcon erwartet =
                farben::sichtbarAuf(QApplication::style()->standardIcon(g), flaeche);
            const QIcon spaet = glyphen::spaet(g, flaeche);
            EXPECT_EQ(spaet.isNull(), erwartet.isNull());
            EXPECT_EQ(spaet.availableSizes(), erwartet.availableSizes());
            for (QIcon::Mode modus :
                 {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected})
                for (int n : {16, 20, 32, 128}) {
                    const QSize groesse(n, n);
                    EXPECT_EQ(spaet.actualSize(groesse, modus),
                              erwartet.actualSize(groesse, modus));
                    for (qreal skala : {1.0, 1.5, 2.0}) {
                        const QPixmap a = spaet.pixmap(groesse, skala, modus);
                        const QPixmap b = erwartet.pixmap(groesse, skala, modus);
                        EXPECT_EQ(a.size(), b.size()) << n << " at " << skala;
                        EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio())
                            << n << " at " << skala;
                        EXPECT_TRUE(a.toImage() == b.toImage()) << n << " at " << skala;
                    }
                }
            for (const QRect& rahmen : {QRect(0, 0, 16, 16), QRect(3, 5, 40, 24)})
                EXPECT_TRUE(gemalt(spaet, rahmen, QIcon::Normal) ==
                            gemalt(erwartet, rahmen, QIcon::Normal));
        }
}

// A copy of a button's icon (Qt copies an icon before it changes it) draws the same.
TEST(SpaeteGlyphe, eineKopieZeichnetDasselbe) {
    QIcon spaet = glyphen::spaet(QStyle::SP_DialogCloseButton, QColor(240, 240, 240));
    const QIcon kopie = spaet;
    QPixmap leer(8, 8);
    leer.fill(Qt::red);
    spaet.addPixmap(leer);
    EXPECT_TRUE(
        kopie.pixmap(16).toImage() ==
        QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16).toImage());
}

} // namespace
