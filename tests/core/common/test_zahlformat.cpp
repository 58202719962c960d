/*
 * Fixes the exact text that numbers turn into, in two forms: zahlformat::fest with a given width
 * and number of decimals, and zahlformat::allgemein with up to 15 significant digits and an
 * exponent where needed. Tables of cases feed one parametrised test per form, and single tests
 * cover infinity, the exponent limits and the decimal separator. That separator is a setting
 * shared by the whole process, and the tables expect a comma, so a test that changes it has to put
 * the comma back. The last test checks that Kurztext counts characters, not bytes.
 */
#include "core/common/text.h"
#include "core/common/zahlformat.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct FestFall {
    const char* name;
    // Written with the L suffix in the tables, so that a value is not first rounded to double
    // where long double is wider. The cases close to a tie depend on those last bits.
    long double wert;
    // The least width in characters, filled with blanks on the left. 0 asks for no filling.
    int breite;
    int nachkomma;
    const char* text;
};

class FestTabelle : public ::testing::TestWithParam<FestFall> {};

// The comparison covers the leading blanks too, so the expected texts must be counted out to the
// full width.
TEST_P(FestTabelle, schreibtFestkommaMitKomma) {
    const FestFall& f = GetParam();
    EXPECT_EQ(zahlformat::fest(f.wert, f.breite, f.nachkomma), f.text);
}

// The width is a minimum, not a limit: 10800032,00 has 11 characters and stays whole in a width of
// 10. Without decimals the mark goes as well, so 12.5 becomes 13. A negative value that rounds to
// zero keeps its minus.
INSTANTIATE_TEST_SUITE_P(
    Werte, FestTabelle,
    ::testing::Values(FestFall{"eins", 1.0L, 17, 2, "             1,00"},
                      FestFall{"euroKurs", 1.95583L, 17, 2, "             1,96"},
                      FestFall{"ohneNachkomma", 12.5L, 17, 0, "               13"},
                      FestFall{"negativ", -459.67L, 10, 2, "   -459,67"},
                      FestFall{"minusNullKlein", -0.0001L, 0, 2, "-0,00"},
                      FestFall{"zuBreit", 10800032.0L, 10, 2, "10800032,00"},
                      FestFall{"kurssatz11", 1.95583L, 7, 5, "1,95583"}),
    [](const auto& info) { return info.param.name; });

// Kaufmännisches Runden: the decimal value, half away from zero. The near ties are
// products whose binary value lies just below the tie they stand for.
INSTANTIATE_TEST_SUITE_P(
    Runden, FestTabelle,
    ::testing::Values(FestFall{"exakteHaelfteAufwaerts", 0.5L * 0.5L, 0, 1, "0,3"},
                      FestFall{"exakteHaelfteNegativ", -0.5L * 0.5L, 0, 1, "-0,3"},
                      FestFall{"exakteHaelfteGanz", 2.5L, 0, 0, "3"},
                      FestFall{"exakteHaelfteUngerade", 0.125L, 0, 2, "0,13"},
                      FestFall{"fastHaelfteKurs", 1.5L * 1.01L, 0, 2, "1,52"},
                      FestFall{"fastHaelfteHalb", 0.5L * 1.01L, 0, 2, "0,51"},
                      FestFall{"fastHaelfteNegativ", -1.5L * 1.01L, 0, 2, "-1,52"},
                      FestFall{"zehntelMalZweieinhalb", 1.0L / 10.0L * 2.5L, 0, 1, "0,3"},
                      FestFall{"unterHaelfte", 0.5049L, 0, 2, "0,50"},
                      FestFall{"uebertragDurchAlleNeunen", 9.995L, 0, 2, "10,00"},
                      FestFall{"uebertragVorDieErsteStelle", 0.05L, 0, 1, "0,1"},
                      FestFall{"kleinerAlsHalbeStelle", 0.004L, 0, 2, "0,00"},
                      FestFall{"negativNahNullBehaeltMinus", -0.004L, 0, 2, "-0,00"},
                      FestFall{"minusNull", -0.0L, 0, 1, "-0,0"},
                      FestFall{"null", 0.0L, 5, 2, " 0,00"},
                      FestFall{"ueber18StellenGerundet", 12345678901234567890.0L, 0, 0,
                               "12345678901234567900"},
                      FestFall{"viermalDreiZehntel", 0.3L * 4.0L, 0, 20, "1,20000000000000000000"},
                      FestFall{"breiteZaehltDasTrennzeichen", 0.25L, 6, 1, "   0,3"}),
    [](const auto& info) { return info.param.name; });

TEST(Fest, nichtEndlicheWerteWieBisher) {
    // Infinity is padded like a number, here two blanks and three letters for a width of 5, but
    // the number of decimals has no effect on it.
    EXPECT_EQ(zahlformat::fest(std::numeric_limits<long double>::infinity(), 5, 2), "  inf");
    EXPECT_EQ(zahlformat::fest(-std::numeric_limits<long double>::infinity(), 0, 2), "-inf");
}

struct AllgemeinFall {
    const char* name;
    long double wert;
    const char* text;
};

class AllgemeinTabelle : public ::testing::TestWithParam<AllgemeinFall> {};

TEST_P(AllgemeinTabelle, schreibt15SignifikanteStellen) {
    const AllgemeinFall& f = GetParam();
    EXPECT_EQ(zahlformat::allgemein(f.wert), f.text);
}

// Trailing zeros are dropped, and the fixed form reaches from 0.0001 to just below 1E15. The
// choice follows the rounded value: 999999999999999.9 has 16 digits, rounds up to 10^15 at 15
// digits and so gets the exponent.
INSTANTIATE_TEST_SUITE_P(
    Werte, AllgemeinTabelle,
    ::testing::Values(AllgemeinFall{"null", 0.0L, "0"},
                      AllgemeinFall{"euroKurs", 1.95583L, "1,95583"},
                      AllgemeinFall{"kehrwertSeemeile", 1.0L / 1.852L, "0,539956803455724"},
                      AllgemeinFall{"kehrwertEuro", 1.0L / 1.95583L, "0,511291881196218"},
                      AllgemeinFall{"ganz", 1000000.0L, "1000000"},
                      AllgemeinFall{"negativ", -2.0L, "-2"},
                      AllgemeinFall{"kleinsteFestform", 0.0001L, "0,0001"},
                      AllgemeinFall{"exponentKlein", 0.00001L, "1E-5"},
                      AllgemeinFall{"exponentMitStellen", 0.000015L, "1,5E-5"},
                      AllgemeinFall{"groessteFestform", 999999999999999.0L, "999999999999999"},
                      AllgemeinFall{"exponentGross", 1e15L, "1E15"},
                      AllgemeinFall{"rundetAufExponent", 999999999999999.9L, "1E15"},
                      AllgemeinFall{"negativKlein", -0.00002L, "-2E-5"}),
    [](const auto& info) { return info.param.name; });

// Tests both edges of the fixed form: 0.0001 is still inside, 0.00009 and 1e15 are outside. Zero
// is smaller than the lower edge but counts as fixed.
TEST(Allgemein, exponentformWirdErkannt) {
    EXPECT_FALSE(zahlformat::allgemeinMitExponent(0.0001L));
    EXPECT_TRUE(zahlformat::allgemeinMitExponent(0.00009L));
    EXPECT_TRUE(zahlformat::allgemeinMitExponent(1e15L));
    EXPECT_FALSE(zahlformat::allgemeinMitExponent(0.0L));
}

TEST(Dezimaltrenner, folgtDerEinstellung) {
    // Each text is built while its separator is set, and the comma returns before the checks,
    // since later tests in the same process rely on it.
    zahlformat::setzeDezimaltrenner(".");
    const std::string punkt = zahlformat::fest(1.5L, 0, 1) + zahlformat::allgemein(2.25L);
    zahlformat::setzeDezimaltrenner("٫"); // Arabic decimal separator: two bytes, one character
    // The width counts characters: two blanks, the 1, the separator and the 5 make 5, although
    // they take 6 bytes.
    const std::string arabisch = zahlformat::fest(1.5L, 5, 1);
    zahlformat::setzeDezimaltrenner(",");
    EXPECT_EQ(punkt, "1.52.25");
    EXPECT_EQ(arabisch, "  1٫5");
    EXPECT_EQ(text::zeichenAnzahl(arabisch), 5u);
}

TEST(Kurztext, kapptNachZeichenNichtNachBytes) {
    const Kurztext<10> kurz("€€€€€€€€€€€€"); // 12 euro signs, 36 bytes
    EXPECT_EQ(text::zeichenAnzahl(kurz.str()), 10u);
    EXPECT_EQ(kurz.str().size(), 30u);
    // With two characters in a capacity of 3 nothing is cut, so this checks the counting alone.
    const Kurztext<3> kaputt("a\xE2\x82"); // a cut-off euro sign counts as one character
    EXPECT_EQ(text::zeichenAnzahl(kaputt.str()), 2u);
    EXPECT_EQ(text::kappen("abc", 0), "");
}

} // namespace
