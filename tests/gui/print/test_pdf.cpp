/*
 * Checks printing to PDF from three sides: the page measures that QtDrucker reports, the place of
 * the header at several resolutions, and whole jobs started from the options window. The first
 * tests drive QtDrucker, drucklayout and druckjob directly. The later ones go through form4, which
 * takes its printer from a source set before the window opens or, on a machine without a printer,
 * writes a PDF by itself. Printed results are judged from the finished file, which pdftotext and
 * pdftoppm turn back into text, word boxes or pixels.
 */
#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"
#include "core/sitzung/sitzung.h"
#include "euro_druckoptionen.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/form4.h"
#include "gui/ui/listbox.h"
#include "support/dokumentordner.h"
#include "support/druckbeispiel.h"
#include "support/fenstertest.h"
#include "support/pdfwerkzeug.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using fenstertest::kind;

namespace {

// The -layout option keeps the values of a row on one text line, which the row patterns further
// down rely on. A failed run is recorded without stopping, so the caller goes on with whatever
// output there is.
QString alsText(const QString& pdf) {
    const Werkzeuglauf lauf =
        fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf);
    EXPECT_TRUE(lauf.beendet);
    return QString::fromUtf8(lauf.ausgabe);
}

TEST(QtDrucker, a4In300stelZoll) {
    QTemporaryDir ordner;
    auto d = QtDrucker::pdf(ordner.filePath(QStringLiteral("a.pdf")));
    // The same printer is turned from upright to lying, so width and height have to swap exactly.
    d->setzeAusrichtung(Ausrichtung::Hochformat);
    // A4 (595 x 842 points) less 15 points on each side, in whole units of 1/300 inch.
    EXPECT_EQ(d->seitenBreite(), 2353);
    EXPECT_EQ(d->seitenHoehe(), 3382);
    d->setzeAusrichtung(Ausrichtung::Querformat);
    EXPECT_EQ(d->seitenBreite(), 3382);
    EXPECT_EQ(d->seitenHoehe(), 2353);
    // That is at least 5 mm from every edge.
    const QMarginsF rand = d->qprinter().pageLayout().margins(QPageLayout::Millimeter);
    // 15 points are 5.29 mm, which leaves about 0.3 mm above the limit.
    for (const qreal r : {rand.left(), rand.top(), rand.right(), rand.bottom()})
        EXPECT_GE(r, 5.0);
}

TEST(QtDrucker, jedeAufloesungGibtDieselbeSeite) {
    QTemporaryDir ordner;
    // Built without a resolution: its measures are the default that the finer printers are held
    // against.
    auto normal = QtDrucker::pdf(ordner.filePath(QStringLiteral("a.pdf")));
    for (const int dpi : {600, 1200}) {
        auto fein = QtDrucker::pdf(ordner.filePath(QStringLiteral("b.pdf")), dpi);
        Drucklayout a;
        Drucklayout b;
        drucklayout::messeSeite(*normal, Ausrichtung::Hochformat, 3, a);
        drucklayout::messeSeite(*fein, Ausrichtung::Hochformat, 3, b);
        EXPECT_EQ(b.SeitenBreite, a.SeitenBreite) << dpi;
        EXPECT_EQ(b.SeitenHoehe, a.SeitenHoehe) << dpi;
        // The page size must agree exactly. Row height and column width depend on the font, whose
        // measures may round differently at another resolution, so one unit of 1/300 inch is
        // allowed.
        EXPECT_NEAR(b.ZeilenHoehe, a.ZeilenHoehe, 1) << dpi;
        EXPECT_NEAR(b.SpaltenBreite, a.SpaltenBreite, 1) << dpi;
        // The 30 pt title stays within the 190 units above the subtitle.
        fein->setzeSchriftname("Times New Roman");
        fein->setzeSchriftgroesse(30);
        EXPECT_LT(10 + fein->textHoehe("Wandlex"), 200) << dpi;
    }
}

struct Zwilling {
    const char* name;
    const char* schrift;
    const char* zwilling;
};
class Schriftzwilling : public ::testing::TestWithParam<Zwilling> {};

// A substitute font that ran wider or taller would move columns and page breaks, so both measures
// must be equal without tolerance. The size is set once and has to survive both changes of the
// font name.
TEST_P(Schriftzwilling, misstWieDasOriginal) {
    QTemporaryDir ordner;
    auto d = QtDrucker::pdf(ordner.filePath(QStringLiteral("a.pdf")));
    d->setzeSchriftgroesse(10);
    d->setzeSchriftname(GetParam().schrift);
    const int breite = d->textBreite(drucklayout::Muster);
    const int hoehe = d->textHoehe(drucklayout::Muster);
    d->setzeSchriftname(GetParam().zwilling);
    EXPECT_EQ(breite, d->textBreite(drucklayout::Muster));
    EXPECT_EQ(hoehe, d->textHoehe(drucklayout::Muster));
}

// The short name labels the test because GoogleTest allows no spaces in test names, as "Courier
// New" would bring in.
INSTANTIATE_TEST_SUITE_P(Schriften, Schriftzwilling,
                         ::testing::Values(Zwilling{"courier", "Courier New", "Liberation Mono"},
                                           Zwilling{"arial", "Arial", "Liberation Sans"},
                                           Zwilling{"times", "Times New Roman",
                                                    "Liberation Serif"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the table font to absolute numbers. The comparison of resolutions above would not notice a
// change that shifted all printers alike; this test does.
TEST(QtDrucker, tabellenschriftHatDieGemessenenMasse) {
    QTemporaryDir ordner;
    auto d = QtDrucker::pdf(ordner.filePath(QStringLiteral("a.pdf")));
    Drucklayout l;
    drucklayout::messeSeite(*d, Ausrichtung::Hochformat, 3, l);
    EXPECT_EQ(l.ZeilenHoehe, 48);
    EXPECT_EQ(l.SpaltenBreite, 428 + 8);
}

// As in the output of pdftotext, y grows downwards: a smaller top() lies higher on the page.
struct Wort {
    QString text;
    QRectF platz; // in points
};

// The words of the first page with their boxes.
std::vector<Wort> woerter(const QString& pdf) {
    const Werkzeuglauf lauf =
        fuehreAus(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1")},
                  pdf);
    EXPECT_TRUE(lauf.beendet);
    const QString html = QString::fromUtf8(lauf.ausgabe);
    // Groups 1 to 4 are the left, top, right and bottom edge, group 5 is the text. HTML escapes in
    // the text are not decoded, which does no harm when two pages are compared with each other.
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Wort> r;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return r;
}

// The parameter is the dpi of the second printer; the first one is always 300.
class Aufloesung : public ::testing::TestWithParam<int> {};

// The header keeps its places on printers of every resolution: the 30 pt title ends above
// the subtitle, and everything stands where it stands at 300 dpi.
TEST_P(Aufloesung, kopfStehtUeberallGleich) {
    QTemporaryDir ordner;
    std::vector<Wort> seiten[2];
    const int dpis[2] = {300, GetParam()};
    for (int k = 0; k < 2; ++k) {
        // The resolution in the name keeps the second run from overwriting the first file.
        const QString pdf = ordner.filePath(QStringLiteral("d%1.pdf").arg(dpis[k]));
        auto d = QtDrucker::pdf(pdf, dpis[k]);
        Drucklayout l;
        drucklayout::messeSeite(*d, Ausrichtung::Hochformat, 3, l);
        drucklayout::seitenInfo(l, false, 1, 20);
        ASSERT_TRUE(druckjob::DruckeDaten(*d, l, druckbeispiel::euroListe(20)));
        // The file is read while d still exists, so DruckeDaten must have finished the PDF by the
        // time it returns.
        seiten[k] = woerter(pdf);
    }
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(seiten[0].size(), seiten[1].size());
    for (std::size_t i = 0; i < seiten[0].size(); ++i) {
        EXPECT_EQ(seiten[0][i].text, seiten[1][i].text);
        // Half a point is about 2 units at 300 dpi (0.5 / 72 * 300 = 2.08), enough for rounding
        // but not for a shifted column.
        EXPECT_NEAR(seiten[0][i].platz.left(), seiten[1][i].platz.left(), 0.5) << i;
        EXPECT_NEAR(seiten[0][i].platz.top(), seiten[1][i].platz.top(), 0.5) << i;
    }
    const auto& w = seiten[1];
    // The title is found by its tallest box, not by its text, so the text check below also proves
    // that no other word is set larger. On an empty page max_element returns end(), and the
    // assertion stops the test before it is dereferenced.
    const auto titel = std::max_element(w.begin(), w.end(), [](const Wort& a, const Wort& b) {
        return a.platz.height() < b.platz.height();
    });
    const auto art =
        std::find_if(w.begin(), w.end(), [](const Wort& a) { return a.text == "Art:"; });
    ASSERT_NE(titel, w.end());
    ASSERT_NE(art, w.end());
    EXPECT_EQ(titel->text, "Wandlex");
    EXPECT_LT(titel->platz.bottom(), art->platz.top());
}

INSTANTIATE_TEST_SUITE_P(Drucker, Aufloesung, ::testing::Values(600, 1200));

// Prints through the options window on the real Qt printer.
class PdfDruck : public EuroDruckoptionen {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        EuroDruckoptionen::SetUp();
    }

    // Prints at once with the choices the window opens with; a printer source has to be set before
    // the call.
    void drucke() {
        oeffne();
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "Button1"), Qt::LeftButton);
    }

    QTemporaryDir ordner;
};

TEST_F(PdfDruck, dokumentEnthaeltKopfSeitenzahlenUndSaetze) {
    const QString pdf = ordner.filePath(QStringLiteral("liste.pdf"));
    // The path is captured by value because form4 keeps the function and calls it later, when it
    // needs the printer.
    form4->setzeDruckerquelle([pdf] { return QtDrucker::pdf(pdf); });
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    drucke();
    EXPECT_FALSE(form4->isVisible());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = alsText(pdf);
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(text.count(u'\f'), 2) << text.toStdString();
    // The marks are rounded to two places: 118 * 1.95583 = 230.788 gives 230,79, and 130 * 1.95583
    // = 254.258 gives 254,26.
    for (const char* erwartet :
         {"Wandlex", "Gedruckt mit Wandlex", "Seite 1 von 2", "Seite 2 von 2",
          "Art: €uro => Deutsche Mark", "Kurs: 1 €UR = 1,95583 DM", "€UR", "DM", "1,00", "1,96",
          "118,00", "230,79", "130,00", "254,26"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet;
    // A record's two values stand side by side in one row.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b1,00\\s+1,96\\b"))));
    // Section 1 is the text between the first and the second form feed, the second page. The break
    // falls between the records 118 and 119; the space before 118,00 keeps the tail of a longer
    // number from matching.
    const QString zweite = text.section(u'\f', 1, 1);
    EXPECT_TRUE(zweite.contains(QStringLiteral("Seite 2 von 2")));
    EXPECT_TRUE(zweite.contains(QStringLiteral("119,00")));
    EXPECT_FALSE(zweite.contains(QStringLiteral(" 118,00")));

    // Pages as pictures, to look at.
    ASSERT_TRUE(fuehreAus(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40")}, pdf,
                          ordner.filePath(QStringLiteral("seite")))
                    .beendet);
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("seite*.png")}).size(), 2);
    // When this variable holds a path, a copy of the PDF outlives the temporary folder.
    // QFile::copy does not overwrite, so a file already there stays.
    const QString probe = qEnvironmentVariable("WANDLEX_DRUCKPROBE");
    if (!probe.isEmpty())
        QFile::copy(pdf, probe);
}

// Every page keeps its content at least 5 mm inside the sheet's edge, upright and lying:
// a printer's unprintable strip never cuts the header or the footer off.
TEST_F(PdfDruck, inhaltBleibtFuenfMillimeterVomRand) {
    for (const char* ausrichtung : {"RB1", "RB2"}) {
        const QString pdf = ordner.filePath(QStringLiteral("%1.pdf").arg(ausrichtung));
        form4->setzeDruckerquelle([pdf] { return QtDrucker::pdf(pdf); });
        meldung::Testantworten antworten(meldung::Antwort::Ok);
        oeffne();
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), ausrichtung), Qt::LeftButton);
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "Button1"), Qt::LeftButton);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << ausrichtung;
        // With -singlefile pdftoppm adds no page number, so the picture is exactly this name plus
        // ".png".
        const QString stamm = ordner.filePath(QStringLiteral("rand-%1").arg(ausrichtung));
        ASSERT_TRUE(fuehreAus(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-gray"),
                               QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-singlefile")},
                              pdf, stamm)
                        .beendet);
        const QImage seite(stamm + QStringLiteral(".png"));
        ASSERT_FALSE(seite.isNull()) << ausrichtung;
        // 5 mm at 100 dpi are 19.7 pixels; the first 19 of every edge stay white, and there is
        // ink just inside them.
        const int rand = 19;
        int innen = 0;
        for (int y = 0; y < seite.height(); ++y) {
            for (int x = 0; x < seite.width(); ++x) {
                const bool amRand =
                    x < rand || y < rand || x >= seite.width() - rand || y >= seite.height() - rand;
                // Darker than 200 of 255 counts as ink; paler grey from smoothed glyph edges does
                // not.
                const bool tinte = qGray(seite.pixel(x, y)) < 200;
                if (amRand && tinte)
                    FAIL() << ausrichtung << ": ink at " << x << "," << y << " of " << seite.width()
                           << "x" << seite.height();
                // Counts ink in the six pixels next to the left and top border, 19 to 24. The
                // margin of 15 points is 20.8 pixels at 100 dpi, so content that starts at the
                // margin falls into this band. Without the count a blank page would pass.
                innen += !amRand && tinte && (y < rand + 6 || x < rand + 6);
            }
        }
        EXPECT_GT(innen, 0) << ausrichtung << ": the content starts right inside the margin";
    }
}

// Without a printer the job goes to a PDF in the documents folder.
class OhneDrucker : public PdfDruck {
protected:
    // A skip in SetUp also keeps the test body from running, so dokumente may stay null in that
    // case.
    void SetUp() override {
        PdfDruck::SetUp();
        if (!QPrinterInfo::availablePrinters().isEmpty())
            GTEST_SKIP() << "a printer is installed: the job goes there, not into a PDF";
        dokumente = std::make_unique<Dokumentordner>();
    }

    std::unique_ptr<Dokumentordner> dokumente;
};

TEST_F(OhneDrucker, schreibtPdfUndNenntDieDatei) {
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    // Drops sounds from the set-up, since the check below expects exactly one.
    toene.leeren();
    drucke();
    const QString erste = dokumente->pfad() + QLatin1Char('/') + euroPdfName();
    ASSERT_TRUE(QFileInfo::exists(erste));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].art, meldung::Art::Information);
    EXPECT_EQ(antworten.aufrufe()[0].text,
              QStringLiteral("Es ist kein Drucker eingerichtet.\rDer Ausdruck wurde als "
                             "PDF-Datei gespeichert:\r") +
                  QDir::toNativeSeparators(erste));
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(alsText(erste).contains(QStringLiteral("Seite 1 von 2")));

    // A second job leaves the first file as it is.
    const auto groesse = QFileInfo(erste).size();
    drucke();
    const QString zweite =
        dokumente->pfad() + QLatin1Char('/') + euroPdfName(QStringLiteral(" (2)"));
    EXPECT_TRUE(QFileInfo::exists(zweite));
    EXPECT_EQ(QFileInfo(erste).size(), groesse);
    // The record of messages runs on over both jobs, so the second one is at index 1.
    ASSERT_EQ(antworten.aufrufe().size(), 2u);
    EXPECT_TRUE(antworten.aufrufe()[1].text.endsWith(QDir::toNativeSeparators(zweite)));
}

} // namespace
