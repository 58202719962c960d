/*
 * Checks how tabellenbereich turns three typed texts, start, end and step, into the rows of a
 * table. Accepted inputs are compared row by row with values computed separately in whole units of
 * the last decimal; refused inputs must give one exact message and a range without rows. The
 * limits on digits and sign come from a Regeln value passed with each case. The grouping of digits
 * used in the row-count messages is tested on its own at the end.
 */
#include "core/common/tabellenbereich.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using tabellenbereich::Regeln;

// The exact decimal of n units of 10^-d, read by the C library: the value that the table
// must hold at that row, found without the program's own reader.
long double dezimal(long long n, int d) {
    // Ends up as 10^d, which splits n into the digits before and after the point.
    long long teiler = 1;
    for (int i = 0; i < d; ++i)
        teiler *= 10;
    const long long ganz = (n < 0 ? -n : n) / teiler;
    const long long rest = (n < 0 ? -n : n) % teiler;
    char text[64];
    // The sign is written separately because the whole part can be 0 and would lose it: -25 with d
    // = 2 gives "-0.25". The padding keeps leading zeros, so 5 units give "0.05" and not "0.5".
    // With d = 0 the text ends in ".0", which does not alter the value.
    std::snprintf(text, sizeof text, "%s%lld.%0*lld", n < 0 ? "-" : "", ganz, d, rest);
    return std::strtold(text, nullptr);
}

struct Fall {
    const char* name;
    const char* von;
    const char* bis;
    const char* schritt;
    Regeln regeln;
    int zeilen;
    long long vonEinheiten;     // Von in units of the last decimal
    long long schrittEinheiten; // Schritt likewise
};

// googletest uses this to print a failing parameter, which keeps the report to the case's name.
std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << f.name;
}

class Bereiche : public ::testing::TestWithParam<Fall> {};

TEST_P(Bereiche, jedeZeileIstDerGenaueDezimalwert) {
    const Fall& f = GetParam();
    const tabellenbereich::Pruefung p = tabellenbereich::pruefe(f.von, f.bis, f.schritt, f.regeln);
    ASSERT_TRUE(p.ok()) << p.meldung;
    // Stops the test on a wrong count, so the loop below never asks for a row outside the range.
    ASSERT_EQ(p.bereich.zeilen, f.zeilen);
    for (int i = 0; i < f.zeilen; ++i) {
        const long long n = f.vonEinheiten + i * f.schrittEinheiten;
        // Exact equality is intended: each row must be the long double that the decimal text
        // itself yields. A failure ends the loop, which spares up to 10000 messages.
        ASSERT_EQ(p.bereich.wert(i), dezimal(n, f.regeln.nachkomma)) << "row " << i;
    }
}

// The values are the most decimals, the most digits before the comma, and whether negative numbers
// may be entered. A negative step is accepted even where the last one is false, as "abwaerts"
// shows.
constexpr Regeln Blatt2{2, 14, false};
constexpr Regeln Blatt4{4, 12, false};
constexpr Regeln Blatt0{0, 17, false};
constexpr Regeln Temperatur{2, 7, true};

// The count is the distance divided by the step, rounded down, plus one: 0,50 to 20,00 by 0,50 is
// 1950 / 50 + 1 = 40. An end off the grid is not added, so 1 to 10 by 4 gives 1, 5 and 9. Equal
// ends give one row. Comma, point and semicolon all serve as decimal separator, and leading blanks
// are ignored. "grosseZahlen" reaches almost 10^16 hundredths, beyond the 2^53 up to which a
// double holds every integer.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Bereiche,
    ::testing::Values(Fall{"ladenpreise", "0,50", "20,00", "0,50", Blatt2, 40, 50, 50},
                      Fall{"aufwaertsBisNichtAufDemRaster", "1", "10", "4", Blatt2, 3, 100, 400},
                      Fall{"abwaerts", "10", "1", "-1", Blatt2, 10, 1000, -100},
                      Fall{"zehntelOhneDrift", "0", "1", "0,1", Blatt4, 11, 0, 1000},
                      Fall{"hundertstelBisZehn", "0", "10", "0.01", Blatt4, 1001, 0, 100},
                      Fall{"eineZeile", "7,5", "7,5", "3", Blatt2, 1, 750, 300},
                      Fall{"ohneNachkomma", "1", "9999", "1", Blatt0, 9999, 1, 1},
                      Fall{"genauZehntausend", "0", "99,99", "0,01", Blatt2, 10000, 0, 1},
                      Fall{"negativAufwaerts", "-40", "40", "2,5", Temperatur, 33, -4000, 250},
                      Fall{"negativAbwaerts", "-0,5", "-10", "-0,25", Temperatur, 39, -50, -25},
                      Fall{"semikolonUndBlanks", "  1;25", "   2,5", "0.25", Blatt2, 6, 125, 25},
                      Fall{"grosseZahlen", "99999999999990", "99999999999999", "1", Blatt2, 10,
                           9999999999999000, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Drift, zehnZehntelSindGenauEins) {
    const tabellenbereich::Pruefung p = tabellenbereich::pruefe("0", "1", "0,1", Blatt4);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.bereich.wert(10), 1.0L);
    EXPECT_EQ(p.bereich.wert(3), dezimal(3, 1));
    // Adding the step ten times, as a naive loop would, misses 1.
    long double summe = 0.0L;
    // 0.1 has no exact binary form, so each addition carries a rounding error along, while the
    // table must reach exactly 1 in row 10.
    for (int i = 0; i < 10; ++i)
        summe += dezimal(1, 1);
    EXPECT_NE(summe, 1.0L);
}

struct Ablehnung {
    const char* name;
    const char* von;
    const char* bis;
    const char* schritt;
    Regeln regeln;
    const char* meldung;
};

std::ostream& operator<<(std::ostream& os, const Ablehnung& a) {
    return os << a.name;
}

class Bereichsablehnungen : public ::testing::TestWithParam<Ablehnung> {};

// The whole message is compared, including the field it blames, and a refused range must report
// zero rows.
TEST_P(Bereichsablehnungen, nennenIhrenGrund) {
    const Ablehnung& a = GetParam();
    const tabellenbereich::Pruefung p = tabellenbereich::pruefe(a.von, a.bis, a.schritt, a.regeln);
    EXPECT_FALSE(p.ok());
    EXPECT_EQ(p.meldung, a.meldung);
    EXPECT_EQ(p.bereich.zeilen, 0);
}

// A zero step is refused even when both ends are equal and one row would do. Fields are checked
// from the start value on and the first fault is the one reported, so "x", "y", "0" complains only
// about "Von". The row limit is 10000 inclusive: 0 to 100 by 0,01 makes 10000 + 1 rows and fails.
// "riesig" shows that the count is not cut to 32 bits: 9999999999999900 steps plus one.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Bereichsablehnungen,
    ::testing::Values(
        Ablehnung{"schrittNull", "1", "10", "0", Blatt2, "Der Schritt darf nicht 0 sein."},
        Ablehnung{"schrittNullKomma", "1", "1", "0,00", Blatt2, "Der Schritt darf nicht 0 sein."},
        Ablehnung{"gegenDieRichtungAufwaerts", "1", "10", "-1", Blatt2,
                  "Der Schritt muss positiv sein, da „Bis“ größer als „Von“ ist."},
        Ablehnung{"gegenDieRichtungAbwaerts", "10", "1", "1", Blatt2,
                  "Der Schritt muss negativ sein, da „Bis“ kleiner als „Von“ ist."},
        Ablehnung{"zuVieleNachkommaVon", "0,505", "20", "0,5", Blatt2,
                  "Von: Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        Ablehnung{"zuVieleNachkommaSchritt", "0", "1", "0,00001", Blatt4,
                  "Schritt: Die Zahl darf maximal nur 4 Nachkommastellen haben."},
        Ablehnung{"zuVieleVorkommaBis", "1", "123456789012345", "1", Blatt2,
                  "Bis: Bitte geben Sie maximal nur 14 Vorkommastellen ein."},
        Ablehnung{"negativAufDemBlatt", "-1", "10", "1", Blatt2,
                  "Von: Es dürfen nur positive Zahlen eingegeben werden."},
        Ablehnung{"keineZahlBis", "1", "zehn", "1", Blatt2,
                  "Bis: Die eingegebene Zeichenkette stellt keine Zahl dar."},
        Ablehnung{"leererSchritt", "1", "10", "", Blatt2,
                  "Schritt: Die eingegebene Zeichenkette stellt keine Zahl dar."},
        Ablehnung{"ersterFehlerZaehlt", "x", "y", "0", Blatt2,
                  "Von: Die eingegebene Zeichenkette stellt keine Zahl dar."},
        Ablehnung{"zuVieleZeilen", "0", "123,44", "0,01", Blatt2,
                  "Die Tabelle hätte 12.345 Zeilen; möglich sind höchstens 10.000."},
        Ablehnung{"eineZeileZuViel", "0", "100", "0,01", Blatt2,
                  "Die Tabelle hätte 10.001 Zeilen; möglich sind höchstens 10.000."},
        Ablehnung{"riesig", "0", "99999999999999", "0,01", Blatt2,
                  "Die Tabelle hätte 9.999.999.999.999.901 Zeilen; möglich sind höchstens "
                  "10.000."}),
    [](const auto& info) { return std::string(info.param.name); });

// Groups are counted from the right, and the minus sign is not a digit: -1234567 becomes
// "-1.234.567". Three digits or fewer get no point.
TEST(Punkte, gruppierenJeDreiZiffern) {
    EXPECT_EQ(tabellenbereich::mitPunkten(0), "0");
    EXPECT_EQ(tabellenbereich::mitPunkten(999), "999");
    EXPECT_EQ(tabellenbereich::mitPunkten(1000), "1.000");
    EXPECT_EQ(tabellenbereich::mitPunkten(12345), "12.345");
    EXPECT_EQ(tabellenbereich::mitPunkten(-1234567), "-1.234.567");
}

} // namespace
