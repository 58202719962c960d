/*
 * Turns ranges typed as text into sheet tables and checks the finished lines as strings. Each test
 * loads a session for a type number, hands its data sheet and decimals together with the request
 * to blatttabelle::baue, and reads the records or the message. Accepted ranges are checked by
 * count and by a few sampled records, and one long range is recomputed record by record. Refused
 * ranges must give their exact message and leave the table without records.
 */
#include "core/sheet/blatttabelle.h"
#include "core/sheet/katalog.h"
#include "core/sitzung/sitzung.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A list line as the test expects it: the text right-aligned in 17 characters.
std::string zeile(const std::string& text) {
    // The text must have at most 17 bytes: the subtraction is unsigned, so a longer one would wrap
    // to a huge count. For "0,50" it gives 13 blanks.
    return std::string(17 - text.size(), ' ') + text;
}

// Typ is set before katalog::lade because the session is all that lade gets to know the type from.
// The callers then read Datenblatt and Nachkomma from the returned session.
Sitzung sitzungFuer(std::uint8_t typ) {
    Sitzung s;
    s.Typ = typ;
    katalog::lade(s);
    return s;
}

struct Fall {
    const char* name;
    std::uint8_t typ;
    // From, to and step as typed, then whether the range counts in unit 1 (true) or in unit 2
    // (false); the other column is computed.
    blatttabelle::Anfrage anfrage;
    // Both ends count: 10 down to 1 by -1 makes 10 records, not 9.
    std::size_t saetze;
    // Some records by their index in the order of the range: unit 1, unit 2.
    std::vector<std::pair<std::size_t, std::pair<std::string, std::string>>> stichproben;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << f.name;
}

class Blatttabellen : public ::testing::TestWithParam<Fall> {};

TEST_P(Blatttabellen, haltenDieUmgerechnetenWerte) {
    const Fall& f = GetParam();
    const Sitzung s = sitzungFuer(f.typ);
    const blatttabelle::Tabelle t = blatttabelle::baue(f.anfrage, s.Datenblatt, s.Nachkomma);
    ASSERT_TRUE(t.ok()) << t.meldung;
    ASSERT_EQ(t.saetze.size(), f.saetze);
    for (const auto& [index, satz] : f.stichproben) {
        ASSERT_LT(index, t.saetze.size());
        EXPECT_EQ(t.saetze[index][0], zeile(satz.first)) << "record " << index;
        EXPECT_EQ(t.saetze[index][1], zeile(satz.second)) << "record " << index;
    }
}

// The values by hand: 0,50 € × 1,95583 = 0,977915 DM; 10 DM ÷ 1,95583 = 5,11292 €;
// 0,7 m/s × 3,6 = 2,52 km/h; 1 km/h ÷ 3,6 = 0,27778 m/s.
INSTANTIATE_TEST_SUITE_P(
    Blatt, Blatttabellen,
    ::testing::Values(
        Fall{"euroPreiseInDm",
             11,
             {"0,50", "20,00", "0,50", true},
             40,
             {{0, {"0,50", "0,98"}}, {1, {"1,00", "1,96"}}, {39, {"20,00", "39,12"}}}},
        Fall{"dmAbwaertsInEuro",
             11,
             {"10", "1", "-1", false},
             10,
             {{0, {"5,11", "10,00"}}, {9, {"0,51", "1,00"}}}},
        Fall{"meterProSekundeInZehnteln",
             31,
             {"0", "1", "0,1", true},
             11,
             {{0, {"0,0000", "0,0000"}}, {7, {"0,7000", "2,5200"}}, {10, {"1,0000", "3,6000"}}}},
        Fall{"kmhInMeterProSekunde",
             31,
             {"1", "3", "1", false},
             3,
             {{0, {"0,2778", "1,0000"}}, {2, {"0,8333", "3,0000"}}}},
        Fall{"zehntausendZeilen",
             23,
             {"0,01", "100", "0,01", false},
             10000,
             {{0, {"0,00", "0,01"}}, {253, {"1,00", "2,54"}}, {9999, {"39,37", "100,00"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every record of a long range, against its value read by the C library and converted: the
// range adds no error of its own, however many steps lie before a record.
TEST(Blatttabellen, jederSatzWieVonHandGerechnet) {
    const Sitzung s = sitzungFuer(31);
    const blatttabelle::Tabelle t =
        blatttabelle::baue({"0", "50", "0,0125", true}, s.Datenblatt, s.Nachkomma);
    ASSERT_TRUE(t.ok()) << t.meldung;
    ASSERT_EQ(t.saetze.size(), 4001u);
    for (std::size_t i = 0; i < t.saetze.size(); ++i) {
        char text[32];
        // i × 125 is the value in ten-thousandths, split in whole numbers so that no rounding
        // enters: i = 81 gives 10125 and so "1.0125". The width of 4 keeps leading zeros, as in
        // "0.0375" for i = 3.
        std::snprintf(text, sizeof text, "%zu.%04zu", i * 125 / 10000, i * 125 % 10000);
        const long double wert = std::strtold(text, nullptr);
        char erwartet[32];
        // Neighbouring records differ by 0,0125 × 3,6 = 0,045, so an exact product has at most
        // three decimals and printing four never has to decide a rounding tie.
        std::snprintf(erwartet, sizeof erwartet, "%.4Lf", wert * 3.6L);
        std::string mitKomma(erwartet);
        mitKomma[mitKomma.find('.')] = ',';
        ASSERT_EQ(t.saetze[i][1], zeile(mitKomma)) << "record " << i << " of " << text;
    }
}

struct Ablehnung {
    const char* name;
    std::uint8_t typ;
    blatttabelle::Anfrage anfrage;
    const char* meldung;
};

std::ostream& operator<<(std::ostream& os, const Ablehnung& a) {
    return os << a.name;
}

class Blattablehnungen : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(Blattablehnungen, ohneEinenSatz) {
    const Ablehnung& a = GetParam();
    const Sitzung s = sitzungFuer(a.typ);
    const blatttabelle::Tabelle t = blatttabelle::baue(a.anfrage, s.Datenblatt, s.Nachkomma);
    EXPECT_EQ(t.meldung, a.meldung);
    EXPECT_TRUE(t.saetze.empty());
}

// The first row fits in unit 1, but 99999999999990 × 1,95583 has 15 digits before the comma, so 18
// characters with the comma and two decimals. 0,01 to 200 by 0,01 makes 20.000 records, twice the
// limit that zehntausendZeilen above just reaches.
INSTANTIATE_TEST_SUITE_P(
    Blatt, Blattablehnungen,
    ::testing::Values(
        Ablehnung{"zuBreitInDerAnderenEinheit",
                  11,
                  {"99999999999990", "99999999999999", "1", true},
                  "Bei 99999999999990,00 €UR hätte eine Zahl mehr als 17 Stellen; sie passt nicht "
                  "in die Listen."},
        Ablehnung{"mehrNachkommaAlsDasBlatt",
                  11,
                  {"0,5", "1", "0,125", true},
                  "Schritt: Die Zahl darf maximal nur 2 Nachkommastellen haben."},
        Ablehnung{"negativ",
                  21,
                  {"-5", "5", "1", false},
                  "Von: Es dürfen nur positive Zahlen eingegeben werden."},
        Ablehnung{"zuVieleZeilen",
                  11,
                  {"0,01", "200", "0,01", true},
                  "Die Tabelle hätte 20.000 Zeilen; möglich sind höchstens 10.000."},
        Ablehnung{"schrittNull", 21, {"1", "2", "0", true}, "Der Schritt darf nicht 0 sein."},
        Ablehnung{"gegenDieRichtung",
                  21,
                  {"5", "1", "0,5", true},
                  "Der Schritt muss negativ sein, da „Bis“ kleiner als „Von“ ist."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
