// The table of the temperature sheet, and undo there.
#include "form5test.h"
#include "support/tabellentest.h"

#include <QAction>
#include <QTextBrowser>
#include <algorithm>

namespace {

using tabellentest::Ablehnung;
using tabellentest::Antwort;
using tabellentest::Wunsch;

// Drives the sheet's table button through its dialog and takes snapshots of the lists for
// comparison before and after an undo.
class Tabelle : public Temperaturblatt {
protected:
    tabellentest::EigeneEinstellungen einstellungen;
    Antwort mache(const Wunsch& w) { return tabellentest::mache(knopf("ButtonTabelle"), w); }
    void strgZ() { tabellentest::strgZ(&form5); }
    // The defaulted comparison covers the texts and the current rows, so an undo that restores the
    // lists but loses the selection still fails.
    struct Listen {
        QStringList k, c, f;
        std::array<int, 3> auswahl;
        bool operator==(const Listen&) const = default;
    };
    Listen listen() { return {zeilen(1), zeilen(2), zeilen(3), auswahl()}; }
};

enum class In { Kelvin, Celsius, Fahrenheit };

// The range stands here twice: wunsch as it is typed into the dialog, von and schritt as whole
// hundredths. The expected rows therefore do not depend on how the typed text is read. The last
// entry of wunsch is the position among the scales the sheet offers, so Fahrenheit is 2 on sheet
// 41 but 1 on sheet 43, while skala names the scale itself.
struct Bereich {
    const char* name;
    std::uint8_t typ;
    Wunsch wunsch;
    In skala;
    long long von, schritt; // in hundredths
    int zeilen;
};

// Lets a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Bereich& b) {
    return os << b.name;
}

class Temperaturbereiche : public Tabelle, public ::testing::WithParamInterface<Bereich> {};

// All three lists line by line, against the sheet's formulas worked out in the test from
// each row's value read by the C library; the hidden scale's list is filled too.
TEST_P(Temperaturbereiche, fuellenAlleDreiListen) {
    const Bereich& b = GetParam();
    oeffne(b.typ);
    const Antwort a = mache(b.wunsch);
    ASSERT_TRUE(a.zuNachOk) << a.meldung.toStdString();
    std::vector<std::pair<long double, std::array<QString, 3>>> erwartet;
    for (int i = 0; i < b.zeilen; ++i) {
        // Counting in whole hundredths keeps rounding errors from adding up over the rows: -4000 +
        // 32 * 250 is 4000, so row 33 of the first case is exactly 40,00.
        const long double w = tabellentest::dezimalwert(b.von + i * b.schritt, 2);
        long double k = 0, c = 0, f = 0;
        // Kelvin and Fahrenheit ranges go through Celsius. Keep the brackets and the
        // multiplication by a reciprocal: another order of operations can change the last bit, and
        // with it a value that lies near a rounding limit.
        switch (b.skala) {
        case In::Kelvin:
            k = w;
            c = k - 273.15L;
            f = ((c * 9.0L) * (1.0L / 5.0L)) + 32.0L;
            break;
        case In::Celsius:
            c = w;
            k = c + 273.15L;
            f = ((c * 9.0L) * (1.0L / 5.0L)) + 32.0L;
            break;
        case In::Fahrenheit:
            f = w;
            c = ((f - 32.0L) * 5.0L) * (1.0L / 9.0L);
            k = c + 273.15L;
            break;
        }
        // The unrounded Kelvin value comes first in the pair because the sort below compares it
        // first.
        erwartet.push_back({k,
                            {tabellentest::gerundet(k, 2, 10), tabellentest::gerundet(c, 2, 10),
                             tabellentest::gerundet(f, 2, 10)}});
    }
    // The rows stand by temperature, however the range ran.
    std::sort(erwartet.begin(), erwartet.end()); // no two rows share a temperature here
    QStringList k, c, f;
    for (const auto& [kelvin, satz] : erwartet) {
        k << satz[0];
        c << satz[1];
        f << satz[2];
    }
    EXPECT_EQ(zeilen(1), k);
    EXPECT_EQ(zeilen(2), c);
    EXPECT_EQ(zeilen(3), f);
    // The current row is that of the last value of the range. A rising range ends in the bottom
    // row, a falling one in row 0, since the lists are sorted upwards.
    const int letzter = b.schritt > 0 ? b.zeilen - 1 : 0;
    EXPECT_EQ(auswahl(), (std::array<int, 3>{letzter, letzter, letzter}));
    EXPECT_FALSE(kind<QProgressBar>("Prozent1")->isVisible());
    EXPECT_TRUE(knopf("Button4")->isEnabled());
}

// Comma, point and semicolon are all typed as decimal separators; "10;5" counts as 1050
// hundredths. The end need not be hit: from -459,67 in steps of 10,5 the 44th and last row is
// -8,17, as the next would pass 0.
INSTANTIATE_TEST_SUITE_P(
    Temperatur, Temperaturbereiche,
    ::testing::Values(
        Bereich{"celsiusVonMinus40", 41, {"-40", "40", "2,5", 1}, In::Celsius, -4000, 250, 33},
        Bereich{
            "fahrenheitAbwaerts", 41, {"212", "-40", "-4,5", 2}, In::Fahrenheit, 21200, -450, 57},
        Bereich{"kelvinInHundertsteln", 41, {"273", "274", "0,01", 0}, In::Kelvin, 27300, 1, 101},
        Bereich{"kelvinCelsiusInCelsius",
                42,
                {"-273,15", "-200", "0.75", 1},
                In::Celsius,
                -27315,
                75,
                98},
        Bereich{"kelvinFahrenheitInFahrenheit",
                43,
                {"-459,67", "0", "10;5", 1},
                In::Fahrenheit,
                -45967,
                1050,
                44},
        Bereich{"celsiusFahrenheitInCelsius",
                44,
                {"100", "-100", "-12,5", 0},
                In::Celsius,
                10000,
                -1250,
                17}),
    [](const auto& info) { return std::string(info.param.name); });

// Ranges the dialog must turn down, with the message it shows for them.
class Temperaturablehnungen : public Tabelle, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(Temperaturablehnungen, sagenWarumUndAendernNichts) {
    const Ablehnung& a = GetParam();
    oeffne(a.typ);
    // Puts a record beside the start row, so that a table which cleared or changed the lists
    // before it was refused would show in the comparison.
    berechne(2, "20");
    const Stand vorher = stand();
    const Antwort antwort = mache(a.wunsch);
    EXPECT_FALSE(antwort.zuNachOk);
    EXPECT_TRUE(antwort.rot);
    EXPECT_EQ(antwort.meldung, QString::fromUtf8(a.meldung));
    EXPECT_EQ(stand(), vorher);
}

// Two cases rest on arithmetic. At 5999999 °C the Celsius and Kelvin texts still fit into 10
// characters, but Fahrenheit gives 10800030,20 with 11, so the list hidden on sheet 42 counts as
// well. From 0 to 123,44 in steps of 0,01 there are 12344 steps and thus 12345 rows, one more than
// the steps.
INSTANTIATE_TEST_SUITE_P(
    Temperatur, Temperaturablehnungen,
    ::testing::Values(
        Ablehnung{"unterDemNullpunkt",
                  41,
                  {"-300", "0", "10", 1},
                  "Bei -300,00 °C läge die Temperatur unter dem absoluten Nullpunkt."},
        Ablehnung{"negativesKelvin",
                  41,
                  {"-1", "10", "1", 0},
                  "Von: Es dürfen nur positive Zahlen eingegeben werden."},
        Ablehnung{"dreiNachkomma",
                  41,
                  {"0", "1", "0,125", 2},
                  "Schritt: Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        Ablehnung{"achtVorkomma",
                  44,
                  {"0", "12345678", "1", 0},
                  "Bis: Bitte geben Sie maximal nur 7 Vorkommastellen ein."},
        Ablehnung{"zuBreit",
                  42,
                  {"5999999", "6000000", "1", 1},
                  "Bei 5999999,00 °C hätte eine Zahl mehr als 10 Stellen; sie passt nicht in die "
                  "Listen."},
        Ablehnung{"schrittNull", 41, {"0", "1", "0", 1}, "Der Schritt darf nicht 0 sein."},
        Ablehnung{"gegenDieRichtung",
                  41,
                  {"0", "-10", "0,5", 1},
                  "Der Schritt muss negativ sein, da „Bis“ kleiner als „Von“ ist."},
        Ablehnung{"zuVieleZeilen",
                  41,
                  {"0", "123,44", "0,01", 1},
                  "Die Tabelle hätte 12.345 Zeilen; möglich sind höchstens 10.000."}),
    [](const auto& info) { return std::string(info.param.name); });

// The preselection is an index into the offered scales, not a fixed scale: 1 means Celsius on
// sheets 41 and 42, while 0 is Kelvin on 43 and Celsius on 44.
TEST_F(Tabelle, bietetDieGezeigtenSkalenAn) {
    const struct {
        std::uint8_t typ;
        QStringList skalen;
        int vorwahl;
    } faelle[] = {{41, {"Kelvin", "Celsius", "Fahrenheit"}, 1},
                  {42, {"Kelvin", "Celsius"}, 1},
                  {43, {"Kelvin", "Fahrenheit"}, 0},
                  {44, {"Celsius", "Fahrenheit"}, 0}};
    for (const auto& f : faelle) {
        oeffne(f.typ);
        const Antwort a = tabellentest::mache(knopf("ButtonTabelle"), {}, true);
        EXPECT_EQ(a.einheiten, f.skalen) << int(f.typ);
        EXPECT_EQ(a.einheit, f.vorwahl) << int(f.typ);
        // The same form is opened again for the next type, so it is closed and its pending events
        // are handled first.
        form5.close();
        fenstertest::verarbeite();
    }
}

TEST_F(Tabelle, rueckgaengigNachTabelleUndNachDemSchliessen) {
    oeffne(41);
    berechne(2, "100");
    berechne(3, "-40");
    // Chooses a row by hand, so that the undo has a selection and field contents to bring back,
    // not just the texts.
    klickeZeile(1, 1);
    const Listen vorher = listen();
    ASSERT_TRUE(mache({"-10", "10", "5", 1}).zuNachOk);
    const Listen tabelle = listen();
    ASSERT_EQ(tabelle.k.size(), 5);
    // One undo takes back the whole table, not a single row of it.
    strgZ();
    EXPECT_EQ(listen(), vorher);
    EXPECT_EQ(felder(), satz(1));

    // Closed with the table in the lists, opened again: the start row, then the table.
    ASSERT_TRUE(mache({"-10", "10", "5", 1}).zuNachOk);
    // Button1 closes the sheet; the undo steps have to outlive that.
    klicke("Button1");
    ASSERT_FALSE(form5.isVisible());
    oeffne(41);
    EXPECT_EQ(zeilen(1), QStringList{z10("273,15")});
    // The first undo reverts the reopening and brings the table back, the second reverts the
    // table. The table was built from the same range as before, so the earlier snapshot still
    // serves.
    strgZ();
    EXPECT_EQ(listen(), tabelle);
    strgZ();
    EXPECT_EQ(listen(), vorher);
}

// Filling in a norm list and deleting are one undo step apiece, and they are taken back in reverse
// order.
TEST_F(Tabelle, rueckgaengigNachNormlisteUndLoeschen) {
    oeffne(43);
    berechne(1, "300");
    const Listen zwei = listen();
    klicke("Button5"); // the Kelvin norm list
    ASSERT_EQ(zeilen(1).size(), 501);
    const Listen norm = listen();
    // Button4 leads to the choice of what to delete, and Button6 carries it out.
    klicke("Button4");
    QTest::mouseClick(kind<RadioKnopf>("RB5"), Qt::LeftButton); // all of them
    klicke("Button6");
    ASSERT_TRUE(zeilen(1).isEmpty());
    strgZ();
    EXPECT_EQ(listen(), norm);
    strgZ();
    EXPECT_EQ(listen(), zwei);
    // With both steps taken back nothing is left to undo, so the calculation of 300 K made no step
    // of its own.
    EXPECT_FALSE(form5.findChild<QAction*>("AktionRueckgaengig")->isEnabled());
}

} // namespace

namespace {

// Rows that share their Kelvin and Celsius texts stand by Fahrenheit, also from a range that
// runs down: the table goes into the lists from its smallest value up.
TEST_F(Tabelle, gleicheKelvinZeilenStehenNachFahrenheit) {
    oeffne(41);
    // 32,01 °F is 273,1556 K and 32,02 °F is 273,1611 K, both shown as 273,16. The Kelvin text
    // alone cannot order these rows.
    ASSERT_TRUE(mache({"32,05", "32", "-0,01", 2}).zuNachOk);
    EXPECT_EQ(zeilen(3), (QStringList{z10("32,00"), z10("32,01"), z10("32,02"), z10("32,03"),
                                      z10("32,04"), z10("32,05")}));
    EXPECT_EQ(zeilen(1), (QStringList{z10("273,15"), z10("273,16"), z10("273,16"), z10("273,17"),
                                      z10("273,17"), z10("273,18")}));
    // The range ends with 32,00 °F: that row is the current one.
    EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(edit(3)->text(), z10("32,00"));
}

// F1 in the dialog opens its help page.
TEST_F(Tabelle, f1ImDialogZeigtSeineHilfe) {
    oeffne(41);
    QString seite;
    // Has to be set up before the click below, because the modal dialog keeps that call from
    // returning until it is closed.
    fenstertest::wennModal("Tabelle", [&seite](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        // The key goes to the widget with the focus, as a real key press would; the dialog itself
        // is only the fallback.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
        fenstertest::verarbeite();
        auto* hilfe = dialog->findChild<QDialog*>(QStringLiteral("Hilfe"));
        EXPECT_NE(hilfe, nullptr);
        if (!hilfe) {
            // Without a help window the dialog must still be closed, or the click that opened it
            // would not return.
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto* text = hilfe->findChild<QTextBrowser*>(QStringLiteral("HilfeText"));
        ASSERT_NE(text, nullptr);
        seite = text->source().toString();
        hilfe->close();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    klicke("ButtonTabelle");
    // If the help page was not reached, seite is still empty and this comparison fails.
    EXPECT_EQ(seite, QStringLiteral("qrc:/hilfe/tabelle.html"));
}

} // namespace
