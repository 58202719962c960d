/*
 * Checks the printed wind chill chart end to end: a real PDF is written and read back with the
 * outside tool pdftotext. The first test calls the core printing code directly, then also turns
 * the page into a picture to look for its grey bands. The second takes the path through the
 * windows, from the sheet over the print dialog and its preview to a file picked in the save
 * dialog. There the handler of each modal window is registered before the click that opens it, and
 * the handlers nest as the windows do.
 */
#include "core/common/signal.h"
#include "core/print/drucklayout.h"
#include "core/print/windchilldruck.h"
#include "gui/app/programm.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/form4.h"
#include "gui/ui/radio.h"
#include "gui/windchill/form6.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"
#include "support/pdfwerkzeug.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The chart as a shaded grid in a real PDF: read back as text and looked at as a picture.
TEST(WindchillPdf, rasterMitGefahrenstufenUndLegende) {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("windchill.pdf"));
    auto drucker = QtDrucker::pdf(pdf);
    Drucklayout layout;
    // The page is measured on the same printer that then prints it, and layout carries the result
    // from the one call to the other.
    windchilldruck::messeSeite(*drucker, Ausrichtung::Hochformat, 3, layout);
    Windchillquelle q;
    q.raster = true;
    ASSERT_TRUE(windchilldruck::DruckeWindchill(*drucker, layout, q));
    ASSERT_EQ(drucker->ausgabeFehler(), "");
    ASSERT_TRUE(QFile::exists(pdf));
    // The folder is deleted with its contents when the test ends, so this copy is the way to keep
    // the PDF. QFile::copy doesn't overwrite: an existing file of that name stays as it is.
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
    // -layout lines the columns up with runs of blanks, so these are shrunk to one blank each.
    // Line breaks stay, so an expected row must stand on one line. In the second row -10 is the
    // air temperature and 16 values follow, from -13 at wind 5 to -24 at wind 80.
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
    // -singlefile leaves out the page number, so the name is just the stem with .png.
    const QImage bild(stamm + QStringLiteral(".png"));
    ASSERT_FALSE(bild.isNull());
    // Only pixels of exactly this grey count. Letter edges blend into other shades, and the
    // threshold of 100 keeps a few stray hits from passing as a band.
    for (const int grau : {225, 190, 155, 120}) {
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == QColor(grau, grau, grau))
                    ++anzahl;
        EXPECT_GT(anzahl, 100) << grau;
    }
}

// From the sheet, as a user prints: "&Drucken", the grid preset (fewer than 10 records), the
// preview, and "PDF …" into a file that reads back as the chart.
TEST(WindchillDruckWege, vorschauUndPdfDesRastersVomBlatt) {
    Dokumentordner dokumente;
    Programm programm;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    ton::Aufnahme toene;
    programm.sitzung.Typ = 45;
    TForm6& form6 = programm.form6();
    form6.oeffneModal();
    fenstertest::verarbeite();
    form6.activateWindow();
    fenstertest::verarbeite();

    QTemporaryDir ziel;
    const QString pdf = ziel.filePath(QStringLiteral("raster.pdf"));
    // These start at values that fail the checks below, so a handler that never ran is noticed.
    int vorschauSeiten = 0;
    QString vorschlag;
    bool offen = false;
    fenstertest::wennModal("Form4", [&](QWidget* form4) {
        offen = true;
        auto* rg1 = fenstertest::kind<RadioGruppe>(form4, "RG1");
        EXPECT_EQ(rg1->index(), 1);
        EXPECT_EQ(rg1->eintrag(1)->text(), QStringLiteral("Windchill-Tabelle als Raster"));
        fenstertest::wennModal("Vorschau", [&vorschauSeiten](QWidget* w) {
            auto* bild = w->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(bild, nullptr);
            vorschauSeiten = bild->pageCount();
            qobject_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(fenstertest::kind<QAbstractButton>(form4, "ButtonVorschau"),
                          Qt::LeftButton);
        fenstertest::wennModal("PdfDialog", [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // value(0) gives an empty string for an empty list instead of failing.
            vorschlag = dialog->selectedFiles().value(0);
            dialog->selectFile(pdf);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(fenstertest::kind<QAbstractButton>(form4, "ButtonPdf"), Qt::LeftButton);
        QTest::mouseClick(fenstertest::kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    QTest::mouseClick(fenstertest::kind<QAbstractButton>(&form6, "Button3"), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_TRUE(offen);
    EXPECT_EQ(vorschauSeiten, 1);
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("Wandlex 'Windchill-Tabelle'.pdf")))
        << vorschlag.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const Werkzeuglauf lauf =
        fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf);
    ASSERT_TRUE(lauf.beendet);
    QString text = QString::fromUtf8(lauf.ausgabe);
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    EXPECT_TRUE(text.contains(QStringLiteral("Art: Windchill-Tabelle")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("-20 -24 -27 -29 -30 -32 -33 -33 -34 -35 -35 -36 -36 -37 -37 -38 -38")))
        << text.toStdString();
    form6.close();
    fenstertest::verarbeite();
}

} // namespace
