// The table of the two-unit sheet: "Tabelle …", its dialog, the lists it fills and what the
// dialog refuses.
#include "blatttest.h"
#include "core/sheet/katalog.h"
#include "gui/print/form4.h"
#include "gui/ui/prozentanzeige.h"
#include "support/tabellentest.h"

#include <QComboBox>
#include <algorithm>

namespace {

using tabellentest::Ablehnung;
using tabellentest::Antwort;
using tabellentest::Wunsch;

// Fixture for the table dialog, on top of the opened sheet from Blatt. mache() presses the table
// button and hands the wish to the dialog; stand() freezes what the sheet shows, so a test can
// compare it before and after a call.
class Tabelle : public Blatt {
protected:
    // A member, so it lasts for the whole test: a second program started within the test still
    // reads the settings the first one wrote.
    tabellentest::EigeneEinstellungen einstellungen;
    Antwort mache(const Wunsch& w) { return tabellentest::mache(knopf("ButtonTabelle"), w); }
    struct Stand {
        QStringList eins, zwei;
        int auswahl;
        QString edit1, edit2;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() {
        return {zeilen(1), zeilen(2), liste(1)->auswahl(), edit(1)->text(), edit(2)->text()};
    }
};

// One range as typed into the dialog, next to the same range in whole numbers. For typ 31, with
// four decimals, the step "0,1" stands here as 1000; for typ 11, with two, "0,50" is 50.
struct Bereich {
    const char* name;
    std::uint8_t typ;
    Wunsch wunsch;
    // The range in units of the sheet's last decimal, as the test reckons it.
    long long von, schritt;
    // Lines the table must have, both ends counted: 0,50 to 20,00 by 0,50 gives (2000 - 50) / 50 +
    // 1 = 40.
    int zeilen;
};

std::ostream& operator<<(std::ostream& os, const Bereich& b) {
    return os << b.name;
}

class Tabellenbereiche : public Tabelle, public ::testing::WithParamInterface<Bereich> {};

// Every line of both lists against values the test works out itself: the range's value from
// its digits, the other unit by the rate, both rounded by the C library.
TEST_P(Tabellenbereiche, fuellenBeideListenZeileFuerZeile) {
    const Bereich& b = GetParam();
    oeffne(b.typ);
    const katalog::Zeile* z = katalog::zeile(b.typ);
    ASSERT_NE(z, nullptr);
    const Antwort a = mache(b.wunsch);
    ASSERT_TRUE(a.zuNachOk) << a.meldung.toStdString();

    const bool einheit1 = b.wunsch.einheit == 0;
    std::vector<std::pair<long long, QStringList>> erwartet;
    for (int i = 0; i < b.zeilen; ++i) {
        // Counted from the start in whole numbers rather than by adding the step to a fraction, so
        // no rounding error builds up: ten steps of 1000 from 0 are exactly 10000, shown as
        // 1,0000.
        const long long n = b.von + i * b.schritt;
        const long double wert = tabellentest::dezimalwert(n, z->nachkomma);
        const QString basis = tabellentest::dezimaltext(n, z->nachkomma, 17);
        // kurs is the second unit's amount for one of the first, so a range in unit 1 multiplies
        // and one in unit 2 divides. With typ 31, 1,0000 on the left gives 3,6000 on the right.
        const QString andere =
            tabellentest::gerundet(einheit1 ? wert * z->kurs : wert / z->kurs, z->nachkomma, 17);
        erwartet.push_back({n, einheit1 ? QStringList{basis, andere} : QStringList{andere, basis}});
    }
    // The lists stand in ascending order even when the range runs down. n alone decides the order,
    // since a step other than 0 gives no number twice: 1000, 900 … 100 becomes 100 … 1000.
    std::sort(erwartet.begin(), erwartet.end());
    QStringList eins, zwei;
    for (const auto& [n, satz] : erwartet) {
        eins << satz[0];
        zwei << satz[1];
    }
    EXPECT_EQ(zeilen(1), eins);
    EXPECT_EQ(zeilen(2), zwei);

    // As after a norm list: the record made last is the current one, the table's unit is
    // the input, and the sheet works again.
    const int letzter = b.schritt > 0 ? b.zeilen - 1 : 0;
    // A rising range ends on the bottom row, a falling one on row 0. For 10 down to 1 by -1 the
    // last record made is 1,00, the smallest, and it sorts to the top.
    EXPECT_EQ(liste(1)->auswahl(), letzter);
    EXPECT_EQ(liste(2)->auswahl(), letzter);
    EXPECT_EQ(edit(1)->text(), eins[letzter]);
    EXPECT_EQ(edit(2)->text(), zwei[letzter]);
    EXPECT_TRUE(w<QRadioButton>(einheit1 ? "RadioButton1" : "RadioButton2")->isChecked());
    EXPECT_FALSE(w<Prozentanzeige>("Prozent1")->isVisible());
    EXPECT_TRUE(knopf("Button5")->isEnabled());
    EXPECT_TRUE(knopf("ButtonTabelle")->isEnabled());
    EXPECT_FALSE(label5Rot());
}

// The inner braces hold Von, Bis, Schritt and the unit's index, as typed. Dot and semicolon must
// count as decimal marks; 1 to 2 by 0,3 stops at 1,9, as 2 is off the grid, giving 4 lines; 10000
// lines is the largest table accepted.
INSTANTIATE_TEST_SUITE_P(
    Blatt, Tabellenbereiche,
    ::testing::Values(
        Bereich{"euroPreiseInFranken", 11, {"0,50", "20,00", "0,50", 0}, 50, 50, 40},
        Bereich{"dmAbwaerts", 11, {"10", "1", "-1", 1}, 1000, -100, 10},
        Bereich{"meterProSekundeInZehntelnOhneDrift", 31, {"0", "1", "0,1", 0}, 0, 1000, 11},
        Bereich{"kmhAbwaertsInAchteln", 31, {"100", "0", "-12,5", 1}, 1000000, -125000, 9},
        Bereich{"knotenMitPunktUndSemikolon", 32, {"1.5", "3;5", "0,5", 0}, 15000, 5000, 5},
        Bereich{"bisNichtAufDemRaster", 21, {"1", "2", "0,3", 1}, 1000, 300, 4},
        Bereich{"zehntausendZeilen", 23, {"0,01", "100", "0,01", 1}, 1, 1, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// Adding 0.1 ten times in binary doubles gives a little less than 1, which four decimals would
// still show as 1,0000. The text alone can't prove the last value exact; the row count after
// typing 1 can.
TEST_F(Tabelle, zehnZehntelSindGenauEins) {
    oeffne(31);
    ASSERT_TRUE(mache({"0", "1", "0,1", 0}).zuNachOk);
    ASSERT_EQ(zeilen(1).size(), 11);
    EXPECT_EQ(zeilen(1).last(), zeile("1,0000"));
    EXPECT_EQ(zeilen(2).last(), zeile("3,6000"));
    // Typing 1 gives the same record: the table's last is not a second, drifted one.
    rechne(1, "1");
    EXPECT_EQ(zeilen(1).size(), 11);
    EXPECT_EQ(liste(1)->auswahl(), 10);
}

class Tabellenablehnungen : public Tabelle, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(Tabellenablehnungen, sagenWarumUndAendernNichts) {
    const Ablehnung& a = GetParam();
    oeffne(a.typ);
    // Puts a computed record into the sheet first, so the comparison covers filled lists, a
    // selection and field texts.
    rechne(1, "7");
    const Stand vorher = stand();
    const Antwort antwort = mache(a.wunsch);
    EXPECT_FALSE(antwort.zuNachOk);
    EXPECT_EQ(antwort.meldung, QString::fromUtf8(a.meldung));
    EXPECT_TRUE(antwort.rot);
    EXPECT_EQ(stand(), vorher);
    // The refusal turns the dialog red; the sheet's own label must keep its colour.
    EXPECT_FALSE(label5Rot());
}

// The row counts come from (bis - von) / schritt + 1: 12344 + 1 = 12.345, and 10000 + 1 = 10.001,
// just past the limit. In the last case 99999999999990,00 has 17 characters itself, but its value
// in marks has 15 digits before the comma, 18 characters in all, so the first line already fails.
INSTANTIATE_TEST_SUITE_P(
    Blatt, Tabellenablehnungen,
    ::testing::Values(
        Ablehnung{"schrittNull", 11, {"1", "10", "0", 0}, "Der Schritt darf nicht 0 sein."},
        Ablehnung{"gegenDieRichtungAufwaerts",
                  11,
                  {"1", "10", "-0,5", 0},
                  "Der Schritt muss positiv sein, da „Bis“ größer als „Von“ ist."},
        Ablehnung{"gegenDieRichtungAbwaerts",
                  21,
                  {"10", "1", "1", 1},
                  "Der Schritt muss negativ sein, da „Bis“ kleiner als „Von“ ist."},
        Ablehnung{"mehrNachkommaAlsDasBlatt",
                  11,
                  {"0,505", "1", "0,5", 0},
                  "Von: Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        Ablehnung{"zuVieleVorkomma",
                  11,
                  {"1", "123456789012345", "1", 0},
                  "Bis: Bitte geben Sie maximal nur 14 Vorkommastellen ein."},
        Ablehnung{"negativ",
                  11,
                  {"-1", "1", "1", 1},
                  "Von: Es dürfen nur positive Zahlen eingegeben werden."},
        Ablehnung{"keineZahl",
                  11,
                  {"1", "10", "eins", 0},
                  "Schritt: Die eingegebene Zeichenkette stellt keine Zahl dar."},
        Ablehnung{"zuVieleZeilen",
                  11,
                  {"0", "123,44", "0,01", 0},
                  "Die Tabelle hätte 12.345 Zeilen; möglich sind höchstens 10.000."},
        Ablehnung{"eineZeileZuViel",
                  23,
                  {"0,01", "100,01", "0,01", 1},
                  "Die Tabelle hätte 10.001 Zeilen; möglich sind höchstens 10.000."},
        Ablehnung{"passtNichtInDieListen",
                  11,
                  {"99999999999990", "99999999999999", "1", 0},
                  "Bei 99999999999990,00 €UR hätte eine Zahl mehr als 17 Stellen; sie passt "
                  "nicht in die Listen."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tabelle, knopfDialogUndVorgaben) {
    oeffne(11);
    QAbstractButton* k = knopf("ButtonTabelle");
    EXPECT_EQ(k->text(), QStringLiteral("&Tabelle …"));
    EXPECT_FALSE(k->toolTip().isEmpty());
    EXPECT_EQ(k->x(), knopf("Button3")->x()); // in the right-hand column
    // Esc leaves the dialog without a table.
    const Stand vorher = stand();
    Antwort a = tabellentest::mache(k, {}, true);
    EXPECT_EQ(a.einheiten, (QStringList{"€uro", "Deutsche Mark"}));
    EXPECT_EQ(stand(), vorher);
    // The unit follows the norm list's radio buttons.
    EXPECT_EQ(a.einheit, 0);
    QTest::mouseClick(w<QRadioButton>("RadioButton2"), Qt::LeftButton);
    fenstertest::verarbeite();
    a = tabellentest::mache(k, {}, true);
    EXPECT_EQ(a.einheit, 1);
    EXPECT_EQ(stand(), vorher);
}

TEST_F(Tabelle, letzteTabelleJeVarianteUeberDenLaufHinaus) {
    oeffne(11);
    ASSERT_TRUE(mache({"0,50", "20", "0,5", 1}).zuNachOk);
    form2.close();
    fenstertest::verarbeite();
    {
        // A new run: another program with the same settings file.
        Programm neu;
        neu.sitzung.Typ = 11;
        neu.form2().oeffneModal();
        fenstertest::verarbeite();
        const Antwort a =
            tabellentest::mache(neu.form2().findChild<QAbstractButton*>("ButtonTabelle"), {}, true);
        // The texts come back as typed, not rewritten to the sheet's decimals: "20" stays "20" and
        // "0,5" stays "0,5".
        EXPECT_EQ(a.von, QStringLiteral("0,50"));
        EXPECT_EQ(a.bis, QStringLiteral("20"));
        EXPECT_EQ(a.schritt, QStringLiteral("0,5"));
        EXPECT_EQ(a.einheit, 1);
        neu.form2().close();
        // Another variant has a table of its own.
        neu.sitzung.Typ = 23;
        neu.form2().oeffneModal();
        fenstertest::verarbeite();
        const Antwort b =
            tabellentest::mache(neu.form2().findChild<QAbstractButton*>("ButtonTabelle"), {}, true);
        EXPECT_EQ(b.von, QStringLiteral("1"));
        EXPECT_EQ(b.bis, QStringLiteral("500"));
        EXPECT_EQ(b.schritt, QStringLiteral("1"));
        neu.form2().close();
        fenstertest::verarbeite();
    }
}

TEST_F(Tabelle, eineAbgelehnteWirdNichtGemerkt) {
    oeffne(21);
    ASSERT_TRUE(mache({"2", "4", "1", 0}).zuNachOk);
    // This wish differs from the accepted one in step and unit, so either value would show up
    // below if a refused table were stored.
    ASSERT_FALSE(mache({"2", "4", "0", 1}).zuNachOk);
    const Antwort a = tabellentest::mache(knopf("ButtonTabelle"), {}, true);
    EXPECT_EQ(a.schritt, QStringLiteral("1"));
    EXPECT_EQ(a.einheit, 0);
}

// The print options take a table as the current list, however short it is; a few typed
// records still open on the norm list.
TEST_F(Tabelle, druckoptionenBietenDieTabelleAn) {
    oeffne(11);
    // -1 means the dialog was not looked at. The expected results then run 1, 0, 1, so a dialog
    // that fails to open leaves the old value behind and the next check fails.
    int datenstamm = -1;
    // Runs while Form4 is modal and must close it: the click on Button3 doesn't return before the
    // dialog ends, which is also why wennModal comes before the click. A missing RG1_0 counts as
    // 1.
    auto schaueNach = [&datenstamm](QWidget* dialog) {
        auto* aktuell = dialog->findChild<QRadioButton*>("RG1_0");
        datenstamm = aktuell && aktuell->isChecked() ? 0 : 1;
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    rechne(1, "5");
    fenstertest::wennModal("Form4", schaueNach);
    QTest::mouseClick(knopf("Button3"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_EQ(datenstamm, 1);

    ASSERT_TRUE(mache({"1", "3", "1", 0}).zuNachOk);
    fenstertest::wennModal("Form4", schaueNach);
    QTest::mouseClick(knopf("Button3"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_EQ(datenstamm, 0);

    // A norm list replaces the table: the lists are no table any more.
    QTest::mouseClick(knopf("Button4"), Qt::LeftButton);
    fenstertest::verarbeite();
    knopf("Button5")->click();
    fenstertest::verarbeite();
    w<QRadioButton>("RadioButton4")->click();
    QTest::mouseClick(knopf("Button7"), Qt::LeftButton);
    fenstertest::verarbeite();
    rechne(1, "5");
    fenstertest::wennModal("Form4", schaueNach);
    QTest::mouseClick(knopf("Button3"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_EQ(datenstamm, 1);
}

} // namespace
