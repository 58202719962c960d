/*
 * Drives the print options form with simulated clicks and keys and checks what it shows and what
 * it sends to a recording printer. A test fills the list with fuelle() where it needs rows, opens
 * the form with oeffne() and then reads labels, buttons and layout(). The form takes its printer
 * from a source that leaves the latest recording in drucker, where the tests look up pages, texts
 * and orientation. Changes to page size, focus or exchange rate are made before oeffne(), and a
 * Testantworten object must exist before the click whose message it answers.
 */
#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "core/print/druckaufnahme.h"
#include "core/sitzung/sitzung.h"
#include "euro_druckoptionen.h"
#include "gui/dialog/meldung.h"
#include "gui/print/form4.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "gui/ui/updown.h"
#include "support/druckbeispiel.h"
#include "support/fenstertest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <memory>

using fenstertest::kind;
using Art = Druckaufnahme::Art;

namespace {

// The page information for the 2400 by 3400 page, upright, at font size 10: 2 columns of 60 lines
// make 120 records. A sentence about the list follows it only when the current list is chosen.
const QString Kopf =
    QStringLiteral("Pro Seite können   2 Spalten mit je  60 Zeilen angezeigt werden.\n"
                   "Das bedeuted, daß auf jede Seite 120 Datensätze angezeigt werden können\n\n");

// The print options over the euro sheet's lists, printing on recording printers of the
// worked example's metrics.
class Druckoptionen : public EuroDruckoptionen {
protected:
    Druckoptionen() : EuroDruckoptionen(0) {}

    void SetUp() override {
        EuroDruckoptionen::SetUp();
        // Each request makes a new recording and drops the fixture's hold on the previous one, so
        // drucker is null until the form first asks. The page size is read at that moment, so a
        // test has to change seite before oeffne().
        form4->setzeDruckerquelle([this] {
            drucker = std::make_shared<Druckaufnahme>(seite.width(), seite.height());
            return drucker;
        });
    }

    RadioGruppe* rg1() { return kind<RadioGruppe>(form4.get(), "RG1"); }
    RadioGruppe* rg2() { return kind<RadioGruppe>(form4.get(), "RG2"); }
    QComboBox* cb1() { return kind<QComboBox>(form4.get(), "CB1"); }
    RadioKnopf* rb(const char* name) { return kind<RadioKnopf>(form4.get(), name); }
    UpDown* upDown1() { return kind<UpDown>(form4.get(), "UpDown1"); }
    QString label(const char* name) { return kind<QLabel>(form4.get(), name)->text(); }
    QAbstractButton* knopf(const char* name) { return kind<QAbstractButton>(form4.get(), name); }
    // Counts how often the orientation was set on the latest printer; an unchanged count shows
    // that a click did not set it again.
    int ausrichtungen() { return static_cast<int>(drucker->nur(Art::Ausrichtung).size()); }

    QSize seite{2400, 3400};
    std::shared_ptr<Druckaufnahme> drucker;
};

// A number of list lines and the state expected at opening. In rg1, 0 stands for the current list
// and 1 for the norm list, whose length is set in pages.
struct StartFall {
    const char* name;
    int zeilen;
    bool rg1Frei;
    int rg1;
    const char* schluss; // end of the page information
};
class Voreinstellung : public Druckoptionen, public ::testing::WithParamInterface<StartFall> {};

TEST_P(Voreinstellung, folgtDerListe) {
    const StartFall& f = GetParam();
    fuelle(f.zeilen);
    oeffne();
    EXPECT_EQ(form4->windowTitle(), "Daten ausdrucken");
    EXPECT_EQ(form4->size(), QSize(524, 385)); // grown by a row for the three output buttons
    EXPECT_EQ(rg1()->isEnabled(), f.rg1Frei);
    EXPECT_EQ(rg1()->index(), f.rg1);
    EXPECT_EQ(rg2()->index(), 0);
    EXPECT_EQ(rg2()->eintrag(0)->text(), "... nach €uro");
    EXPECT_EQ(rg2()->eintrag(1)->text(), "... nach Deutsche Mark");
    EXPECT_EQ(cb1()->currentText(), "10");
    EXPECT_TRUE(rb("RB1")->isChecked());
    EXPECT_EQ(upDown1()->position(), 1);
    // The page count belongs to the norm list alone, so its box and buttons are enabled only with
    // index 1.
    EXPECT_EQ(kind<QGroupBox>(form4.get(), "GB3")->isEnabled(), f.rg1 == 1);
    EXPECT_EQ(upDown1()->isEnabled(), f.rg1 == 1);
    EXPECT_EQ(label("Label2"), " 1 =>   120 Datensätze");
    EXPECT_EQ(label("Label3"), Kopf + QString::fromUtf8(f.schluss));
    EXPECT_EQ(farben::hintergrund(kind<QLabel>(form4.get(), "Label2")),
              farben::alsQColor(Farbe(farbcode::Fensterhintergrund)));
    // With the focus here, Return starts the print without a further step.
    EXPECT_EQ(form4->focusWidget(), knopf("Button1"));
    EXPECT_FALSE(kind<QProgressBar>(form4.get(), "Prozent1")->isVisible());
    // The norm list counts pages times records per page, 1 x 120 at opening; the current list
    // counts its own lines, for example 10.
    EXPECT_EQ(form4->layout().SatzAnzahl, f.rg1 == 1 ? 120 : f.zeilen);
    EXPECT_EQ(form4->layout().SeitenAnzahl, 1);
}

// Nine and ten lines stand on either side of the limit at which the current list is preselected.
// An empty list leaves no choice, so there the group is disabled.
INSTANTIATE_TEST_SUITE_P(
    Listen, Voreinstellung,
    ::testing::Values(StartFall{"leer", 0, false, 1, ""}, StartFall{"eineZeile", 1, true, 1, ""},
                      StartFall{"neunZeilen", 9, true, 1, ""},
                      StartFall{"zehnZeilen", 10, true, 0,
                                "Die 10 Datensätze der Liste werden auf 1 Seite verteilt."}),
    [](const auto& info) { return std::string(info.param.name); });

// A single line preselects the norm list, so the current list has to be clicked first. The
// sentence then changes to the singular, while "1 Seite" stays.
TEST_F(Druckoptionen, aktuelleListeMitEinerZeile) {
    fuelle(1);
    oeffne();
    QTest::mouseClick(rg1()->eintrag(0), Qt::LeftButton);
    EXPECT_EQ(label("Label3"), Kopf + "Der 1 Datensatz der Liste wird auf 1 Seite verteilt.");
    EXPECT_FALSE(upDown1()->isEnabled());
}

// The focus value at the second opening, the sorting chosen before it and the sorting expected
// after it.
struct FokusFall {
    const char* name;
    std::int32_t fokus;
    int vorher;
    int rg2;
};
class Sortierung : public Druckoptionen, public ::testing::WithParamInterface<FokusFall> {};

TEST_P(Sortierung, folgtDemFokusDesBlatts) {
    sitzung.Fokus2 = fokus2::FeldEinheit2;
    oeffne();
    // In the four cases where the focus decides, the earlier choice is the opposite of the
    // expected one, so a form that ignored the focus would fail. With focus 0 the earlier choice
    // has to survive.
    rg2()->setzeIndex(GetParam().vorher);
    // The focus is looked at when the form opens, hence the closing and reopening around the new
    // value.
    form4->close();
    sitzung.Fokus2 = GetParam().fokus;
    oeffne();
    EXPECT_EQ(rg2()->index(), GetParam().rg2);
}

INSTANTIATE_TEST_SUITE_P(Fokus, Sortierung,
                         ::testing::Values(FokusFall{"edit1", 1, 1, 0}, FokusFall{"edit2", 2, 0, 1},
                                           FokusFall{"liste1", 3, 1, 0},
                                           FokusFall{"liste2", 4, 0, 1},
                                           FokusFall{"sonstigerBleibt", 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Druckoptionen, jedeAenderungRechnetNeu) {
    fuelle(250);
    oeffne();
    // 250 records at 120 a page fill two pages and leave 10 for a third.
    EXPECT_EQ(label("Label3"), Kopf + "Die 250 Datensätze der Liste werden auf 3 Seiten verteilt.");

    QTest::mouseClick(rg1()->eintrag(1), Qt::LeftButton);
    EXPECT_EQ(label("Label3"), Kopf);
    QTest::mouseClick(upDown1()->hoch(), Qt::LeftButton);
    EXPECT_EQ(upDown1()->position(), 2);
    // Two pages of the norm list: 2 x 120 = 240.
    EXPECT_EQ(label("Label2"), " 2 =>   240 Datensätze");
    EXPECT_EQ(form4->layout().SeitenAnzahl, 2);
    EXPECT_EQ(form4->layout().SatzAnzahl, 240);

    // Lying, the page holds 3 columns of 39 lines, which is 117 records, so the two pages chosen
    // before now give 234. The page count itself survives the change.
    QTest::mouseClick(rb("RB2"), Qt::LeftButton);
    EXPECT_TRUE(drucker->nur(Art::Ausrichtung).back().x == 1);
    EXPECT_EQ(label("Label3"),
              "Pro Seite können   3 Spalten mit je  39 Zeilen angezeigt werden.\n"
              "Das bedeuted, daß auf jede Seite 117 Datensätze angezeigt werden können\n\n");
    EXPECT_EQ(label("Label2"), " 2 =>   234 Datensätze");

    // The key reaches the box only with the focus on it. One step up from "10" is "9", and both
    // the printer's font and the line height must follow.
    cb1()->setFocus();
    QTest::keyClick(cb1(), Qt::Key_Up);
    EXPECT_EQ(cb1()->currentText(), "9");
    EXPECT_EQ(drucker->schriftgroesse(), 9);
    EXPECT_EQ(form4->layout().ZeilenHoehe, 42);

    // The sorting is read only when printing.
    const int vorher = ausrichtungen();
    QTest::mouseClick(rg2()->eintrag(1), Qt::LeftButton);
    EXPECT_EQ(rg2()->index(), 1);
    EXPECT_EQ(ausrichtungen(), vorher);
}

TEST_F(Druckoptionen, tabUndUmschaltTabFolgenDerTabelle) {
    fuelle(3); // few lines: the norm list is chosen and its page count can be set
    oeffne();
    ASSERT_EQ(form4->focusWidget(), knopf("Button1"));
    // Of a radio group and of the two orientations, Tab lands on the checked item.
    const QStringList vor = {"ButtonDrucker", "ButtonVorschau", "ButtonPdf", "Button2",
                             "RG1_1",         "RG2_0",          "CB1",       "UpDown1",
                             "RB1",           "Button1"};
    EXPECT_EQ(fenstertest::tabFolge(form4.get(), 10), vor);
    // Backwards the walk starts at the stop before Button1, so the reversed list skips its first
    // entry, Button1, which is then appended as the last stop of the circle.
    QStringList zurueck(vor.rbegin() + 1, vor.rend());
    zurueck << "Button1";
    EXPECT_EQ(fenstertest::tabFolge(form4.get(), 10, true), zurueck);
}

TEST_F(Druckoptionen, seitenzahlBleibtZwischenEinsUndZehn) {
    oeffne();
    // Twelve clicks from 1 would lead to 13, so the last ones must be swallowed at 10; on the way
    // back the same happens at 1.
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(upDown1()->hoch(), Qt::LeftButton);
    EXPECT_EQ(upDown1()->position(), 10);
    // 10 x 120 = 1200, shown with a thousands dot and with the page number filling both places.
    EXPECT_EQ(label("Label2"), "10 => 1.200 Datensätze");
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(upDown1()->runter(), Qt::LeftButton);
    EXPECT_EQ(upDown1()->position(), 1);
    EXPECT_EQ(label("Label2"), " 1 =>   120 Datensätze");
}

TEST_F(Druckoptionen, jedesOeffnenBeginntVonVorn) {
    fuelle(20);
    oeffne();
    QTest::mouseClick(upDown1()->hoch(), Qt::LeftButton);
    QTest::mouseClick(rb("RB2"), Qt::LeftButton);
    cb1()->setFocus();
    QTest::keyClick(cb1(), Qt::Key_Down);
    form4->close();
    oeffne();
    EXPECT_EQ(upDown1()->position(), 1);
    EXPECT_TRUE(rb("RB1")->isChecked());
    // Index 3 is the entry "10" preset at opening; the key press had moved away from it.
    EXPECT_EQ(cb1()->currentIndex(), 3);
    // The width is that of the upright page again, so the lying orientation has not carried over
    // to the printer.
    EXPECT_EQ(drucker->seitenBreite(), 2400);
    EXPECT_EQ(label("Label3"), Kopf + "Die 20 Datensätze der Liste werden auf 1 Seite verteilt.");
}

TEST_F(Druckoptionen, papierbildZeigtDieAusrichtung) {
    oeffne();
    auto* bild = kind<QLabel>(form4.get(), "Image1");
    // The bare background is taken from the form's own palette, so the comparison holds under
    // whatever palette the test runs with.
    const QColor flaeche = farben::alsQColor(Farbe(farbcode::Schaltflaeche), form4->palette());
    QImage hoch = bild->pixmap().toImage();
    ASSERT_EQ(hoch.size(), QSize(46, 46));
    // The points are chosen so that each orientation draws where the other leaves the button face:
    // x = 10 at height 30 belongs to the upright sheet only.
    EXPECT_NE(hoch.pixelColor(10, 30), flaeche); // left edge of the upright sheet
    EXPECT_EQ(hoch.pixelColor(3, 30), flaeche);
    QTest::mouseClick(rb("RB2"), Qt::LeftButton);
    QImage quer = bild->pixmap().toImage();
    EXPECT_NE(quer.pixelColor(3, 35), flaeche); // bottom edge of the lying sheet
    EXPECT_EQ(quer.pixelColor(10, 30), flaeche);
}

// In a dark desktop palette the sheet and its letter stay visible on the dark button face.
TEST_F(Druckoptionen, papierbildBleibtImDunklenSchemaSichtbar) {
    // Window and button share the grey 0x35, which has a lightness of 53, so a sheet drawn in a
    // fixed dark colour would vanish.
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dunkel.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dunkel.setColor(QPalette::WindowText, Qt::white);
    dunkel.setColor(QPalette::ButtonText, Qt::white);
    dunkel.setColor(QPalette::Text, Qt::white);
    dunkel.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    form4->setPalette(dunkel);
    oeffne();
    auto* bild = kind<QLabel>(form4.get(), "Image1");
    for (const char* knopf : {"RB1", "RB2"}) {
        QTest::mouseClick(rb(knopf), Qt::LeftButton);
        const QImage b = bild->pixmap().toImage();
        // The corner pixel lies outside the sheet and serves as reference. With a lightness of 53
        // there, the edge has to be brighter than 173.
        const int grund = b.pixelColor(1, 1).lightness();
        EXPECT_LT(grund, 100) << knopf; // the dark button face
        const QPoint kante = QString(knopf) == "RB1" ? QPoint(10, 30) : QPoint(20, 35);
        EXPECT_GT(b.pixelColor(kante).lightness() - grund, 120) << knopf;
        // Counts nearly black pixels in a field of 12 by 15 around the letter. The limit of 30
        // lies below the grey of the background, so bare button face does not count.
        int dunkleBuchstabenpunkte = 0;
        for (int y = 15; y < 30; ++y)
            for (int x = 18; x < 30; ++x)
                dunkleBuchstabenpunkte += b.pixelColor(x, y).lightness() < 30;
        EXPECT_GT(dunkleBuchstabenpunkte, 10) << knopf; // the black "A" on its white ground
    }
}

TEST_F(Druckoptionen, aktuelleListeDrucktUndSchliesst) {
    fuelle(250);
    oeffne();
    // Would answer a message with Ok; the empty list of calls below shows that a print without
    // shortening asks nothing.
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::keyClick(form4.get(), Qt::Key_Return);
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_EQ(drucker->seiten(), 3);
    EXPECT_EQ(drucker->nur(Art::Titel).at(0).text, "Wandlex '€uro => Deutsche Mark'");
    EXPECT_EQ(drucker->nur(Art::Ende).size(), 1u);
    EXPECT_FALSE(kind<QProgressBar>(form4.get(), "Prozent1")->isVisible());
    // The bar runs in records, not pages: it ends at 250 of 250 and is hidden again, yet keeps its
    // values.
    EXPECT_EQ(kind<QProgressBar>(form4.get(), "Prozent1")->maximum(), 250);
    EXPECT_EQ(kind<QProgressBar>(form4.get(), "Prozent1")->value(), 250);
}

TEST_F(Druckoptionen, nachEinheit2DrucktDieZweiteListeLinks) {
    fuelle(12);
    // Focus in the second list preselects sorting by the second unit, so this test needs no click
    // on rg2.
    sitzung.Fokus2 = fokus2::ListeEinheit2;
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    const auto texte = drucker->nur(Art::Text);
    EXPECT_NE(std::find_if(texte.begin(), texte.end(),
                           [](const auto& b) { return b.text == "1 DM = 0,511292 €UR"; }),
              texte.end());
    // Takes the first text at height 497, the left column of the first record. With the second
    // list on the left it must be 1.95583, the marks for one euro, in a field of 17 characters
    // with 2 decimals.
    const auto erste =
        std::find_if(texte.begin(), texte.end(), [](const auto& b) { return b.y == 497; });
    ASSERT_NE(erste, texte.end());
    EXPECT_EQ(erste->text, zahlformat::fest(1.95583L, 17, 2));
}

// Ten pages of the norm list, 1200 records, of which only some fit the field of 17 characters. At
// a rate of 1000000 with 7 decimals, record 999 gives 9 digits, a comma and 7 decimals, exactly
// 17; record 1000 needs 18.
class Kuerzung : public Druckoptionen {
protected:
    void SetUp() override {
        Druckoptionen::SetUp();
        sitzung.Typ = 13;
        sitzung.Datenblatt.Kurs = 1000000.0L;
        sitzung.Nachkomma = 7;
        oeffne();
        // The form opens at one page, so nine clicks lead to ten.
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(upDown1()->hoch(), Qt::LeftButton);
    }
    // The 999 records need 9 pages: eight full ones hold 960, and 39 remain. The message breaks
    // its lines with \r, so the comparison has to contain it too.
    const std::string frage =
        "Auf Grund der momentanen Einstellungen (7 Nachkommastellen) können nur 999 der 1200 "
        "Datensätze ausgegeben werden.\rDie anderen Zahlen sind für die Ausgabe (max. 17 "
        "Zeichen) zu lang.\r\rDrücken Sie auf 'Ok', um die 999 Datensätze auf 9 Seiten "
        "auszudrucken.\rOder beenden Sie den Ausdruck mit 'Abbruch'.";
};

TEST_F(Kuerzung, abbruchDrucktNichtsUndBleibtOffen) {
    meldung::Testantworten antworten(meldung::Antwort::Abbruch);
    // Drops the sounds made so far, so that only the one of the question is compared.
    toene.leeren();
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].art, meldung::Art::InformationAbbruch);
    EXPECT_EQ(antworten.aufrufe()[0].text.toStdString(), frage);
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Frage});
    EXPECT_TRUE(form4->isVisible());
    EXPECT_TRUE(drucker->nur(Art::Beginn).empty());
    // Refusing must leave the layout at its full length; the shortening to 999 applies only after
    // Ok.
    EXPECT_EQ(form4->layout().SatzAnzahl, 1200);
}

TEST_F(Kuerzung, okDrucktDiePassendenSaetze) {
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_FALSE(form4->isVisible());
    EXPECT_EQ(drucker->seiten(), 9);
    EXPECT_EQ(form4->layout().SatzAnzahl, 999);
    // The footer on the last page has to count the shortened print, 9 pages and not the 10 that
    // were set.
    const auto letzte = drucker->seite(9);
    EXPECT_NE(std::find_if(letzte.begin(), letzte.end(),
                           [](const auto& b) { return b.text == "Seite 9 von 9"; }),
              letzte.end());
    const auto texte = drucker->nur(Art::Text);
    // Both numbers are padded to 17 characters. 999 must appear exactly once and 1000 not at all,
    // which pins the cut to the record.
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const auto& b) { return b.text == "              999"; }),
              1);
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const auto& b) { return b.text == "             1000"; }),
              0);
}

TEST_F(Druckoptionen, ohneEinzigenPassendenSatzKeinLeererDruck) {
    sitzung.Typ = 13;
    // Already the first record is too long: 13 digits, a comma and 7 decimals make 21 characters.
    // With nothing left to print there is no question to put, so the message is a plain
    // information and the form stays open.
    sitzung.Datenblatt.Kurs = 1.0e12L;
    sitzung.Nachkomma = 7;
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    toene.leeren();
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].art, meldung::Art::Information);
    EXPECT_TRUE(antworten.aufrufe()[0].text.contains("kann kein Datensatz ausgegeben werden"));
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});
    EXPECT_TRUE(drucker->nur(Art::Beginn).empty());
    EXPECT_TRUE(form4->isVisible());
}

TEST_F(Druckoptionen, seiteOhnePlatzZeigtNullUndDrucktNicht) {
    // Set before oeffne(), because the printer source reads it on request. The height of 500 has
    // no room for a single line, so the page count must come out as 0 instead of dividing by zero
    // lines.
    seite = QSize(2400, 500);
    fuelle(12);
    oeffne();
    EXPECT_EQ(label("Label3"),
              "Pro Seite können   2 Spalten mit je   0 Zeilen angezeigt werden.\n"
              "Das bedeuted, daß auf jede Seite  0 Datensätze angezeigt werden können\n\n"
              "Die 12 Datensätze der Liste werden auf 0 Seiten verteilt.");
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    toene.leeren();
    QTest::keyClick(form4.get(), Qt::Key_Return);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    // Here the font size is the obstacle, not the length of the numbers, so the text differs from
    // the one for records that are too long.
    EXPECT_EQ(antworten.aufrufe()[0].text,
              "Bei dieser Schrifthöhe passt kein Datensatz auf eine Seite.\r"
              "Bitte wählen Sie eine kleinere Schrifthöhe.");
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});
    EXPECT_TRUE(drucker->nur(Art::Beginn).empty());
    EXPECT_TRUE(form4->isVisible());
}

// Button2 and Escape are two ways out of the form, and each is tried on a fresh opening.
TEST_F(Druckoptionen, abbruchUndEscapeSchliessenOhneDruck) {
    oeffne();
    QTest::mouseClick(knopf("Button2"), Qt::LeftButton);
    EXPECT_FALSE(form4->isVisible());
    oeffne();
    QTest::keyClick(form4.get(), Qt::Key_Escape);
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(drucker->nur(Art::Beginn).empty());
}

TEST_F(Druckoptionen, druckerDerNichtBeginntMeldetEsUndBleibtOffen) {
    oeffne();
    // Possible only after oeffne(), when the form has asked for its printer. The refusal takes
    // effect because the print runs on that same object.
    drucker->laesstBeginnen = false;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].text, "Der Ausdruck konnte nicht begonnen werden.");
    EXPECT_TRUE(form4->isVisible());
    // A start that fails must not leave the progress bar showing in the form that stays open.
    EXPECT_FALSE(kind<QProgressBar>(form4.get(), "Prozent1")->isVisible());
}

} // namespace
