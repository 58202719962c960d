/*
 * Checks the temperature table that temperaturtabelle::baue builds from a start, an end, a step
 * and a scale. Results are compared as finished list texts, so arithmetic, rounding, decimal comma
 * and padding are tested together. One parameterized suite compares row counts and single records,
 * a plain test compares every seventh record of a long Celsius table with ausCelsius, and a second
 * suite expects a refused request to give its message and no records. A record holds Kelvin,
 * Celsius and Fahrenheit in this order, whatever scale the request uses.
 */
#include "core/temperature/temperaturtabelle.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using temperatur::Skala;

// A list text as the test expects it: right-aligned in 10 characters.
std::string text(const std::string& t) {
    // The text may have at most 10 bytes: the subtraction is unsigned, so a longer one would ask
    // for a huge padding.
    return std::string(10 - t.size(), ' ') + t;
}

// Kelvin, Celsius and Fahrenheit of a Celsius value by the sheet's order of operations,
// written as "%.2Lf" with a comma; the values below round far from a tie.
std::vector<std::string> ausCelsius(long double c) {
    // Fahrenheit is multiplied by 9 first and then by the rounded constant 1/5; a single factor of
    // 9/5 could differ in the last bits.
    const long double werte[3] = {c + 273.15L, c, ((c * 9.0L) * (1.0L / 5.0L)) + 32.0L};
    std::vector<std::string> satz;
    for (long double w : werte) {
        char s[32];
        std::snprintf(s, sizeof s, "%.2Lf", w);
        std::string t(s);
        // This relies on snprintf writing a decimal point, as it does in the C locale; otherwise
        // find would return npos.
        t[t.find('.')] = ',';
        satz.push_back(text(t));
    }
    return satz;
}

struct Fall {
    const char* name;
    temperaturtabelle::Anfrage anfrage;
    // Both ends count as rows: -40 to 40 by 2.5 takes 32 steps and so gives 33 records.
    std::size_t saetze;
    // Pairs of a zero-based record index and the texts expected there; in the first case index 16
    // is -40 + 16 * 2.5 = 0 °C.
    std::vector<std::pair<std::size_t, std::vector<std::string>>> stichproben; // K, C, F
};

std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << f.name;
}

class Temperaturtabellen : public ::testing::TestWithParam<Fall> {};

TEST_P(Temperaturtabellen, haltenAlleDreiSkalen) {
    const Fall& f = GetParam();
    const temperaturtabelle::Tabelle t = temperaturtabelle::baue(f.anfrage);
    ASSERT_TRUE(t.ok()) << t.meldung;
    ASSERT_EQ(t.saetze.size(), f.saetze);
    for (const auto& [index, satz] : f.stichproben) {
        ASSERT_LT(index, t.saetze.size());
        EXPECT_EQ(t.saetze[index], satz) << "record " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Temperatur, Temperaturtabellen,
    ::testing::Values(Fall{"celsiusInZweiKommaFuenf",
                           {"-40", "40", "2,5", Skala::Celsius},
                           33,
                           {{0, {text("233,15"), text("-40,00"), text("-40,00")}},
                            {1, {text("235,65"), text("-37,50"), text("-35,50")}},
                            {16, {text("273,15"), text("0,00"), text("32,00")}},
                            {32, {text("313,15"), text("40,00"), text("104,00")}}}},
                      Fall{"fahrenheitAbwaerts",
                           {"212", "32", "-18", Skala::Fahrenheit},
                           11,
                           {{0, {text("373,15"), text("100,00"), text("212,00")}},
                            {10, {text("273,15"), text("0,00"), text("32,00")}}}},
                      Fall{"kelvinAbNull",
                           {"0", "499,95", "0,05", Skala::Kelvin},
                           10000,
                           {{0, {text("0,00"), text("-273,15"), text("-459,67")}},
                            {9999, {text("499,95"), text("226,80"), text("440,24")}}}},
                      Fall{"absoluterNullpunktInFahrenheit",
                           {"-459,67", "-450", "0,01", Skala::Fahrenheit},
                           968,
                           {{0, {text("0,00"), text("-273,15"), text("-459,67")}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Temperaturtabellen, celsiusHundertstelWieDieFormelnSieRechnen) {
    const temperaturtabelle::Tabelle t =
        temperaturtabelle::baue({"-20", "60", "0,01", Skala::Celsius});
    ASSERT_TRUE(t.ok()) << t.meldung;
    ASSERT_EQ(t.saetze.size(), 8001u);
    // The stride 7 shares no factor with 100, so the samples run through all endings of the
    // hundredths.
    for (std::size_t i = 0; i < t.saetze.size(); i += 7) {
        const long long n = -2000 + static_cast<long long>(i);
        char s[32];
        // The sign is written apart from the digits: n = -5 gives "-0.05", while -5 / 100 alone
        // would be 0 and lose the minus.
        std::snprintf(s, sizeof s, "%s%lld.%02lld", n < 0 ? "-" : "", (n < 0 ? -n : n) / 100,
                      (n < 0 ? -n : n) % 100);
        // Ties of the Fahrenheit value at the third decimal would round apart; 9/5 of a
        // hundredth never lands on one.
        EXPECT_EQ(t.saetze[i], ausCelsius(std::strtold(s, nullptr))) << s;
    }
}

struct Ablehnung {
    const char* name;
    temperaturtabelle::Anfrage anfrage;
    const char* meldung;
};

std::ostream& operator<<(std::ostream& os, const Ablehnung& a) {
    return os << a.name;
}

class Temperaturablehnungen : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(Temperaturablehnungen, ohneEinenSatz) {
    const Ablehnung& a = GetParam();
    const temperaturtabelle::Tabelle t = temperaturtabelle::baue(a.anfrage);
    EXPECT_EQ(t.meldung, a.meldung);
    EXPECT_TRUE(t.saetze.empty());
}

// Several cases sit just past a limit. 0 to 100 by 0,01 takes 10,000 steps and thus 10,001 rows,
// one too many. 5999999 °C still fits as Kelvin, "6000272,15", but its Fahrenheit text
// "10800030,20" has 11 characters. The end value -460 °F shows that the check does not stop at the
// start value.
INSTANTIATE_TEST_SUITE_P(
    Temperatur, Temperaturablehnungen,
    ::testing::Values(
        Ablehnung{"unterDemNullpunkt",
                  {"-300", "0", "10", Skala::Celsius},
                  "Bei -300,00 °C läge die Temperatur unter dem absoluten Nullpunkt."},
        Ablehnung{"unterDemNullpunktAmEnde",
                  {"0", "-460", "-10", Skala::Fahrenheit},
                  "Bei -460,00 °F läge die Temperatur unter dem absoluten Nullpunkt."},
        Ablehnung{"negativesKelvin",
                  {"-1", "10", "1", Skala::Kelvin},
                  "Von: Es dürfen nur positive Zahlen eingegeben werden."},
        Ablehnung{"zuBreitInFahrenheit",
                  {"5999999", "6000000", "1", Skala::Celsius},
                  "Bei 5999999,00 °C hätte eine Zahl mehr als 10 Stellen; sie passt nicht in die "
                  "Listen."},
        Ablehnung{"dreiNachkomma",
                  {"0", "1", "0,005", Skala::Celsius},
                  "Schritt: Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        Ablehnung{"achtVorkomma",
                  {"0", "12345678", "1", Skala::Celsius},
                  "Bis: Bitte geben Sie maximal nur 7 Vorkommastellen ein."},
        Ablehnung{"zuVieleZeilen",
                  {"0", "100", "0,01", Skala::Kelvin},
                  "Die Tabelle hätte 10.001 Zeilen; möglich sind höchstens 10.000."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
