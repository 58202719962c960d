/*
 * Checks the temperature arithmetic and the texts made from it. A typed text passes through
 * liesEingabe, its value through umrechnen into Kelvin, Celsius and Fahrenheit, and satzAus turns
 * these into list texts, which pruefeSatz judges for insertion. The conversions are compared bit
 * for bit, because the order of the rounded operations decides the last bit. Tables cover the list
 * texts, the input rules, the sheet variants and the norm lists, and the messages are compared
 * word for word.
 */
#include "core/temperature/temperatur.h"
#include "support/reihenfolge.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using temperatur::Eingabeart;
using temperatur::Skala;

// The nearest 80-bit values, written out bit for bit.
TEST(Konstanten, sindDieNaechstenErweitertenWerte) {
    // Hexadecimal digits with a power of two leave nothing to decimal rounding. One fifth repeats
    // the digit c without end, so its last digit rounds up to d; one ninth and 273.15 round down.
    EXPECT_EQ(temperatur::Fuenftel, 0xcccccccccccccccdp-66L);
    EXPECT_EQ(temperatur::Neuntel, 0xe38e38e38e38e38ep-67L);
    EXPECT_EQ(temperatur::Nullpunkt, 0x8893333333333333p-55L);
}

TEST(Umrechnen, absoluterNullpunktGibtGenauNullKelvin) {
    // Kelvin is Celsius plus Nullpunkt, and -273.15L is exactly its negative, so the sum is
    // exactly zero.
    const temperatur::Werte ausC = temperatur::umrechnen(Skala::Celsius, -273.15L);
    // The longer way: -459.67 - 32 = -491.67, times 5 is -2458.35, times one ninth is -273.15. The
    // rounding on the way must still end on the exact negative of Nullpunkt.
    const temperatur::Werte ausF = temperatur::umrechnen(Skala::Fahrenheit, -459.67L);
    EXPECT_EQ(ausC.K, 0.0L);
    EXPECT_EQ(ausF.K, 0.0L);
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(ausF.K));
}

TEST(Umrechnen, multipliziertMitFuenftelUndNeuntelStattZuTeilen) {
    // For these values multiplying by the rounded fraction and dividing part in the last bit.
    const temperatur::Werte ausC = temperatur::umrechnen(Skala::Celsius, 4.53L);
    // The expected value is written in the order of the conversion: times 9, times the rounded
    // fifth, plus 32.
    EXPECT_EQ(ausC.F, 4.53L * 9.0L * 0xcccccccccccccccdp-66L + 32.0L);
    // Guards the choice of 4.53: if division gave the same bits, the line above would not tell the
    // two ways apart.
    EXPECT_NE(ausC.F, 4.53L * 9.0L / 5.0L + 32.0L);
    const temperatur::Werte ausF = temperatur::umrechnen(Skala::Fahrenheit, 0.11L);
    EXPECT_EQ(ausF.C, (0.11L - 32.0L) * 5.0L * 0xe38e38e38e38e38ep-67L);
    EXPECT_NE(ausF.C, (0.11L - 32.0L) * 5.0L / 9.0L);
}

// Each formula in its versprochen order, one rounded operation at a time, against orders that
// a slip would give. For every other order the set-up searches typed values where it gives
// other bits; the formula must give the versprochen bits there.
namespace ordnung {
using temperatur::Fuenftel;
using temperatur::Neuntel;
using temperatur::Nullpunkt;

// One operation per statement spells out the order in which results are rounded: 100 becomes 900,
// then 180, then 212.
long double fAusC(long double c) {
    long double f = c * 9.0L;
    f = f * Fuenftel;
    return f + 32.0L;
}
// The way back subtracts first: 212 becomes 180, then 900, then 100.
long double cAusF(long double f) {
    long double c = f - 32.0L;
    c = c * 5.0L;
    return c * Neuntel;
}

// An order that is equal on paper but rounds differently; the name appears in the failure message.
struct Anders {
    const char* name;
    reihenfolge::Formel formel;
};

struct Formelfall {
    const char* name;
    reihenfolge::Formel versprochen;                  // the order the program promises
    // A std::function, because the entries made by ausSkala capture a scale and a field, which a
    // plain function pointer cannot hold.
    std::function<long double(long double)> programm; // what the program computes
    std::vector<Anders> anders;
    // -27315 stands for -273.15. Each range starts at absolute zero in the scale of the input and
    // ends at 1000.
    long long von, bis; // typed values in hundredths
};

std::vector<Formelfall> faelle() {
    // Turns umrechnen into a function of one number by fixing the scale and picking one result.
    // The inner lambda captures by value, since both parameters are gone once ausSkala has
    // returned.
    auto ausSkala = [](Skala s, long double (*feld)(const temperatur::Werte&)) {
        return [s, feld](long double w) { return feld(temperatur::umrechnen(s, w)); };
    };
    // These three capture nothing, which is what lets them convert to the function pointer
    // ausSkala takes.
    const auto K = [](const temperatur::Werte& w) { return w.K; };
    const auto C = [](const temperatur::Werte& w) { return w.C; };
    const auto F = [](const temperatur::Werte& w) { return w.F; };
    // The orders under anders are algebraically the same formula: (c * 9 + 160) / 5 is c * 9 / 5 +
    // 32, and (f + 459.67) * 5 / 9 is Kelvin, as 273.15 * 9 / 5 = 491.67 = 459.67 + 32. The two
    // entries ending in ImSatz repeat the Celsius and Fahrenheit formulas through umrechnen, where
    // the first two call the single functions.
    return {
        {"fahrenheitAusCelsius",
         fAusC,
         temperatur::fahrenheitAusCelsius,
         {{"fuenftelZuerst", [](long double c) { return c * Fuenftel * 9.0L + 32.0L; }},
          {"faktorVorab", [](long double c) { return c * (9.0L * Fuenftel) + 32.0L; }},
          {"geteilt", [](long double c) { return c * 9.0L / 5.0L + 32.0L; }},
          {"summeZuerst", [](long double c) { return (c * 9.0L + 160.0L) * Fuenftel; }}},
         -27315,
         100000},
        {"celsiusAusFahrenheit",
         cAusF,
         temperatur::celsiusAusFahrenheit,
         {{"neuntelZuerst", [](long double f) { return (f - 32.0L) * Neuntel * 5.0L; }},
          {"faktorVorab", [](long double f) { return (f - 32.0L) * (5.0L * Neuntel); }},
          {"geteilt", [](long double f) { return (f - 32.0L) * 5.0L / 9.0L; }},
          {"produktZuerst", [](long double f) { return (f * 5.0L - 160.0L) * Neuntel; }}},
         -45967,
         100000},
        {"fahrenheitAusKelvin",
         [](long double k) { return fAusC(k - Nullpunkt); },
         ausSkala(Skala::Kelvin, F),
         {{"aufKelvin",
           [](long double k) { return k * 9.0L * Fuenftel - Nullpunkt * 9.0L * Fuenftel + 32.0L; }},
          {"fuenftelZuerst",
           [](long double k) { return (k - Nullpunkt) * Fuenftel * 9.0L + 32.0L; }}},
         0,
         100000},
        {"kelvinAusFahrenheit",
         [](long double f) { return cAusF(f) + Nullpunkt; },
         ausSkala(Skala::Fahrenheit, K),
         {{"neuntelZuerst", [](long double f) { return (f - 32.0L) * Neuntel * 5.0L + Nullpunkt; }},
          {"nullpunktInFahrenheit", [](long double f) { return (f + 459.67L) * 5.0L * Neuntel; }}},
         -45967,
         100000},
        {"celsiusAusKelvin",
         [](long double k) { return k - Nullpunkt; },
         ausSkala(Skala::Kelvin, C),
         {{"ueberFahrenheit", [](long double k) { return cAusF(fAusC(k - Nullpunkt)); }}},
         0,
         100000},
        {"kelvinAusCelsius",
         [](long double c) { return c + Nullpunkt; },
         ausSkala(Skala::Celsius, K),
         {{"ueberFahrenheit", [](long double c) { return cAusF(fAusC(c)) + Nullpunkt; }}},
         -27315,
         100000},
        {"celsiusAusFahrenheitImSatz",
         cAusF,
         ausSkala(Skala::Fahrenheit, C),
         {{"geteilt", [](long double f) { return (f - 32.0L) * 5.0L / 9.0L; }}},
         -45967,
         100000},
        {"fahrenheitAusCelsiusImSatz",
         fAusC,
         ausSkala(Skala::Celsius, F),
         {{"geteilt", [](long double c) { return c * 9.0L / 5.0L + 32.0L; }}},
         -27315,
         100000},
    };
}
} // namespace ordnung

// Holds one formula with its wrong orders, so each formula reports as a test of its own.
class Reihenfolge : public ::testing::TestWithParam<ordnung::Formelfall> {};

TEST_P(Reihenfolge, gibtDieBitsDerVersprochenenOrdnung) {
    const ordnung::Formelfall& f = GetParam();
    const std::vector<long double> werte = reihenfolge::getippte(f.von, f.bis, 2, 20000);
    std::vector<long double> trennend;
    for (const ordnung::Anders& a : f.anders) {
        // Looks for a value at which the promised order and this wrong one give different bits.
        const auto w = reihenfolge::unterschied(f.versprochen, a.formel, werte);
        // Without such a value the comparison below would pass for either order and prove nothing,
        // so the test stops here.
        ASSERT_TRUE(w) << "kein Wert trennt die Ordnung von " << a.name;
        trennend.push_back(*w);
        // Compares bits and not values, so even a zero of the other sign counts as a difference.
        EXPECT_TRUE(reihenfolge::bitgleich(f.programm(*w), f.versprochen(*w)))
            << "bei " << static_cast<double>(*w) << " rechnet das Programm wie " << a.name;
    }
    // Besides the separating values, every 97th typed value is compared, which spreads the check
    // over the whole range at little cost.
    for (std::size_t i = 0; i < werte.size(); i += 97)
        EXPECT_TRUE(reihenfolge::bitgleich(f.programm(werte[i]), f.versprochen(werte[i])))
            << static_cast<double>(werte[i]);
}

INSTANTIATE_TEST_SUITE_P(Formeln, Reihenfolge, ::testing::ValuesIn(ordnung::faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// k, c and f are the expected list texts, right-aligned to ten characters with a decimal comma.
struct UmrechenFall {
    const char* name;
    Skala skala;
    long double wert;
    const char* k;
    const char* c;
    const char* f;
};

class Umrechentabelle : public ::testing::TestWithParam<UmrechenFall> {};

// Goes the whole way from one typed value to three texts, so both the conversion and the rounding
// to two decimals are covered.
TEST_P(Umrechentabelle, gibtDieListentexteAllerDreiSkalen) {
    const UmrechenFall& fall = GetParam();
    const temperatur::Satz satz = temperatur::satzAus(temperatur::umrechnen(fall.skala, fall.wert));
    EXPECT_EQ(satz.K.str(), fall.k);
    EXPECT_EQ(satz.C.str(), fall.c);
    EXPECT_EQ(satz.F.str(), fall.f);
}

// The texts are rounded one by one from the unrounded values: 32.01 °F is 0.0056 °C and shows
// "0,01", yet 0.01 °C is 32.018 °F and shows "32,02". At 6000000 °C the Fahrenheit text has eleven
// characters and is not cut; refusing it is left to pruefeSatz.
INSTANTIATE_TEST_SUITE_P(
    Werte, Umrechentabelle,
    ::testing::Values(UmrechenFall{"hundertCelsius", Skala::Celsius, 100.0L, "    373,15",
                                   "    100,00", "    212,00"},
                      UmrechenFall{"nullKelvin", Skala::Kelvin, 0.0L, "      0,00", "   -273,15",
                                   "   -459,67"},
                      UmrechenFall{"nullpunktCelsius", Skala::Celsius, -273.15L, "      0,00",
                                   "   -273,15", "   -459,67"},
                      UmrechenFall{"nullpunktFahrenheit", Skala::Fahrenheit, -459.67L, "      0,00",
                                   "   -273,15", "   -459,67"},
                      UmrechenFall{"unterNullpunkt", Skala::Celsius, -273.16L, "     -0,01",
                                   "   -273,16", "   -459,69"},
                      UmrechenFall{"fahrenheitGerundet", Skala::Fahrenheit, 32.01L, "    273,16",
                                   "      0,01", "     32,01"},
                      UmrechenFall{"zurueckAusCelsius", Skala::Celsius, 0.01L, "    273,16",
                                   "      0,01", "     32,02"},
                      UmrechenFall{"fahrenheitZuBreit", Skala::Celsius, 6000000.0L, "6000273,15",
                                   "6000000,00", "10800032,00"}),
    [](const auto& info) { return info.param.name; });

// wert is what was read, which is also reported when the input is refused for its size, its
// decimals or its sign.
struct EingabeFall {
    const char* name;
    Skala skala;
    const char* text;
    Eingabeart art;
    long double wert;
};

class Eingabetabelle : public ::testing::TestWithParam<EingabeFall> {};

TEST_P(Eingabetabelle, pruefungUndWert) {
    const EingabeFall& fall = GetParam();
    const temperatur::Eingabe e = temperatur::liesEingabe(fall.skala, fall.text);
    // The kind says whether and why the text is refused; the value is checked apart from it.
    EXPECT_EQ(e.art, fall.art);
    // An exact comparison: the reader must reach the same long double as the literal. It does not
    // see the sign of a zero, which minusNullGibtDenSatzVonNull checks through the texts.
    EXPECT_EQ(e.wert, fall.wert);
}

// When several rules are broken, the digits before the comma are reported first, then those behind
// it, then a negative Kelvin value: "-1,234" in Kelvin is refused for its decimals and "-12345678"
// for its length. Blanks in front are accepted, behind the number they are not. In "1234567," the
// comma counts as an eighth place because no digit follows it, while "1234567,12" passes.
INSTANTIATE_TEST_SUITE_P(
    Texte, Eingabetabelle,
    ::testing::Values(
        EingabeFall{"ganzeZahl", Skala::Celsius, "100", Eingabeart::Angenommen, 100.0L},
        EingabeFall{"eigenerListentext", Skala::Kelvin, "    273,15", Eingabeart::Angenommen,
                    273.15L},
        EingabeFall{"punktAlsKomma", Skala::Fahrenheit, "-459.67", Eingabeart::Angenommen,
                    -459.67L},
        EingabeFall{"siebenVorkommastellen", Skala::Celsius, "1234567,12", Eingabeart::Angenommen,
                    1234567.12L},
        EingabeFall{"negativesCelsius", Skala::Celsius, "-1", Eingabeart::Angenommen, -1.0L},
        EingabeFall{"minusNullKelvin", Skala::Kelvin, "-0", Eingabeart::Angenommen, 0.0L},
        EingabeFall{"leer", Skala::Celsius, "", Eingabeart::KeineZahl, 0.0L},
        EingabeFall{"nurBlanks", Skala::Celsius, "   ", Eingabeart::KeineZahl, 0.0L},
        EingabeFall{"buchstaben", Skala::Kelvin, "abc", Eingabeart::KeineZahl, 0.0L},
        EingabeFall{"blankAmEnde", Skala::Celsius, "100 ", Eingabeart::KeineZahl, 0.0L},
        EingabeFall{"zweiKommas", Skala::Celsius, "1,5,5", Eingabeart::KeineZahl, 0.0L},
        EingabeFall{"nurMinus", Skala::Fahrenheit, "-", Eingabeart::KeineZahl, 0.0L},
        EingabeFall{"negativesKelvin", Skala::Kelvin, "-1", Eingabeart::NegativesKelvin, -1.0L},
        EingabeFall{"dreiNachkommastellen", Skala::Kelvin, "-1,234",
                    Eingabeart::ZuVieleNachkommastellen, -1.234L},
        EingabeFall{"achtVorkommastellen", Skala::Celsius, "12345678",
                    Eingabeart::ZuVieleVorkommastellen, 12345678.0L},
        EingabeFall{"kommaOhneZiffernZaehltMit", Skala::Celsius, "1234567,",
                    Eingabeart::ZuVieleVorkommastellen, 1234567.0L},
        EingabeFall{"vorkommaVorNachkomma", Skala::Celsius, "12345678,123",
                    Eingabeart::ZuVieleVorkommastellen, 12345678.123L},
        EingabeFall{"vorkommaVorNegativ", Skala::Kelvin, "-12345678",
                    Eingabeart::ZuVieleVorkommastellen, -12345678.0L}),
    [](const auto& info) { return info.param.name; });

TEST(Eingabe, nurDieErsten128ZeichenZaehlen) {
    // 128 blanks hide the digit behind them; 127 do not.
    const std::string verdeckt = std::string(128, ' ') + "5";
    // Here the digit is the 128th character and just inside the limit.
    const std::string sichtbar = std::string(127, ' ') + "5";
    // What is left after the cut is blanks alone, which is no number, as in the case nurBlanks.
    EXPECT_EQ(temperatur::liesEingabe(Skala::Celsius, verdeckt).art, Eingabeart::KeineZahl);
    const temperatur::Eingabe e = temperatur::liesEingabe(Skala::Celsius, sichtbar);
    EXPECT_EQ(e.art, Eingabeart::Angenommen);
    EXPECT_EQ(e.wert, 5.0L);
}

TEST(Eingabe, minusNullGibtDenSatzVonNull) {
    // Otherwise "-0" in a field would list "-0,00" beside "0,00".
    for (const Skala skala : {Skala::Kelvin, Skala::Celsius, Skala::Fahrenheit}) {
        // The text has a minus, yet the value must go on as plain zero.
        const temperatur::Eingabe e = temperatur::liesEingabe(skala, "-0,00");
        EXPECT_EQ(e.art, Eingabeart::Angenommen);
        const temperatur::Satz satz = temperatur::satzAus(temperatur::umrechnen(skala, e.wert));
        // Zero in any of the three scales is at or above 0 K, so the Kelvin text may hold no minus
        // at all.
        EXPECT_EQ(satz.K.str().find('-'), std::string::npos);
        // Celsius may well be negative here, as 0 K is -273,15 and 0 °F is -17,78, so only the
        // negative zero is searched for.
        EXPECT_EQ(satz.C.str().find("-0,00"), std::string::npos);
    }
}

// An accepted input has the empty message, so callers can take a non-empty text as the refusal.
TEST(Meldungen, eingabefehlerWortFuerWort) {
    EXPECT_EQ(temperatur::meldung(Eingabeart::Angenommen), "");
    EXPECT_EQ(temperatur::meldung(Eingabeart::KeineZahl),
              "Die eingegebene Zeichenkette stellt keine Zahl dar.");
    EXPECT_EQ(temperatur::meldung(Eingabeart::ZuVieleVorkommastellen),
              "Bitte geben Sie maximal nur 7 Vorkommastellen ein.");
    EXPECT_EQ(temperatur::meldung(Eingabeart::ZuVieleNachkommastellen),
              "Die Zahl darf maximal nur 2 Nachkommastellen haben.");
    EXPECT_EQ(temperatur::meldung(Eingabeart::NegativesKelvin),
              "Es dürfen nur positive Zahlen eingegeben werden.");
}

TEST(Einfuegen, nullpunktUndBreite) {
    // The check needs both forms of a record, the values and the texts made from them.
    const auto pruefe = [](Skala s, long double wert) {
        const temperatur::Werte w = temperatur::umrechnen(s, wert);
        return temperatur::pruefeSatz(w, temperatur::satzAus(w));
    };
    // Exactly absolute zero is still allowed; the limit itself is not below it.
    const temperatur::Einfuegepruefung gut = pruefe(Skala::Celsius, -273.15L);
    const temperatur::Einfuegepruefung kalt = pruefe(Skala::Celsius, -273.16L);
    // Only Fahrenheit breaks the limit here: "10800032,00" has eleven characters, "6000273,15" and
    // "6000000,00" have ten.
    const temperatur::Einfuegepruefung breit = pruefe(Skala::Celsius, 6000000.0L);
    // Below absolute zero and too wide at once: "-9999999,99" alone has eleven characters.
    const temperatur::Einfuegepruefung beides = pruefe(Skala::Celsius, -9999999.99L);

    EXPECT_FALSE(gut.abgelehnt());
    EXPECT_EQ(temperatur::meldung(gut), "");
    EXPECT_TRUE(kalt.unterNullpunkt);
    EXPECT_FALSE(kalt.zuBreit);
    EXPECT_EQ(temperatur::meldung(kalt), "Es existiert keine Temperaturen unter\n\r"
                                         "dem absoluten Nullpunkt ! \n\r"
                                         "Und der liegt bei\n\r"
                                         "0°K = -273.15°C");
    EXPECT_TRUE(breit.zuBreit);
    EXPECT_FALSE(breit.unterNullpunkt);
    const std::string breitText = "Die Zahlen können nicht in die unteren Listen eingefügt "
                                  "werden, da eine Zahl mehr als 10 Stellen hat.";
    EXPECT_EQ(temperatur::meldung(breit), breitText);
    EXPECT_TRUE(beides.unterNullpunkt && beides.zuBreit);
    // With both faults this single text names the width only; the check itself still carries both
    // flags.
    EXPECT_EQ(temperatur::meldung(beides), breitText);
}

TEST(Einfuegen, breiteZaehltZeichenNichtBytes) {
    // Ten characters but eleven bytes, so counting bytes would refuse it.
    temperatur::Satz satz{"   273°150", "      0,00", "     32,00"}; // ° is two bytes
    EXPECT_FALSE(temperatur::pruefeSatz({273.15L, 0.0L, 32.0L}, satz).zuBreit);
    // Eleven characters. The values passed stay the same, so the text alone makes the record too
    // wide.
    satz.C = "      0,000";
    EXPECT_TRUE(temperatur::pruefeSatz({273.15L, 0.0L, 32.0L}, satz).zuBreit);
}

TEST(Texte, grundtext) {
    EXPECT_EQ(temperatur::grundtext(true),
              "\n\rDie Fahrenheit-Angabe ist auf 2 Nachkommastellen gerundet.");
    EXPECT_EQ(temperatur::grundtext(false), "");
}

// sichtbar is in the order Kelvin, Celsius, Fahrenheit; fokus5 is the field that has the focus at
// the start, counted from 1 in the same order.
struct VariantenFall {
    const char* name;
    std::uint8_t typ;
    std::array<bool, 3> sichtbar;
    bool fahrenheitAn;
    std::int32_t fokus5;
};

class Variantentabelle : public ::testing::TestWithParam<VariantenFall> {};

TEST_P(Variantentabelle, skalenUndFokus) {
    const VariantenFall& fall = GetParam();
    const temperatur::Variante v = temperatur::varianteFuer(fall.typ);
    EXPECT_EQ(v.sichtbar, fall.sichtbar);
    EXPECT_EQ(v.fahrenheitAn, fall.fahrenheitAn);
    EXPECT_EQ(v.fokus5, fall.fokus5);
    // The starting focus must lie on a scale the variant shows, or input would begin in a hidden
    // field.
    EXPECT_TRUE(v.zeigt(temperatur::fokus::skala(v.fokus5)));
}

// Celsius has the starting focus wherever it is shown; variant 43 lacks it and starts at Kelvin
// with 1. A code that is not known gives all three scales, like 41.
INSTANTIATE_TEST_SUITE_P(
    Typen, Variantentabelle,
    ::testing::Values(VariantenFall{"alleDrei", 41, {true, true, true}, true, 2},
                      VariantenFall{"kelvinCelsius", 42, {true, true, false}, false, 2},
                      VariantenFall{"kelvinFahrenheit", 43, {true, false, true}, true, 1},
                      VariantenFall{"celsiusFahrenheit", 44, {false, true, true}, true, 2},
                      VariantenFall{"unbekannterCode", 0, {true, true, true}, true, 2}),
    [](const auto& info) { return info.param.name; });

// zeilen counts records, which is one more than the steps between them.
struct NormFall {
    const char* name;
    Skala skala;
    int zeilen;
    temperatur::Satz erster;
    temperatur::Satz letzter;
};

class Normtabelle : public ::testing::TestWithParam<NormFall> {};

TEST_P(Normtabelle, bereichUndReihenfolge) {
    const NormFall& fall = GetParam();
    const int n = temperatur::normSchritte(fall.skala);
    // Stops on a wrong count, as n is also the index of the last record compared below.
    ASSERT_EQ(n + 1, fall.zeilen);
    EXPECT_EQ(temperatur::satzAus(temperatur::normSatz(fall.skala, 0)), fall.erster);
    EXPECT_EQ(temperatur::satzAus(temperatur::normSatz(fall.skala, n)), fall.letzter);
    // Every record fits the lists, and the Kelvin texts rise strictly, so the records stand
    // in the order they are made.
    std::string vorher;
    // Runs up to and including n, as n steps have n + 1 records. The empty vorher sorts before any
    // text, so the first comparison holds.
    for (int i = 0; i <= n; ++i) {
        const temperatur::Werte w = temperatur::normSatz(fall.skala, i);
        const temperatur::Satz s = temperatur::satzAus(w);
        EXPECT_FALSE(temperatur::pruefeSatz(w, s).abgelehnt()) << i;
        // Comparing as text agrees with comparing as numbers because the texts are right-aligned
        // to one width and a blank sorts before a digit: "     99,00" comes before "    100,00".
        EXPECT_LT(vorher, s.K.str()) << i;
        vorher = s.K.str();
    }
}

// Each range includes both ends: Kelvin covers 500 degrees in 500 steps, Celsius the 80 from -20
// to 60 in 160, and Fahrenheit the 160 from -10 to 150 in 320.
INSTANTIATE_TEST_SUITE_P(Skalen, Normtabelle,
                         ::testing::Values(NormFall{"kelvin",
                                                    Skala::Kelvin,
                                                    501,
                                                    {"      0,00", "   -273,15", "   -459,67"},
                                                    {"    500,00", "    226,85", "    440,33"}},
                                           NormFall{"celsius",
                                                    Skala::Celsius,
                                                    161,
                                                    {"    253,15", "    -20,00", "     -4,00"},
                                                    {"    333,15", "     60,00", "    140,00"}},
                                           NormFall{"fahrenheit",
                                                    Skala::Fahrenheit,
                                                    321,
                                                    {"    249,82", "    -23,33", "    -10,00"},
                                                    {"    338,71", "     65,56", "    150,00"}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
