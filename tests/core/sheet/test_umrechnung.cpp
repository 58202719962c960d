/*
 * Checks the arithmetic of the two-unit sheet from typed text to finished line: reading an input,
 * converting it in both directions, formatting lines of 17 characters, and writing the rate lines
 * and messages. Expected texts are compared whole. The last suite runs over each catalogue rate
 * that isn't zero and some typed ones; it first searches values for which dividing by the rate and
 * multiplying by its reciprocal give different bits, then demands the bits of the direct way.
 */
#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "core/sheet/katalog.h"
#include "core/sheet/umrechnung.h"
#include "support/reihenfolge.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace umrechnung;

struct EingabeFall {
    const char* name;
    const char* text;
    int nachkomma;
    int fehler;
    long double wert; // only looked at without an error
};

class EingabeTabelle : public ::testing::TestWithParam<EingabeFall> {};

TEST_P(EingabeTabelle, fehlerUndWert) {
    const EingabeFall& f = GetParam();
    const Eingabe e = liesEingabe(f.text, f.nachkomma);
    EXPECT_EQ(e.fehler, f.fehler);
    if (f.fehler == KeinFehler) {
        EXPECT_EQ(e.wert, f.wert);
    }
}

// A line has 17 characters, so the places before the comma are 17 minus the decimals minus the
// comma: 14 for 2, 13 for 3, 12 for 4, and 17 for 0, where no comma is needed. Leading blanks are
// skipped, which lets a padded list line be read back; a blank at the end is refused. Point and
// semicolon count as the comma, not as group marks.
INSTANTIATE_TEST_SUITE_P(
    Berechnen, EingabeTabelle,
    ::testing::Values(
        EingabeFall{"ganz", "100", 2, KeinFehler, 100.0L},
        EingabeFall{"fuehrendeBlanks", "   1,5", 2, KeinFehler, 1.5L},
        EingabeFall{"listenzeile", "           195,58", 2, KeinFehler, 195.58L},
        EingabeFall{"punkt", "1.5", 2, KeinFehler, 1.5L},
        EingabeFall{"semikolon", "1;5", 2, KeinFehler, 1.5L},
        EingabeFall{"minusNull", "-0", 2, KeinFehler, 0.0L},
        EingabeFall{"folgendeBlanks", "1,5  ", 2, KeineZahl, 0},
        EingabeFall{"tabulator", "\t1", 2, KeineZahl, 0},
        EingabeFall{"buchstabe", "12a", 2, KeineZahl, 0}, EingabeFall{"leer", "", 2, KeineZahl, 0},
        EingabeFall{"nurBlanks", "    ", 2, KeineZahl, 0},
        EingabeFall{"zweiKommas", "1,2,3", 2, KeineZahl, 0},
        EingabeFall{"arabischeZiffern", "\xd9\xa3", 2, KeineZahl, 0},
        EingabeFall{"negativ", "-5", 2, Negativ, 0},
        EingabeFall{"zuVieleNachkomma", "1,234", 2, ZuVieleNachkommastellen, 0},
        EingabeFall{"vierzehnStellen", "12345678901234", 2, KeinFehler, 12345678901234.0L},
        EingabeFall{"fuenfzehnStellen", "123456789012345", 2, ZuVieleVorkommastellen, 0},
        EingabeFall{"dreizehnBeiDrei", "1234567890123", 3, KeinFehler, 1234567890123.0L},
        EingabeFall{"vierzehnBeiDrei", "12345678901234", 3, ZuVieleVorkommastellen, 0},
        EingabeFall{"zwoelfBeiVier", "123456789012,1234", 4, KeinFehler, 123456789012.1234L},
        EingabeFall{"dreizehnBeiVier", "1234567890123", 4, ZuVieleVorkommastellen, 0},
        EingabeFall{"siebzehnOhne", "12345678901234567", 0, KeinFehler, 12345678901234567.0L},
        EingabeFall{"achtzehnOhne", "123456789012345678", 0, ZuVieleVorkommastellen, 0},
        EingabeFall{"kommaOhneNachkomma", "1,5", 0, ZuVieleNachkommastellen, 0},
        // precedence: 3 over 2 over 1 over 4
        EingabeFall{"negativUndKeineZahl", "-1a", 2, KeineZahl, 0},
        EingabeFall{"negativUndNachkomma", "-1,234", 2, ZuVieleNachkommastellen, 0},
        EingabeFall{"nachkommaUndVorkomma", "123456789012345,123", 2, ZuVieleVorkommastellen, 0},
        EingabeFall{"negativVorkomma", "-123456789012345", 2, ZuVieleVorkommastellen, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Eingabe, langerTextZaehltNur128Zeichen) {
    const std::string lang = "1" + std::string(200, 'x');
    EXPECT_EQ(liesEingabe(lang, 2).fehler, KeineZahl);
    // The 7 is the 128th character and is still read; one blank more pushes it out, and only
    // blanks remain, which aren't a number.
    EXPECT_EQ(liesEingabe(std::string(127, ' ') + "7", 2).wert, 7.0L);
    EXPECT_EQ(liesEingabe(std::string(128, ' ') + "7", 2).fehler, KeineZahl);
}

TEST(Fehlertexte, wortGetreu) {
    EXPECT_EQ(fehlertext(KeineZahl, 2), "Die eingegebene Zeichenkette stellt keine Zahl dar.");
    EXPECT_EQ(fehlertext(ZuVieleNachkommastellen, 2),
              "Die Zahl darf maximal nur 2 Nachkommastellen haben.");
    EXPECT_EQ(fehlertext(ZuVieleVorkommastellen, 2),
              "Bitte geben Sie maximal nur 14 Vorkommastellen ein.");
    EXPECT_EQ(fehlertext(ZuVieleVorkommastellen, 0),
              "Bitte geben Sie maximal nur 17 Vorkommastellen ein.");
    EXPECT_EQ(fehlertext(Negativ, 2), "Es dürfen nur positive Zahlen eingegeben werden.");
    EXPECT_EQ(zuLangText(), "Die Zahlen können nicht in die unteren Listen eingefügt werden, da "
                            "eine Zahl mehr als 17 Stellen hat.");
    EXPECT_EQ(rundungsHinweis(2), "Durch das Anzeigen von maximal 2 Nachkommastellen kann es zu "
                                  "Rundungsfehlern in der Anzeige kommen.");
}

TEST(Zeile, siebzehnBreitMitNachkomma) {
    EXPECT_EQ(zeile(1.0L, 2), "             1,00");
    EXPECT_EQ(zeile(1.95583L, 2), "             1,96");
    EXPECT_EQ(zeile(500.0L, 0), "              500");
    EXPECT_EQ(zeile(1.0L / 2.54L, 4), "           0,3937");
    EXPECT_TRUE(passtInListe(zeile(99999999999999.0L, 2)));
    // The product 195582999999998,04 has 15 digits, a comma and 2 decimals: 18 characters, one too
    // many.
    EXPECT_FALSE(passtInListe(zeile(99999999999999.0L * 1.95583L, 2)));
    EXPECT_EQ(zeile(99999999999999.0L * 1.95583L, 2), "195582999999998,04");
    EXPECT_EQ(zeile(1e30L, 2).size(), 20u); // held cut to 20 characters
    // Rounding half away may carry into one more place: the line then no longer fits.
    EXPECT_TRUE(passtInListe(zeile(99999999999999.994L, 2)));
    EXPECT_EQ(zeile(99999999999999.995L, 2), "100000000000000,00");
    EXPECT_FALSE(passtInListe(zeile(99999999999999.995L, 2)));
}

struct KursFall {
    const char* name;
    std::uint8_t typ;
    const char* hin;
    const char* zurueck;
};

class KurszeilenTabelle : public ::testing::TestWithParam<KursFall> {};

TEST_P(KurszeilenTabelle, ausDemKatalog) {
    const KursFall& f = GetParam();
    Sitzung s;
    s.Typ = f.typ;
    ASSERT_NE(katalog::lade(s), nullptr);
    const Kurszeilen k = kurszeilen(s.Typ, s.Datenblatt);
    EXPECT_EQ(k.hin, f.hin);
    EXPECT_EQ(k.zurueck, f.zurueck);
}

// The way back shows 1 divided by the rate with up to 15 significant digits, as in 1 ÷ 1,852 =
// 0,539956803455724; type 11 shows it shorter, as 0,511292.
INSTANTIATE_TEST_SUITE_P(
    Katalog, KurszeilenTabelle,
    ::testing::Values(
        KursFall{"euro", 11, "1 €uro = 1,95583 Deutsche Mark", "1 Deutsche Mark = 0,511292 €uro"},
        KursFall{"seemeilen", 21, "1 Seemeilen = 1,852 Kilometer",
                 "1 Kilometer = 0,539956803455724 Seemeilen"},
        KursFall{"zoll", 23, "1 Zoll = 2,54 Zentimeter", "1 Zentimeter = 0,393700787401575 Zoll"},
        KursFall{"meterProSekunde", 31, "1 Meter pro Sekunde = 3,6 Kilometer pro Stunde",
                 "1 Kilometer pro Stunde = 0,277777777777778 Meter pro Sekunde"}),
    [](const auto& info) { return info.param.name; });

// A rate whose general form has an exponent is shown in that form, never as "0".
TEST(Kurszeilen, exponentformStattNull) {
    TDatenblatt b;
    b.Kurs = 100000.0L;
    b.Name1 = "Kilometer";
    b.Name2 = "Seemeilen";
    Kurszeilen k = kurszeilen(24, b);
    EXPECT_EQ(k.hin, "1 Kilometer = 100000 Seemeilen");
    EXPECT_EQ(k.zurueck, "1 Seemeilen = 1E-5 Kilometer");
    b.Kurs = 0.00005L;
    k = kurszeilen(24, b);
    EXPECT_EQ(k.hin, "1 Kilometer = 5E-5 Seemeilen");
    EXPECT_EQ(k.zurueck, "1 Seemeilen = 20000 Kilometer");
    // The sign goes through the reciprocal, and the 15 significant digits apply to the part before
    // the exponent: 1 ÷ -30000 = -3,33333333333333E-5.
    b.Kurs = -30000.0L;
    k = kurszeilen(24, b);
    EXPECT_EQ(k.zurueck, "1 Seemeilen = -3,33333333333333E-5 Kilometer");
    EXPECT_EQ(zahlformat::kurszahl(-2.5L), "-2,5");
}

TEST(Normliste, basisUndKurs) {
    const Satz a = normsatz(500, true, 1.95583L);
    EXPECT_EQ(a.wert1, 500.0L);
    EXPECT_EQ(a.wert2, 500.0L * 1.95583L);
    // The flag says which unit the whole number is in; with false it is unit 2, and unit 1 is 500
    // ÷ 1,95583 = 255,6459, shown as 255,65.
    const Satz b = normsatz(500, false, 1.95583L);
    EXPECT_EQ(b.wert2, 500.0L);
    EXPECT_EQ(zeile(b.wert1, 2), "           255,65");
    EXPECT_EQ(zeile(normsatz(1, false, 1.95583L).wert1, 2), "             0,51");
}

TEST(Titel, einheit) {
    EXPECT_EQ(einheitText("Geschwindigkeit in ", "Kilometer pro Stunde"),
              "Geschwindigkeit in Kilometer pro Stunde");
    EXPECT_EQ(text::zeichenAnzahl(einheitText(std::string(40, 'a'), std::string(20, 'b'))), 50u);
}

// Every rate of the catalogue, and rates typed for the free conversions: unit 2 is unit 1
// times the rate, unit 1 is unit 2 divided by it, never multiplied by its reciprocal. The
// set-up searches typed values where the other way gives other bits.
struct Kursfall {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    std::string name;
    long double kurs;
    std::int32_t nachkomma;
};

std::vector<Kursfall> kursfaelle() {
    std::vector<Kursfall> r;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end. Rows with a rate of 0 are left out, since the test divides by the rate.
    for (int typ = 0; typ < 256; ++typ)
        if (const katalog::Zeile* z = katalog::zeile(static_cast<std::uint8_t>(typ));
            z && z->kurs != 0.0L)
            r.push_back({"typ" + std::to_string(typ), z->kurs, z->nachkomma});
    for (const char* getippt : {"1,0876", "0,3048", "7,4567"}) {
        bool gueltig = false;
        std::uint8_t zeichen = 0, nachkomma = 0;
        const long double k = ZahlAusText(getippt, gueltig, zeichen, nachkomma);
        std::string name = std::string("frei") + getippt;
        // GoogleTest doesn't allow a comma in a test name, so "frei1,0876" becomes "frei1_0876";
        // each text in the list has one comma, so find hits.
        name[name.find(',')] = '_';
        r.push_back({name, k, 4});
    }
    return r;
}

class Kursreihenfolge : public ::testing::TestWithParam<Kursfall> {};

TEST_P(Kursreihenfolge, teiltUndMultipliziertMitDemKursSelbst) {
    const long double k = GetParam().kurs;
    // Rounded once here; using it in place of k rounds a second time, which is what can change the
    // last bits.
    const long double kehrwert = 1.0L / k;
    const std::vector<long double> werte =
        reihenfolge::getippte(0, 10000000, GetParam().nachkomma, 20000);
    const reihenfolge::Formel mal = [k](long double w) { return w * k; };
    const reihenfolge::Formel durch = [k](long double w) { return w / k; };

    const auto hin = reihenfolge::unterschied(
        mal, [kehrwert](long double w) { return w / kehrwert; }, werte);
    const auto zurueck = reihenfolge::unterschied(
        durch, [kehrwert](long double w) { return w * kehrwert; }, werte);
    // Without such a value both ways would pass the checks below, so the test stops; this also has
    // to come before *hin and *zurueck are read.
    ASSERT_TRUE(hin && zurueck) << "kein Wert trennt die Wege";
    EXPECT_TRUE(reihenfolge::bitgleich(nachEinheit2(*hin, k), *hin * k))
        << static_cast<double>(*hin);
    EXPECT_TRUE(reihenfolge::bitgleich(nachEinheit1(*zurueck, k), *zurueck / k))
        << static_cast<double>(*zurueck);
    // The norm lists compute their records the same way.
    const auto ganz = reihenfolge::unterschied(
        durch, [kehrwert](long double w) { return w * kehrwert; },
        reihenfolge::getippte(1, NormlisteGroesse, 0, 2000));
    // Searched anew because a norm list record starts from a whole number between 1 and
    // NormlisteGroesse, so the value found for typed decimals may not serve.
    ASSERT_TRUE(ganz);
    // The number is taken in unit 2, which makes wert1 the divided side; the cast loses nothing,
    // as the values were asked for with 0 decimals.
    const Satz s = normsatz(static_cast<int>(*ganz), false, k);
    EXPECT_TRUE(reihenfolge::bitgleich(s.wert1, *ganz / k)) << static_cast<double>(*ganz);
    // Beyond the telling values, each tried value must match; ASSERT stops at the first miss
    // instead of reporting thousands.
    for (const long double w : werte) {
        ASSERT_TRUE(reihenfolge::bitgleich(nachEinheit2(w, k), w * k));
        ASSERT_TRUE(reihenfolge::bitgleich(nachEinheit1(w, k), w / k));
    }
}

// The cases are built while GoogleTest registers the tests, before the first one runs, so
// kursfaelle must not rely on set-up done by a test.
INSTANTIATE_TEST_SUITE_P(Katalog, Kursreihenfolge, ::testing::ValuesIn(kursfaelle()),
                         [](const auto& info) { return info.param.name; });

} // namespace
