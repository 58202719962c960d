#include "core/print/drucklayout.h"
#include "core/print/windchilldruck.h"
#include "gui/print/druckqt.h"
#include "support/pdfwerkzeug.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The chart as a shaded grid in a real PDF: read back as text and looked at as a picture.
TEST(WindchillPdf, rasterMitGefahrenstufenUndLegende) {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("windchill.pdf"));
    auto drucker = QtDrucker::pdf(pdf);
    Drucklayout layout;
    windchilldruck::messeSeite(*drucker, Ausrichtung::Hochformat, 3, layout);
    Windchillquelle q;
    q.raster = true;
    ASSERT_TRUE(windchilldruck::DruckeWindchill(*drucker, layout, q));
    ASSERT_EQ(drucker->ausgabeFehler(), "");
    ASSERT_TRUE(QFile::exists(pdf));
    if (qEnvironmentVariableIsSet("WANDLEX_BEHALTE_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("WANDLEX_BEHALTE_PDF"));

    const Werkzeuglauf lauf =
        fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf);
    ASSERT_TRUE(lauf.beendet);
    const QString text = QString::fromUtf8(lauf.ausgabe);
    EXPECT_TRUE(text.contains(QStringLiteral("Art: Windchill-Tabelle"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von 1")));
    // Rows as the published chart prints them.
    const QStringList zeilen = {
        QStringLiteral("5 10 15 20 25 30 35 40 45 50 55 60 65 70 75 80"),
        QStringLiteral("-10 -13 -15 -17 -18 -19 -20 -20 -21 -21 -22 -22 -23 -23 -23 -24 -24"),
        QStringLiteral("-50 -58 -63 -66 -68 -70 -72 -73 -74 -75 -76 -77 -78 -79 -80 -80 -81"),
    };
    QString einfach = text;
    einfach.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    for (const QString& z : zeilen)
        EXPECT_TRUE(einfach.contains(z)) << z.toStdString() << "\n" << einfach.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Erfrierungsgefahr bei längerem Aufenthalt im Freien:")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("-55 und kälter: extrem, Erfrierungen in weniger als 2 Minuten")));

    // The page as a picture: the four greys of the bands are there, each over many pixels.
    const QString stamm = ordner.filePath(QStringLiteral("seite"));
    ASSERT_TRUE(fuehreAus(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                           QStringLiteral("-singlefile")},
                          pdf, stamm)
                    .beendet);
    const QImage bild(stamm + QStringLiteral(".png"));
    ASSERT_FALSE(bild.isNull());
    for (const int grau : {225, 190, 155, 120}) {
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == QColor(grau, grau, grau))
                    ++anzahl;
        EXPECT_GT(anzahl, 100) << grau;
    }
}

} // namespace
