/*
 * Checks the printed temperature tables, from page capacity to the position of single texts. A
 * type selects the scales shown, these set the columns of a group, and the columns decide how many
 * groups fit on a page. Each case measures the page, derives the page count from the number of
 * records, prints to a recording printer and compares frames, headings and the last record.
 * Further tests look at the ends of a norm list, the capacity alone and the dividers inside a
 * frame.
 */
#include "core/print/druckaufnahme.h"
#include "core/print/temperaturdruck.h"
#include "core/temperature/skalen.h"
#include "seitenbefehle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Art = Druckaufnahme::Art;
using Befehl = Druckaufnahme::Befehl;
using temperatur::Skala;

// The recording printer: columns 433 wide (17 characters of 25, plus 8), rows 47 high.
constexpr int Spalte = 433;

using seitenbefehle::Rahmen;
using seitenbefehle::rahmen;
using seitenbefehle::texteMit;
using seitenbefehle::zeilenTexte;

// A list text as printed: right-aligned in the field of 17.
std::string gedruckt(long double wert) {
    // The 7 spaces bring a list text of 10 characters to the field of 17.
    return std::string(7, ' ') + temperatur::listentext(wert);
}

// The sheet's rows for the Celsius values 1, 2, ..., n.
std::vector<temperatur::Satz> celsiusZeilen(int n) {
    // Starting at 1 makes the last row's Celsius value equal to the row count, so a case with 130
    // rows ends at 130 °C, 403,15 K and 266 °F.
    std::vector<temperatur::Satz> r;
    for (int i = 1; i <= n; ++i)
        r.push_back(temperatur::satzAus(temperatur::umrechnen(Skala::Celsius, i)));
    return r;
}

// One printed table and what it must look like. A Rahmen here pairs the left edge of a group with
// its lower edge, so {550, 450 + 61 * 47} is a frame from 450 down over one heading row and 60
// records. For norm lists saetze stays 0, as the records come from normSkala; for current lists
// normSkala has no bearing on the expected values.
struct Fall {
    const char* name;
    std::uint8_t typ;
    Ausrichtung ausrichtung;
    bool normliste;
    Skala normSkala;
    int saetze; // rows of the current lists
    int seiten;
    std::vector<std::string> koepfe;
    const char* skalenzeile;
    std::vector<Rahmen> ersteSeite;
    std::vector<Rahmen> letzteSeite;
    int letzteZeilen;                     // record rows printed on the last page
    std::vector<std::string> letzterSatz; // texts of the last record
};

class Temperaturdruck : public ::testing::TestWithParam<Fall> {};

TEST_P(Temperaturdruck, druecktDieGezeigtenSkalenInGerahmtenGruppen) {
    const Fall& f = GetParam();
    Temperaturquelle q;
    q.Typ = f.typ;
    q.normliste = f.normliste;
    q.normSkala = f.normSkala;
    q.saetze = celsiusZeilen(f.saetze);

    Druckaufnahme drucker;
    Drucklayout layout;
    // Measure, then count pages, then print: the capacity comes from the type's column count, and
    // the page total in "Seite n von m" comes from the layout.
    temperaturdruck::messeSeite(drucker, f.ausrichtung, 3, layout, f.typ);
    drucklayout::seitenInfoFuerNormliste(layout, temperaturdruck::saetze(q));
    std::vector<int> fortschritt;
    ASSERT_TRUE(temperaturdruck::DruckeTemperaturen(drucker, layout, q,
                                                    [&](int i) { fortschritt.push_back(i); }));

    const int spalten = static_cast<int>(f.koepfe.size());
    // This stops the test before the page loop, whose bounds rely on the expected number of pages.
    ASSERT_EQ(drucker.seiten(), f.seiten);
    EXPECT_EQ(drucker.nur(Art::Titel).at(0).text, std::string("Wandlex '") + f.skalenzeile + "'");
    for (int s = 1; s <= f.seiten; ++s) {
        const auto seite = drucker.seite(s);
        const std::string nummer =
            "Seite " + std::to_string(s) + " von " + std::to_string(f.seiten);
        EXPECT_EQ(texteMit(seite, nummer).size(), 1u) << s;
        const auto art = texteMit(seite, "Art: Temperaturen");
        const auto zeile = texteMit(seite, f.skalenzeile);
        ASSERT_EQ(art.size(), 1u) << s;
        ASSERT_EQ(zeile.size(), 1u) << s;
        EXPECT_EQ(art[0].y, 200);
        EXPECT_EQ(zeile[0].y, 300);
        // Both header values must start at the same x, whatever their text.
        EXPECT_EQ(zeile[0].x, art[0].x);
        // Frames are looked up by the width of a whole group, for example 3 * 433 = 1299. The next
        // check must stop on an empty result, because gruppen[0] is read below.
        const auto gruppen = rahmen(seite, spalten * Spalte);
        ASSERT_FALSE(gruppen.empty()) << s;
        // Every group has its headings, centred in their columns.
        for (int k = 0; k < spalten; ++k) {
            const auto kopf = texteMit(seite, f.koepfe[static_cast<std::size_t>(k)]);
            ASSERT_EQ(kopf.size(), gruppen.size()) << s << " " << k;
            // A heading such as "°K" is 2 characters of 25, so 50 wide, and starts (433 - 50) / 2
            // = 191 into its column. The number of hits covers all groups; the position is checked
            // for the first.
            EXPECT_EQ(kopf[0].x, gruppen[0].x + k * Spalte + (Spalte - 50) / 2);
            EXPECT_EQ(kopf[0].y, 450);
        }
    }
    EXPECT_EQ(rahmen(drucker.seite(1), spalten * Spalte), f.ersteSeite);
    const auto letzte = drucker.seite(f.seiten);
    EXPECT_EQ(rahmen(letzte, spalten * Spalte), f.letzteSeite);

    // Record rows: one text per column at x + 4, then the rule under them.
    const auto zeilen = zeilenTexte(letzte);
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(f.letzteZeilen * spalten));
    // The last record stands in the last group of the last page, so its x is the base for the
    // columns below.
    const int x = f.letzteSeite.back().x;
    for (int k = 0; k < spalten; ++k) {
        // Counts back from the end: with 3 columns, k = 0, 1, 2 picks the third last, second last
        // and last text.
        const Befehl& b = zeilen[zeilen.size() - static_cast<std::size_t>(spalten - k)];
        EXPECT_EQ(b.text, f.letzterSatz[static_cast<std::size_t>(k)]);
        // The offset 4 is half of the 8 by which a column is wider than its 17 characters.
        EXPECT_EQ(b.x, x + k * Spalte + 4);
        EXPECT_EQ(b.schrift, "Courier New");
    }
    const auto total = temperaturdruck::saetze(q);
    // Progress is reported once per record and ends at the total, across page breaks.
    ASSERT_EQ(fortschritt.size(), static_cast<std::size_t>(total));
    EXPECT_EQ(fortschritt.back(), total);
}

const std::vector<std::string> KCF{"°K", "°C", "°F"};

// The free width is split evenly around the groups. One group of 1299 on 2400 starts at 1101 / 2 =
// 550; two on 3400 leave 802 / 3 = 267, so the second starts at 267 + 1299 + 267 = 1833. A short
// last page can use fewer groups: in kelvinCelsius its 10 rows stay in one centred group, while 22
// or 41 rows are spread over two. An odd number puts the extra row in the first group, 21 and 20
// for 41.
INSTANTIATE_TEST_SUITE_P(
    Varianten, Temperaturdruck,
    ::testing::Values(
        // Three columns: one group upright (60 rows); the 10 rows left stay in it.
        Fall{"alleDreiHochkant130",
             41,
             Ausrichtung::Hochformat,
             false,
             Skala::Kelvin,
             130,
             3,
             KCF,
             "Kelvin <-> Celsius <-> Fahrenheit",
             {{550, 450 + 61 * 47}},
             {{550, 450 + 11 * 47}},
             10,
             {gedruckt(403.15L), gedruckt(130), gedruckt(266)}},
        // Lying: two groups of 39 rows, 78 a page; the 22 left are spread over both groups.
        Fall{"alleDreiQuer100",
             41,
             Ausrichtung::Querformat,
             false,
             Skala::Kelvin,
             100,
             2,
             KCF,
             "Kelvin <-> Celsius <-> Fahrenheit",
             {{267, 450 + 40 * 47}, {1833, 450 + 40 * 47}},
             {{267, 450 + 12 * 47}, {1833, 450 + 12 * 47}},
             22,
             {gedruckt(373.15L), gedruckt(100), gedruckt(212)}},
        Fall{"kelvinCelsius",
             42,
             Ausrichtung::Hochformat,
             false,
             Skala::Kelvin,
             250,
             3,
             {"°K", "°C"},
             "Kelvin <-> Celsius",
             {{222, 450 + 61 * 47}, {1310, 450 + 61 * 47}},
             {{767, 450 + 11 * 47}},
             10,
             {gedruckt(523.15L), gedruckt(250)}},
        Fall{"kelvinFahrenheitEinSatz",
             43,
             Ausrichtung::Hochformat,
             false,
             Skala::Kelvin,
             1,
             1,
             {"°K", "°F"},
             "Kelvin <-> Fahrenheit",
             {{767, 450 + 2 * 47}},
             {{767, 450 + 2 * 47}},
             1,
             {gedruckt(274.15L), gedruckt(33.8L)}},
        // Norm lists over several pages: Kelvin 501 records, 9 pages of 60, 21 on the last.
        Fall{"kelvinNormliste",
             41,
             Ausrichtung::Hochformat,
             true,
             Skala::Kelvin,
             0,
             9,
             KCF,
             "Kelvin <-> Celsius <-> Fahrenheit",
             {{550, 450 + 61 * 47}},
             {{550, 450 + 22 * 47}},
             21,
             {gedruckt(500), gedruckt(226.85L), gedruckt(440.33L)}},
        // Celsius 161 records: 120 on page 1, 41 spread over both pairs of page 2.
        Fall{"celsiusNormlisteOhneKelvin",
             44,
             Ausrichtung::Hochformat,
             true,
             Skala::Celsius,
             0,
             2,
             {"°C", "°F"},
             "Celsius <-> Fahrenheit",
             {{222, 450 + 61 * 47}, {1310, 450 + 61 * 47}},
             {{222, 450 + 22 * 47}, {1310, 450 + 21 * 47}},
             41,
             {gedruckt(60), gedruckt(140)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemperaturdruckNormliste, beginntBeimErstenSchritt) {
    Temperaturquelle q;
    q.Typ = 41;
    q.normliste = true;
    q.normSkala = Skala::Fahrenheit;
    // From -10 to 150 °F with both ends counted, 321 records mean steps of half a degree: 160 /
    // 0.5 + 1.
    EXPECT_EQ(temperaturdruck::saetze(q), 321);
    const Drucktabelle t = temperaturdruck::tabelle(q);
    // Records are numbered from 1, so 321 is the last valid number. Columns keep the order Kelvin,
    // Celsius, Fahrenheit, even though the list steps in Fahrenheit.
    EXPECT_EQ(t.satz(1),
              (std::vector<std::string>{gedruckt(249.817L), gedruckt(-23.33L), gedruckt(-10)}));
    EXPECT_EQ(t.satz(321),
              (std::vector<std::string>{gedruckt(338.71L), gedruckt(65.56L), gedruckt(150)}));
}

struct PlatzFall {
    const char* name;
    std::uint8_t typ;
    Ausrichtung ausrichtung;
    int gruppen;
    int zeilen;
};
class Seitenplatz : public ::testing::TestWithParam<PlatzFall> {};

// The page capacity follows the number of columns of a group.
TEST_P(Seitenplatz, folgtDerSpaltenzahl) {
    Druckaufnahme drucker;
    Drucklayout l;
    // A group of three columns takes 3 * 433 + 30 = 1329. That gives 2430 / 1329 = 1 group upright
    // and 3430 / 1329 = 2 lying; with two columns it is 896, so 2 and 3. The rows depend on the
    // page height alone, 60 or 39.
    temperaturdruck::messeSeite(drucker, GetParam().ausrichtung, 3, l, GetParam().typ);
    EXPECT_EQ(l.SpaltenProSeite, GetParam().gruppen);
    EXPECT_EQ(l.ZeilenProSpalte, GetParam().zeilen);
    EXPECT_EQ(l.SpaltenJeGruppe,
              static_cast<int>(temperatur::gezeigteSkalen(GetParam().typ).size()));
}

INSTANTIATE_TEST_SUITE_P(
    Varianten, Seitenplatz,
    ::testing::Values(PlatzFall{"dreiHochkant", 41, Ausrichtung::Hochformat, 1, 60},
                      PlatzFall{"dreiQuer", 41, Ausrichtung::Querformat, 2, 39},
                      PlatzFall{"zweiHochkant", 42, Ausrichtung::Hochformat, 2, 60},
                      PlatzFall{"zweiQuer", 44, Ausrichtung::Querformat, 3, 39}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemperaturdruckRahmen, teiltJedeSpalteAb) {
    Druckaufnahme drucker;
    Drucklayout l;
    temperaturdruck::messeSeite(drucker, Ausrichtung::Hochformat, 3, l, 41);
    // Draws one frame at x = 550 for 2 records; with the heading row its lower edge is 450 + 3 *
    // 47 = 591.
    druckjob::SpaltenRahmen(drucker, l, 550, 2);
    const auto& b = drucker.befehle();
    const int unten = 450 + 3 * 47;
    std::vector<std::pair<int, int>> teiler;
    // A divider is recognised as a move to the top edge followed by a command at the same x on the
    // lower edge. The frame's own left side at 550 is left out, so 983 and 1416 remain. The
    // condition k + 1 < size keeps b[k + 1] in range and also holds for an empty recording.
    for (std::size_t k = 0; k + 1 < b.size(); ++k)
        if (b[k].art == Art::BewegeZu && b[k].y == 450 && b[k + 1].x == b[k].x &&
            b[k + 1].y == unten && b[k].x != 550)
            teiler.push_back({b[k].x, b[k + 1].y});
    EXPECT_EQ(teiler,
              (std::vector<std::pair<int, int>>{{550 + Spalte, unten}, {550 + 2 * Spalte, unten}}));
}

} // namespace
