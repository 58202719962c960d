/*
 * Drives the conversion sheet form2 the way a user would and compares its titles, labels, fields,
 * lists and focus with fixed texts. A test opens the sheet with a type number through oeffne,
 * enters amounts with rechne(unit, text) or picks rows with klickeZeile, then checks the window
 * and the program state s. The two lists are parallel: one record is one row at the same index in
 * both, ordered by value. Where a step brings up a modal dialog, its answer has to be arranged
 * first, since opening the sheet or clicking the button does not return until the dialog is gone.
 * Parameterised suites run one course of steps over tables of cases.
 */
#include "blatttest.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "core/sheet/umrechnung.h"
#include "gui/app/form1.h"
#include "gui/ui/radio.h"

#include <QClipboard>
#include <QGroupBox>
#include <QProgressBar>
#include <QTimer>
#include <map>

namespace {

// The note Label5 carries on a sheet with two decimals. Refusals use the same label, so finding
// this text again also proves that an error message was cleared.
const char* Rundung2 = "Durch das Anzeigen von maximal 2 Nachkommastellen kann es zu "
                       "Rundungsfehlern in der Anzeige kommen.";

TEST_F(Blatt, euroOeffnetMitStartsatz) {
    oeffne(11);
    EXPECT_EQ(form2.windowTitle(), "'DM <-> €uro' Wandlex");
    EXPECT_EQ(form2.size(), QSize(399, 481));
    // The sheet starts with one record, one unit of the first kind: 1 x 1,95583 is shown as 1,96
    // with two decimals. The rate lines keep more digits, 1 / 1,95583 = 0,511292.
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,00")});
    EXPECT_EQ(zeilen(2), QStringList{zeile("1,96")});
    EXPECT_EQ(liste(1)->auswahl(), 0);
    EXPECT_EQ(liste(2)->auswahl(), 0);
    EXPECT_EQ(edit(1)->text(), zeile("1,00"));
    EXPECT_EQ(edit(2)->text(), zeile("1,96"));
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_EQ(edit(1)->selectedText(), zeile("1,00"));
    EXPECT_EQ(label("Label1"), "1 €uro = 1,95583 Deutsche Mark");
    EXPECT_EQ(label("Label2"), "1 Deutsche Mark = 0,511292 €uro");
    EXPECT_EQ(label("Label3"), "Betrag in €uro");
    EXPECT_EQ(label("Label4"), "Betrag in Deutsche Mark");
    EXPECT_EQ(label("Label5"), Rundung2);
    EXPECT_FALSE(label5Rot());
    EXPECT_EQ(label("Label6"), "Betrag in ");
    EXPECT_EQ(label("Label7"), "€UR");
    EXPECT_EQ(label("Label8"), "DM");
    EXPECT_EQ(knopf("Button4")->text(), "€UR-&Normliste erstellen");
    EXPECT_FALSE(knopf("Button6")->isVisible());
    EXPECT_FALSE(w("GroupBox1")->isVisible());
    EXPECT_FALSE(w("Prozent1")->isVisible());
    EXPECT_TRUE(knopf("Button5")->isEnabled());
    EXPECT_TRUE(w<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(s.KursAenderbar);
}

// One sheet with a fixed rate. name becomes part of the test name, so it must be unique and hold
// only letters and digits; zeile1 and zeile2 are the start record without the layout that zeile()
// adds.
struct KatalogFall {
    const char* name;
    std::uint8_t typ;
    const char* titel;
    const char* zeile1;
    const char* zeile2;
    const char* kurs1;
    const char* label3;
    const char* fokus;
};

class Katalogblatt : public Blatt, public ::testing::WithParamInterface<KatalogFall> {};

TEST_P(Katalogblatt, oeffnetMitTitelKurszeilenUndStartsatz) {
    const KatalogFall& f = GetParam();
    oeffne(f.typ);
    EXPECT_EQ(form2.windowTitle(), QString::fromUtf8(f.titel));
    EXPECT_EQ(zeilen(1), QStringList{zeile(f.zeile1)});
    EXPECT_EQ(zeilen(2), QStringList{zeile(f.zeile2)});
    EXPECT_EQ(label("Label1"), QString::fromUtf8(f.kurs1));
    EXPECT_EQ(label("Label3"), QString::fromUtf8(f.label3));
    // The starting field differs by sheet: Edit1 for euro, m/s, PS and register tons, Edit2 for
    // the others in the table. A change to the preset focus shows up here.
    EXPECT_EQ(fokus()->objectName(), f.fokus);
    EXPECT_FALSE(knopf("Button6")->isVisible());
}

// The number of decimals belongs to the sheet and can be read from the start record: nautical
// miles show three (1,852), knots four (1,8520) for the same factor. Titles are compared exactly,
// so the three blanks at the end of the mph title count.
INSTANTIATE_TEST_SUITE_P(
    Festkurse, Katalogblatt,
    ::testing::Values(
        KatalogFall{"euro", 11, "'DM <-> €uro' Wandlex", "1,00", "1,96",
                    "1 €uro = 1,95583 Deutsche Mark", "Betrag in €uro", "Edit1"},
        KatalogFall{"seemeilen", 21, "'KM <-> Seemeilen' Wandlex", "1,000", "1,852",
                    "1 Seemeilen = 1,852 Kilometer", "Entfernung in Seemeilen", "Edit2"},
        KatalogFall{"landmeilen", 22, "'KM <-> US-Landmeilen' Wandlex", "1,0000", "1,6093",
                    "1 US-Landmeile = 1,6093 Kilometer", "Entfernung in US-Landmeile", "Edit2"},
        KatalogFall{"zoll", 23, "'cm <-> Zoll' Wandlex", "1,00", "2,54", "1 Zoll = 2,54 Zentimeter",
                    "Länge in Zoll", "Edit2"},
        KatalogFall{"meterProSekunde", 31, "'km/h <-> m/s' Wandlex", "1,0000", "3,6000",
                    "1 Meter pro Sekunde = 3,6 Kilometer pro Stunde",
                    "Geschwindigkeit in Meter pro Sekunde", "Edit1"},
        KatalogFall{"knoten", 32, "'km/h <-> Knoten' Wandlex", "1,0000", "1,8520",
                    "1 Seemeilen pro Stunde = 1,852 Kilometer pro Stunde",
                    "Geschwindigkeit in Seemeilen pro Stunde", "Edit2"},
        KatalogFall{"mph", 33, "'km/h <-> mph' Wandlex   ", "1,0000", "1,6093",
                    "1 Miles per hour = 1,6093 Kilometer pro Stunde",
                    "Geschwindigkeit in Miles per hour", "Edit2"},
        KatalogFall{"ps", 51, "'KW <-> PS' Wandlex", "1,00", "1,36",
                    "1 KiloWatt = 1,36 Pferdestärken", "Leistung in KiloWatt", "Edit1"},
        KatalogFall{"registertonnen", 52, "'RT <-> m³' Wandlex", "1,0000", "2,8316",
                    "1 Registertonnen = 2,8316 Kubikmeter", "Raummaß in Registertonnen", "Edit1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Blatt, zollHatDasZollzeichenAlsKurzzeichen) {
    oeffne(23);
    EXPECT_EQ(label("Label7"), "\"");
    EXPECT_EQ(knopf("Button4")->text(), "cm-&Normliste erstellen");
}

// Follows the lists through four computations, so each step builds on the records the earlier ones
// left. 100 x 1,95583 = 195,583 is shown as 195,58.
TEST_F(Blatt, berechnenFuegtEinUndWaehltAus) {
    oeffne(11);
    rechne(1, "100");
    EXPECT_EQ(zeilen(1), (QStringList{zeile("1,00"), zeile("100,00")}));
    EXPECT_EQ(zeilen(2), (QStringList{zeile("1,96"), zeile("195,58")}));
    EXPECT_EQ(liste(1)->auswahl(), 1);
    EXPECT_EQ(liste(2)->auswahl(), 1);
    EXPECT_EQ(edit(2)->text(), zeile("195,58"));
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_EQ(edit(1)->selectedText(), zeile("100,00"));

    rechne(1, "100"); // present already: selected, not added
    EXPECT_EQ(liste(1)->anzahl(), 2);
    EXPECT_EQ(liste(1)->auswahl(), 1);

    // 1,50 DM / 1,95583 = 0,7669, shown as 0,77. That is smaller than the start record, so the new
    // pair goes to the front and the selection to row 0, not to the end of the lists.
    rechne(2, "1.5"); // from unit 2, point as decimal mark
    EXPECT_EQ(zeilen(1), (QStringList{zeile("0,77"), zeile("1,00"), zeile("100,00")}));
    EXPECT_EQ(zeilen(2), (QStringList{zeile("1,50"), zeile("1,96"), zeile("195,58")}));
    EXPECT_EQ(liste(2)->auswahl(), 0);
    EXPECT_EQ(fokus(), edit(2));
    EXPECT_EQ(s.Fokus2, 2);
    // The unit last computed from becomes the unit of the norm list, so the button caption and the
    // radio button follow it.
    EXPECT_EQ(knopf("Button4")->text(), "DM-&Normliste erstellen");
    EXPECT_TRUE(w<QRadioButton>("RadioButton2")->isChecked());

    // The semicolon is the third decimal mark besides comma and point: 1,5 x 1,95583 = 2,9337,
    // shown as 2,93.
    rechne(1, "1;5");
    EXPECT_EQ(edit(2)->text(), zeile("2,93"));
}

TEST_F(Blatt, grenzenNachNachkommastellen) {
    // The limit follows from the 17 characters of a line: 17 less the comma and three decimals
    // leaves 13. The two-decimal euro sheet allows 14 by the same sum.
    oeffne(21); // three decimals: 13 integer places
    rechne(2, "1234567890123");
    EXPECT_FALSE(label5Rot());
    rechne(2, "12345678901234");
    EXPECT_TRUE(label5Rot());
    EXPECT_EQ(label("Label5"), "Bitte geben Sie maximal nur 13 Vorkommastellen ein.");
    rechne(2, "1,2345");
    EXPECT_EQ(label("Label5"), "Die Zahl darf maximal nur 3 Nachkommastellen haben.");
}

// eingabe is typed as it stands, and meldung is the exact text expected in Label5 on the euro
// sheet, with its limits of 14 integer places and 2 decimals.
struct FehlerFall {
    const char* name;
    const char* eingabe;
    const char* meldung;
};

class Eingabefehler : public Blatt, public ::testing::WithParamInterface<FehlerFall> {};

// A refused input shows its message in red and changes nothing else.
TEST_P(Eingabefehler, meldetUndAendertNichts) {
    const FehlerFall& f = GetParam();
    oeffne(11);
    // A second record makes the comparison tell: row 1 is selected and 195,58 stands in the other
    // field, so a fall back to the start record would be noticed.
    rechne(1, "100");
    const QStringList vorher1 = zeilen(1), vorher2 = zeilen(2);
    rechne(1, QString::fromUtf8(f.eingabe));
    EXPECT_TRUE(label5Rot());
    EXPECT_EQ(label("Label5"), QString::fromUtf8(f.meldung));
    EXPECT_EQ(zeilen(1), vorher1);
    EXPECT_EQ(zeilen(2), vorher2);
    EXPECT_EQ(liste(1)->auswahl(), 1);
    EXPECT_EQ(edit(2)->text(), zeile("195,58"));
    // The field keeps the refused input for correction, but holds at most 17 characters:
    // 123456789012345,678 has 19 and stays as 123456789012345,6.
    EXPECT_EQ(edit(1)->text(), QString::fromUtf8(f.eingabe).left(17));
    EXPECT_EQ(fokus(), edit(1));
    rechne(1, "2"); // the next good computation clears the message
    EXPECT_FALSE(label5Rot());
    EXPECT_EQ(label("Label5"), Rundung2);
}

// Inputs with two faults fix which message wins: -1,234 reports its decimals and not its sign, -x
// reports that it is no number. Empty input, blanks alone and blanks after the digits count as no
// number, and so do digits of another script.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, Eingabefehler,
    ::testing::Values(
        FehlerFall{"nachkomma", "1,234", "Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        FehlerFall{"negativ", "-5", "Es dürfen nur positive Zahlen eingegeben werden."},
        FehlerFall{"buchstabe", "12a", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"vorkomma", "123456789012345",
                   "Bitte geben Sie maximal nur 14 Vorkommastellen ein."},
        FehlerFall{"folgendeBlanks", "12  ", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"nurBlanks", "   ", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"leer", "", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"mehrereKommas", "1,2.3", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"kyrillisch", "пять", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"arabischeZiffern", "٣٤", "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        FehlerFall{"negativUndNachkomma", "-1,234",
                   "Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        FehlerFall{"vorkommaVorNachkomma", "123456789012345,678",
                   "Bitte geben Sie maximal nur 14 Vorkommastellen ein."},
        FehlerFall{"keineZahlVorNegativ", "-x",
                   "Die eingegebene Zeichenkette stellt keine Zahl dar."}),
    [](const auto& info) { return info.param.name; });

// A paste goes round the single key presses, so the length limit is checked for it separately. Of
// 5000 nines 17 remain, which is still more than 14 integer places, so Enter refuses them and the
// start record stays alone.
TEST_F(Blatt, langesEinfuegenWirdAufDieFeldlaengeGekappt) {
    oeffne(11);
    edit(1)->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QString(5000, u'9'));
    QTest::keyClick(edit(1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit(1)->text(), QString(17, u'9'));
    QTest::keyClick(edit(1), Qt::Key_Return);
    EXPECT_EQ(label("Label5"), "Bitte geben Sie maximal nur 14 Vorkommastellen ein.");
    EXPECT_EQ(liste(1)->anzahl(), 1);
}

// The input itself is allowed, with 14 integer places, but its result is too wide: 99999999999999
// x 1,95583 gives 195582999999998,04, which is 18 characters. Both fields then show the pair while
// neither list takes it, so the lists stay parallel.
TEST_F(Blatt, zuLangerWertWirdNichtEingefuegt) {
    oeffne(11);
    rechne(1, "99999999999999");
    EXPECT_TRUE(label5Rot());
    EXPECT_EQ(label("Label5"), "Die Zahlen können nicht in die unteren Listen eingefügt werden, "
                               "da eine Zahl mehr als 17 Stellen hat.");
    EXPECT_EQ(liste(1)->anzahl(), 1);
    EXPECT_EQ(edit(1)->text(), zeile("99999999999999,00"));
    EXPECT_EQ(edit(2)->text(), "195582999999998,04"); // the whole computed text
    rechne(1, "7");                                   // the field takes typing as before
    EXPECT_EQ(liste(1)->anzahl(), 2);
    edit(1)->setFocus(Qt::TabFocusReason);
    // Twenty digits are typed and 17 remain, so the limit for typing still holds after a field has
    // shown a longer computed text.
    QTest::keyClicks(edit(1), "12345678901234567890");
    EXPECT_EQ(edit(1)->text(), "12345678901234567");
}

TEST_F(Blatt, klickInListeZeigtDenSatz) {
    oeffne(11);
    for (const char* wert : {"2", "3", "4", "5", "6"})
        rechne(1, wert);
    // The lists now hold 1 to 6, so row 4 is the record of 5: 5 x 1,95583 = 9,779, shown as 9,78.
    // Clicking one list has to move the selection of the other along.
    klickeZeile(2, 4);
    EXPECT_EQ(liste(1)->auswahl(), 4);
    EXPECT_EQ(liste(2)->auswahl(), 4);
    EXPECT_EQ(edit(1)->text(), zeile("5,00"));
    EXPECT_EQ(edit(2)->text(), zeile("9,78"));
    EXPECT_EQ(fokus(), liste(2));
    // Fokus2 records the last input place: 1 and 2 are the fields of the two units, 3 and 4 their
    // lists. The norm list and the next computation take their unit from it.
    EXPECT_EQ(s.Fokus2, 4);
    EXPECT_EQ(knopf("Button4")->text(), "DM-&Normliste erstellen");

    // Enter with the list focused converts from the edit of that list's unit.
    QTest::keyClick(liste(2), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_EQ(s.Fokus2, 2);
    EXPECT_EQ(liste(1)->anzahl(), 6); // 9,78 DM gives 5,00 € again: the same record
    EXPECT_EQ(liste(1)->auswahl(), 4);
    EXPECT_EQ(fokus(), edit(2));

    QTest::keyClick(liste(1), Qt::Key_Down); // keyboard moves recall too
    fenstertest::verarbeite();
    EXPECT_EQ(s.Fokus2, 3);
    EXPECT_EQ(liste(2)->auswahl(), liste(1)->auswahl());
}

// The norm list replaces the records by the whole amounts 1 to 500 of the current unit. 1234 is
// entered first because it lies outside that range, so finding it afterwards would mean that the
// lists were not emptied.
TEST_F(Blatt, normlisteAufEinheit1) {
    oeffne(11);
    rechne(1, "1234");
    knopf("Button4")->click();
    fenstertest::verarbeite();
    ASSERT_EQ(liste(1)->anzahl(), 500);
    ASSERT_EQ(liste(2)->anzahl(), 500);
    EXPECT_EQ(liste(1)->zeile(0), zeile("1,00"));
    EXPECT_EQ(liste(2)->zeile(0), zeile("1,96"));
    EXPECT_EQ(liste(1)->zeile(499), zeile("500,00"));
    // 500 x 1,95583 = 977,915 lies exactly halfway and must go up to 977,92.
    EXPECT_EQ(liste(2)->zeile(499), zeile("977,92"));
    EXPECT_FALSE(zeilen(1).contains(zeile("1234,00"))); // earlier records are gone
    EXPECT_EQ(liste(1)->auswahl(), 0);
    EXPECT_EQ(liste(2)->auswahl(), 0);
    EXPECT_EQ(edit(1)->text(), zeile("1,00"));
    EXPECT_EQ(knopf("Button4")->text(), "€UR-&Normliste erstellen");
    EXPECT_FALSE(w("Prozent1")->isVisible());
    EXPECT_TRUE(knopf("Button2")->isEnabled());
    EXPECT_EQ(w<QProgressBar>("Prozent1")->maximum(), 500);
    // Reads each line back as a number. The whole amounts must match exactly; the converted ones
    // may be off by half of the last decimal, 0,005, and the little extra lets halfway cases such
    // as 977,915 against 977,92 pass.
    for (int i = 0; i < 500; ++i) {
        bool g = false;
        std::uint8_t z = 0, n = 0;
        const long double w1 = ZahlAusText(texte::utf8(liste(1)->zeile(i).trimmed()), g, z, n);
        ASSERT_EQ(w1, i + 1);
        const long double w2 = ZahlAusText(texte::utf8(liste(2)->zeile(i).trimmed()), g, z, n);
        ASSERT_NEAR(static_cast<double>(w2), static_cast<double>((i + 1) * 1.95583L), 0.0050001);
    }
}

// While the list fills, the gauge repaints once per percent, and nothing else of the lists.
TEST_F(Blatt, normlisteZeichnetNurDieProzentanzeige) {
    oeffne(11);
    // Counts paint events for each watched object. Returning false passes the event on, so the
    // widgets still paint as usual.
    struct Zaehler : QObject {
        std::map<QObject*, int> bilder;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++bilder[o];
            return false;
        }
    } zaehler;
    QWidget* prozent = w("Prozent1");
    prozent->installEventFilter(&zaehler);
    // The rows of a list are painted on its viewport, so the filter has to sit there; on the list
    // itself it would miss them.
    liste(1)->viewport()->installEventFilter(&zaehler);
    liste(2)->viewport()->installEventFilter(&zaehler);
    knopf("Button4")->click(); // runs to its end without the event loop
    // 500 records in 100 steps means one repaint after every five. The counts are read before
    // verarbeite(), which would let the pending paints of the lists through. An object that never
    // painted has no entry yet, and the map then yields 0.
    EXPECT_EQ(zaehler.bilder[prozent], 100);
    EXPECT_EQ(zaehler.bilder[liste(1)->viewport()], 0);
    EXPECT_EQ(zaehler.bilder[liste(2)->viewport()], 0);
    fenstertest::verarbeite();
    EXPECT_FALSE(prozent->isVisible());
}

// Entering the field of unit 2 is enough to build the norm list on that unit, without a
// computation first. The caption follows only once the list is built. 1 / 1,95583 gives 0,51 and
// 500 / 1,95583 gives 255,65.
TEST_F(Blatt, normlisteAufEinheit2NachEintrittInsFeld) {
    oeffne(11);
    edit(2)->setFocus(Qt::TabFocusReason); // caption still reads unit 1
    fenstertest::verarbeite();
    EXPECT_EQ(knopf("Button4")->text(), "€UR-&Normliste erstellen");
    QTest::mouseClick(knopf("Button4"), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_EQ(liste(2)->anzahl(), 500);
    EXPECT_EQ(liste(2)->zeile(0), zeile("1,00"));
    EXPECT_EQ(liste(1)->zeile(0), zeile("0,51"));
    EXPECT_EQ(liste(2)->zeile(499), zeile("500,00"));
    EXPECT_EQ(liste(1)->zeile(499), zeile("255,65"));
    EXPECT_EQ(knopf("Button4")->text(), "DM-&Normliste erstellen");
    EXPECT_TRUE(w<QRadioButton>("RadioButton2")->isChecked());
    // With rounding, unit 1 holds equal lines; both lists still read in order.
    QStringList sortiert2 = zeilen(2);
    // Sorting as text matches the order by value only because the lines are padded in front;
    // without the padding 10,00 would come before 2,00.
    std::sort(sortiert2.begin(), sortiert2.end());
    EXPECT_EQ(zeilen(2), sortiert2);
}

// A list as input: the norm list is built on its unit, whose radio button shows it then.
TEST_F(Blatt, normlisteNachKlickInDieListeStehtAufIhrerEinheit) {
    oeffne(11);
    rechne(1, "2");
    // The click leaves Fokus2 at 4 while the last computation came from unit 1, so the test can
    // tell which of the two the norm list follows.
    klickeZeile(2, 0);
    ASSERT_EQ(s.Fokus2, 4);
    knopf("Button4")->click();
    fenstertest::verarbeite();
    ASSERT_EQ(liste(2)->anzahl(), 500);
    EXPECT_EQ(liste(2)->zeile(0), zeile("1,00"));
    EXPECT_TRUE(w<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_FALSE(w<QRadioButton>("RadioButton1")->isChecked());
}

TEST_F(Blatt, normlisteMitZuLangenWertenLaesstSieAus) {
    // The six values are the name and short sign of the first unit, the same for the second, then
    // the rate and the number of decimals. They must be set before oeffne(13), which asks for the
    // rate.
    kursEingabe({"Tonne", "t", "Gramm", "g", "0,0000001", "7"});
    oeffne(13);
    // Compared without a tolerance: the typed text must become the same long double as the
    // literal.
    ASSERT_EQ(s.Datenblatt.Kurs, 0.0000001L);
    EXPECT_EQ(label("Label1"), "1 Tonne = 1E-7 Gramm"); // never "0"
    EXPECT_EQ(label("Label2"), "1 Gramm = 10000000 Tonne");
    edit(2)->setFocus(Qt::TabFocusReason);
    knopf("Button4")->click();
    fenstertest::verarbeite();
    // 1 .. 99 tonnes fit into 17 characters with 7 decimals, from 100 on they do not.
    EXPECT_EQ(liste(1)->anzahl(), 99);
    // 99 x 10000000 with seven decimals takes 9 + 1 + 7 = 17 characters and fills the line, so no
    // padding is expected. For 100 it would be 18, and the record is left out of both lists.
    EXPECT_EQ(liste(1)->zeile(98), "990000000,0000000");
    EXPECT_FALSE(label5Rot()); // the rounding note is back at the end
    EXPECT_EQ(label("Label5"), "Durch das Anzeigen von maximal 7 Nachkommastellen kann es zu "
                               "Rundungsfehlern in der Anzeige kommen.");
}

// One way through the delete panel: the radio button chosen, whether a record is selected when the
// panel opens, and how many records remain afterwards.
struct LoeschFall {
    const char* name;
    const char* radio;
    bool auswahl;
    int uebrig;
};

class Loeschen : public Blatt, public ::testing::WithParamInterface<LoeschFall> {};

TEST_P(Loeschen, jedeWahl) {
    const LoeschFall& f = GetParam();
    oeffne(11);
    rechne(1, "2");
    rechne(1, "3");
    // The panel presets the current record, so Button5 and Button7 alone delete the 4. That leaves
    // three records and no selection, and deleting the current record then has nothing to remove:
    // the count stays at 3.
    if (!f.auswahl) { // delete the current record first: then none is selected
        rechne(1, "4");
        knopf("Button5")->click();
        knopf("Button7")->click();
    }
    ASSERT_EQ(liste(1)->auswahl() >= 0, f.auswahl);
    const QStringList vorher2 = zeilen(2);
    QTest::mouseClick(knopf("Button5"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_TRUE(w("GroupBox1")->isVisible());
    EXPECT_EQ(w<QGroupBox>("GroupBox1")->title(), " Was soll gelöscht werden ? ");
    EXPECT_TRUE(w<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_EQ(fokus(), w("RadioButton3"));
    EXPECT_EQ(knopf("Button7")->toolTip(), "Aktuellen Datensatz löschen");
    // While the panel is open, computing and typing are blocked, so the lists cannot change
    // between the question and its answer.
    EXPECT_FALSE(knopf("Button2")->isEnabled());
    EXPECT_FALSE(edit(1)->isEnabled());
    // Walks through the other choices to see the hint of Button7 change with each, and only then
    // picks the one for this case.
    QTest::mouseClick(w("RadioButton4"), Qt::LeftButton);
    EXPECT_EQ(knopf("Button7")->toolTip(), "Alle Datensätze löschen");
    QTest::mouseClick(w("RadioButton5"), Qt::LeftButton);
    EXPECT_EQ(knopf("Button7")->toolTip(), "Abbrechen");
    QTest::mouseClick(w(f.radio), Qt::LeftButton);
    QTest::keyClick(fokus(), Qt::Key_Return); // Enter triggers "OK" now
    fenstertest::verarbeite();
    EXPECT_FALSE(w("GroupBox1")->isVisible());
    EXPECT_TRUE(knopf("Button2")->isEnabled());
    EXPECT_EQ(liste(1)->anzahl(), f.uebrig);
    EXPECT_EQ(liste(2)->anzahl(), f.uebrig);
    // With empty lists there is nothing to delete, so the button stays disabled after all records
    // are removed.
    EXPECT_EQ(knopf("Button5")->isEnabled(), f.uebrig > 0);
    EXPECT_EQ(fokus(), edit(1));
    if (std::string(f.radio) == "RadioButton3" && f.auswahl) {
        EXPECT_EQ(liste(1)->auswahl(), -1); // the deleted record is still in the edits
        EXPECT_EQ(edit(1)->text(), zeile("3,00"));
        EXPECT_EQ(zeilen(1), (QStringList{zeile("1,00"), zeile("2,00")}));
        EXPECT_EQ(zeilen(2), (QStringList{zeile("1,96"), zeile("3,91")}));
    }
    if (std::string(f.radio) == "RadioButton5") {
        EXPECT_EQ(zeilen(2), vorher2);
    }
}

INSTANTIATE_TEST_SUITE_P(Wahl, Loeschen,
                         ::testing::Values(LoeschFall{"aktueller", "RadioButton3", true, 2},
                                           LoeschFall{"ohneAuswahl", "RadioButton3", false, 3},
                                           LoeschFall{"alle", "RadioButton4", true, 0},
                                           LoeschFall{"abbrechen", "RadioButton5", true, 3}),
                         [](const auto& info) { return info.param.name; });

// On this sheet names, rate and decimals come from the dialog: at rate 2 the start record is 1,000
// and 2,000 with three decimals, and the reverse rate line reads 1 / 2 = 0,5.
TEST_F(Blatt, freieKurswandlexUebernimmtDenKurs) {
    kursEingabe({"Elle", "E", "Meter", "m", "2", "3"});
    oeffne(13);
    EXPECT_EQ(form2.windowTitle(), "Freie Kurswandlex");
    EXPECT_EQ(s.Datenblatt.Kurs, 2.0L);
    EXPECT_TRUE(knopf("Button6")->isVisible());
    EXPECT_TRUE(s.KursAenderbar);
    EXPECT_EQ(s.Fokus2, 1);
    EXPECT_EQ(label("Label1"), "1 Elle = 2 Meter");
    EXPECT_EQ(label("Label2"), "1 Meter = 0,5 Elle");
    EXPECT_EQ(label("Label3"), "Betrag in Elle");
    EXPECT_EQ(label("Label7"), "E");
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,000")});
    EXPECT_EQ(zeilen(2), QStringList{zeile("2,000")});
    EXPECT_FALSE(programm.form3().Uebernahme); // restored after asking
}

// The ways a user leaves the rate dialog without a rate.
enum class Abbruch { Knopf, Esc, Schliessfeld, AbgelehntUndSchliessfeld };

void brichAb(QWidget* dialog, Abbruch weg) {
    // The dialog must be active and its events handled first, because the key presses below go to
    // its focusWidget().
    dialog->activateWindow();
    fenstertest::verarbeite();
    switch (weg) {
    case Abbruch::Knopf:
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("BitBtn2"), Qt::LeftButton);
        break;
    case Abbruch::Esc:
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        break;
    // The Tab first tries to leave the current field, then the case runs on into closing the
    // window.
    case Abbruch::AbgelehntUndSchliessfeld:
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        [[fallthrough]];
    case Abbruch::Schliessfeld:
        dialog->close();
        break;
    }
}

struct OhneKursFall {
    const char* name;
    // art and variante are the rows clicked in the two choice groups of the main window; together
    // they select the sheet.
    int art;
    int variante;
    Abbruch weg;
    QStringList eingaben; // a rate for the second opening, as kursEingabe takes it
    // The close box leaves the dialog's preset: on the dollar sheet that is "accepted" with
    // the rate it showed, which builds the sheet anew.
    bool behaeltListen = true;
};

class OhneKurs : public Blatt, public ::testing::WithParamInterface<OhneKursFall> {
protected:
    // Answers every showing of the rate dialog: the first one the case's way, any further
    // one (the dead end) by closing the sheet first, so that the test ends either way.
    void beantworte() {
        // Counts from zero for each use, as one test calls this twice. The caller has to
        // disconnect in between, or a showing would be counted and answered twice.
        gezeigt = 0;
        TForm3* form3 = &programm.form3();
        verbindung = QObject::connect(form3, &Formular::aktiviert, form3, [this, form3] {
            ++gezeigt;
            // The answer waits for the next turn of the event loop, so the dialog has finished
            // handling its activation before it is closed.
            QTimer::singleShot(0, form3, [this, form3] {
                if (gezeigt > 1)
                    form2.close();
                brichAb(form3, GetParam().weg);
            });
        });
    }
    void TearDown() override {
        // Also needed when an ASSERT leaves the test early, since the connected lambda holds this
        // fixture. Disconnecting a second time does no harm.
        QObject::disconnect(verbindung);
        Blatt::TearDown();
    }
    QMetaObject::Connection verbindung;
    int gezeigt = 0;
};

// Goes through the main window instead of oeffne, so the way back is tested too: without a rate
// the sheet must close, leave its lists empty and show form1 again. A second showing of the dialog
// means the user is caught in a loop.
TEST_P(OhneKurs, schliesstDasBlattUndZeigtDasHauptfenster) {
    const OhneKursFall& f = GetParam();
    TForm1& form1 = programm.form1();
    form1.show();
    fenstertest::verarbeite();
    QTest::mouseClick(form1.findChild<RadioGruppe*>("Auswahl_1")->eintrag(f.art), Qt::LeftButton);
    QTest::mouseClick(form1.findChild<RadioGruppe*>("Auswahl_2")->eintrag(f.variante),
                      Qt::LeftButton);
    beantworte();
    QTest::mouseClick(form1.findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
    fenstertest::verarbeite();
    // Must come before the next opening, otherwise the cancelling answer would also reach the
    // dialog that kursEingabe is to fill in.
    QObject::disconnect(verbindung);
    EXPECT_EQ(gezeigt, 1) << "the rate dialog came back";
    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(form1.isVisible());
    EXPECT_EQ(liste(1)->anzahl(), 0);

    // Later, a cancelled "&Kurs ändern" keeps the rate and the lists.
    kursEingabe(f.eingaben);
    // s.Typ still holds the type chosen through the main window, so the same sheet opens again,
    // this time with a rate.
    oeffne(s.Typ);
    ASSERT_TRUE(form2.isVisible());
    rechne(1, "10");
    const long double kurs = s.Datenblatt.Kurs;
    const QStringList vorher = zeilen(2);
    beantworte();
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    fenstertest::verarbeite();
    QObject::disconnect(verbindung);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(s.Datenblatt.Kurs, kurs);
    if (f.behaeltListen) {
        EXPECT_EQ(zeilen(2), vorher);
    }
}

const QStringList Frei = {"Elle", "E", "Meter", "m", "2", "3"};

// The dollar sheet takes only rate and decimals, the free sheets all six values. Both dollar cases
// that end with the close box carry false, because their lists are built anew and the 10 entered
// before is lost.
INSTANTIATE_TEST_SUITE_P(
    Wege, OhneKurs,
    ::testing::Values(
        OhneKursFall{"dollarKnopf", 0, 1, Abbruch::Knopf, {"1,62", "2"}},
        OhneKursFall{"dollarEsc", 0, 1, Abbruch::Esc, {"1,62", "2"}},
        OhneKursFall{"dollarSchliessfeld", 0, 1, Abbruch::Schliessfeld, {"1,62", "2"}, false},
        OhneKursFall{
            "dollarAbgelehnt", 0, 1, Abbruch::AbgelehntUndSchliessfeld, {"1,62", "2"}, false},
        OhneKursFall{"freiKnopf", 0, 2, Abbruch::Knopf, Frei},
        OhneKursFall{"freiEsc", 0, 2, Abbruch::Esc, Frei},
        OhneKursFall{"freieLaengeSchliessfeld", 1, 3, Abbruch::Schliessfeld, Frei},
        OhneKursFall{"freieGeschwindigkeitEsc", 2, 3, Abbruch::Esc, Frei}),
    [](const auto& info) { return info.param.name; });

// The dialog must start at 0 on each opening; a rate kept from the first round would show as 1,62
// in the second.
TEST_F(Blatt, dollarFragtBeiJedemOeffnenVonNull) {
    std::vector<QString> gezeigt;
    auto merke = [&gezeigt](QWidget* d) {
        gezeigt.push_back(d->findChild<Eingabe*>("Edit1")->text());
    };
    for (int runde = 0; runde < 2; ++runde) {
        // Set up anew in each round and before oeffne, which brings up the dialog. The handler
        // notes the field before kursEingabe arranges the answer, or it would no longer see the
        // preset.
        fenstertest::wennModal("Form3", [this, merke](QWidget* d) {
            fenstertest::verarbeite();
            merke(d);
            EXPECT_FALSE(d->findChild<QWidget*>("GroupBox3")->isVisible());
            kursEingabe({"1,62", "2"});
        });
        oeffne(12);
        EXPECT_EQ(label("Label1"), "1 US-Dollar = 1,62 Deutsche Mark");
        EXPECT_EQ(s.Fokus2, 2);
        EXPECT_EQ(fokus(), edit(2));
        QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
        EXPECT_FALSE(form2.isVisible());
    }
    EXPECT_EQ(gezeigt, (std::vector<QString>{"0", "0"}));
}

// Holds the two outcomes of Button6 against each other. The 10 entered first is the marker: it
// survives a cancelled dialog and disappears when a new rate rebuilds the lists with the start
// record alone.
TEST_F(Blatt, kursAendernBautNeuOderBehaeltAlles) {
    kursEingabe({"Fuß", "ft", "Meter", "m", "0,3048", "4"});
    oeffne(24);
    rechne(1, "10");
    ASSERT_EQ(liste(1)->anzahl(), 2);

    kursAbbruch(); // cancelled: everything stays
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    form2.activateWindow();
    fenstertest::verarbeite();
    EXPECT_EQ(liste(1)->anzahl(), 2);
    EXPECT_EQ(s.Datenblatt.Kurs, 0.3048L);

    kursEingabe({"Fuß", "ft", "Zentimeter", "cm", "30,48", "2"});
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    form2.activateWindow();
    fenstertest::verarbeite();
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,00")});
    EXPECT_EQ(zeilen(2), QStringList{zeile("30,48")});
    EXPECT_EQ(label("Label1"), "1 Fuß = 30,48 Zentimeter");
    // The decimals come from the dialog as well and drop from 4 to 2, which is why the new record
    // reads 1,00 and 30,48.
    EXPECT_EQ(s.Nachkomma, 2);
}

TEST_F(Blatt, druckenOeffnetDenDruckdialogUndKehrtZurueck) {
    oeffne(11);
    klickeZeile(1, 0);
    // Shows that the handler really ran; without it the test would also pass if no print dialog
    // appeared.
    bool gesehen = false;
    fenstertest::wennModal("Form4", [&gesehen](QWidget* d) {
        gesehen = true;
        d->close();
    });
    QTest::mouseClick(knopf("Button3"), Qt::LeftButton);
    form2.activateWindow();
    fenstertest::verarbeite();
    EXPECT_TRUE(gesehen);
    // The row click made list 1 the last input place, and the focus has to return there and not
    // stay on the print button.
    EXPECT_EQ(fokus(), liste(1));
}

// Escape in a field closes the sheet. The lists are emptied at that moment, not at the next
// opening, so no record of one session turns up in the next.
TEST_F(Blatt, schliessenLeertDieListen) {
    oeffne(11);
    rechne(1, "5");
    QTest::keyClick(edit(1), Qt::Key_Escape);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(liste(1)->anzahl(), 0);
    oeffne(11);
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,00")});
}

TEST_F(Blatt, tabReihenfolge) {
    oeffne(13 - 2); // 11
    const char* reihe[] = {"Edit1",        "Edit2",   "ListBox1", "ListBox2", "Button4",
                           "RadioButton1", "Button1", "Button3",  "Button2",  "Button5"};
    QWidget* x = edit(1);
    for (const char* name : reihe) {
        EXPECT_EQ(x->objectName(), name);
        do
            x = x->nextInFocusChain();
        // The focus chain also holds widgets that Tab does not stop at: hidden ones, those without
        // tab focus and unnamed inner ones. RadioButton2 is passed over because a radio group is
        // entered at its checked button.
        while (!(x->focusPolicy() & Qt::TabFocus) || !x->isVisible() || x->objectName().isEmpty() ||
               x == w("RadioButton2"));
    }
}

// Kaufmännisches Runden in the lists and fields: 1,5 and 0,5 times the rate 1,01 lie just
// below 1,515 and 0,505 in binary.
TEST_F(Blatt, freierKursRundetKaufmaennisch) {
    kursEingabe({"Alt", "a", "Neu", "n", "1,01", "2"});
    oeffne(13);
    rechne(1, "1,5");
    // Rounding the binary value as it stands would show 1,51 here and 0,50 below.
    EXPECT_EQ(edit(2)->text(), zeile("1,52"));
    rechne(1, "0,5");
    EXPECT_EQ(edit(2)->text(), zeile("0,51"));
    EXPECT_EQ(zeilen(2), (QStringList{zeile("0,51"), zeile("1,01"), zeile("1,52")}));
    EXPECT_FALSE(label5Rot());
}

// With a decimal separator that is none of the three marks, what the sheet shows it reads.
class BlattArabisch : public Blatt {
protected:
    // The separator is a setting outside the fixture, so it is set before a sheet opens and put
    // back after the test; otherwise later tests would no longer find their commas.
    void SetUp() override { zahlformat::setzeDezimaltrenner("\u066B"); }
    void TearDown() override {
        Blatt::TearDown();
        zahlformat::setzeDezimaltrenner(",");
    }
    // Lets expected values be written with a comma as elsewhere and swaps it for the Arabic
    // decimal separator.
    QString a(const char* wert) { return zeile(wert).replace(u',', QChar(0x066B)); }
};

TEST_F(BlattArabisch, berechnenNimmtDenGezeigtenWert) {
    oeffne(23);
    // 10 cm / 2,54 = 3,937, shown as 3,94. The test then feeds these displayed texts back in, so
    // the sheet must be able to read its own output.
    rechne(2, "10");
    ASSERT_FALSE(label5Rot()) << label("Label5").toStdString();
    EXPECT_EQ(edit(1)->text(), a("3,94"));
    EXPECT_EQ(edit(2)->text(), a("10,00"));
    // A recalled record, computed again by the button from either field.
    klickeZeile(1, 1);
    // From 10,00 the computation gives 3,94 again, the same record, so the lists do not grow. From
    // 3,94 it gives 3,94 x 2,54 = 10,0076, shown as 10,01, which is a new pair and the third
    // record.
    edit(2)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(knopf("Button2"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_FALSE(label5Rot()) << label("Label5").toStdString();
    EXPECT_EQ(zeilen(1), (QStringList{a("1,00"), a("3,94")}));
    EXPECT_EQ(zeilen(2), (QStringList{a("2,54"), a("10,00")}));
    edit(1)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(knopf("Button2"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_FALSE(label5Rot()) << label("Label5").toStdString();
    EXPECT_EQ(edit(2)->text(), a("10,01")); // 3,94 inches
    EXPECT_EQ(liste(1)->anzahl(), 3);
    // Typed with the separator, and with a comma as ever.
    rechne(1, QString::fromUtf8("2\u066B5"));
    EXPECT_FALSE(label5Rot());
    EXPECT_EQ(edit(2)->text(), a("6,35"));
    rechne(1, "2,5"); // the same record: selected, not added
    EXPECT_FALSE(label5Rot());
    EXPECT_EQ(liste(1)->anzahl(), 4);
}

TEST_F(BlattArabisch, zweiDezimalzeichenBleibenKeineZahl) {
    oeffne(23);
    // The Arabic separator counts as a decimal mark like the comma, so the two together make the
    // text no number, and nothing is added to the lists.
    rechne(1, QString::fromUtf8("1\u066B5,0"));
    EXPECT_TRUE(label5Rot());
    EXPECT_EQ(label("Label5"), QString::fromUtf8(umrechnung::fehlertext(umrechnung::KeineZahl, 2)));
    EXPECT_EQ(liste(1)->anzahl(), 1);
}

} // namespace

namespace {

// Presses the real Tab key, where tabReihenfolge only reads the focus chain, and goes once round
// until Edit1 is reached again.
TEST_F(Blatt, tabUndUmschaltTabFolgenDerTabelle) {
    oeffne(12 - 1); // 11: the rate cannot be changed, Button6 is hidden
    ASSERT_EQ(fokus(), edit(1));
    const QStringList vor = {"Edit2",        "ListBox1",      "ListBox2", "Button4",
                             "RadioButton1", "Button1",       "Button3",  "Button2",
                             "Button5",      "ButtonTabelle", "Edit1"};
    EXPECT_EQ(fenstertest::tabFolge(&form2, 11), vor);
    // Backwards the stops come in reverse order. The walk starts on Edit1, so that name is dropped
    // at the front and added at the end, where the round closes.
    QStringList zurueck(vor.rbegin() + 1, vor.rend());
    zurueck << "Edit1";
    EXPECT_EQ(fenstertest::tabFolge(&form2, 11, true), zurueck);
}

} // namespace
