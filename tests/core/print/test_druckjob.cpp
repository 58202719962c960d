/*
 * Tests the table printing in druckjob, from its text helpers to complete pages. For the page
 * tests euroListe supplies the source, layoutFuer plans the layout on a recording printer, and
 * DruckeDaten draws with both; the recorded commands are then read back as frames, texts and rows.
 * The layout must be planned for the same number of records as the source holds. Expected
 * positions follow from a page 2400 wide, a table starting at 450, rows 47 high and columns 433
 * wide.
 */
#include "core/common/zahlformat.h"
#include "core/print/druckaufnahme.h"
#include "core/print/druckjob.h"
#include "seitenbefehle.h"
#include "support/druckbeispiel.h"

#include <gtest/gtest.h>

namespace {

using Art = Druckaufnahme::Art;
using Befehl = Druckaufnahme::Befehl;
using druckbeispiel::euroBlatt;
using druckbeispiel::euroListe;
using druckbeispiel::layoutFuer;

// --- rate line ---

struct KursFall {
    const char* name;
    std::uint8_t typ;
    long double kurs;
    bool nachEinheit1;
    const char* zeile;
};
class Kurszeile : public ::testing::TestWithParam<KursFall> {};

TEST_P(Kurszeile, zeigtDenKursMitDenStellenSeinesTextes) {
    const KursFall& f = GetParam();
    TDatenblatt b = euroBlatt();
    b.Kurs = f.kurs;
    // Type 11 keeps the short names of the euro sheet; the other types get a pair of their own, so
    // that the expected line shows which branch ran.
    if (f.typ != 11) {
        b.Kurz1 = "Meilen";
        b.Kurz2 = "KM";
    }
    EXPECT_EQ(druckjob::Kurszeile(f.typ, b, f.nachEinheit1), f.zeile);
}

// Towards unit 2 the rate is inverted. For type 11 that line has no "Kurs: " in front and six
// decimals: 1 / 1.95583 gives 0,511292. The other types keep the prefix and show up to 15
// significant digits, as 1 / 1.852 = 0,539956803455724 does.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kurszeile,
    ::testing::Values(
        KursFall{"euroNachEinheit1", 11, 1.95583L, true, "Kurs: 1 €UR = 1,95583 DM"},
        KursFall{"euroNachEinheit2", 11, 1.95583L, false, "1 DM = 0,511292 €UR"},
        KursFall{"seemeilenNachEinheit1", 21, 1.852L, true, "Kurs: 1 Meilen = 1,852 KM"},
        KursFall{"seemeilenNachEinheit2", 21, 1.852L, false,
                 "Kurs: 1 KM = 0,539956803455724 Meilen"},
        KursFall{"ganzerKurs", 13, 1000000.0L, true, "Kurs: 1 Meilen = 1000000 KM"},
        // General texts in exponent form are shown as they are, never as 0.
        KursFall{"kleinerKurs", 13, 0.00001L, true, "Kurs: 1 Meilen = 1E-5 KM"},
        KursFall{"grosserKursNachEinheit2", 13, 1000000.0L, false, "Kurs: 1 KM = 1E-6 Meilen"},
        KursFall{"riesigerKurs", 13, 1.5e16L, true, "Kurs: 1 Meilen = 1,5E16 KM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KurszeileTrenner, unbekannterTrennerZeigtDenAllgemeinenText) {
    // A separator that the number reader does not know (here the Arabic one) must not
    // turn the rate into 0.
    struct Trenner {
        // The separator is global, so the guard's destructor restores the comma on every way out
        // of the test; later tests expect commas in their texts.
        Trenner() { zahlformat::setzeDezimaltrenner("٫"); }
        ~Trenner() { zahlformat::setzeDezimaltrenner(","); }
    } trenner;
    TDatenblatt b;
    b.Kurs = 1.852L;
    b.Kurz1 = "Meilen";
    b.Kurz2 = "KM";
    EXPECT_EQ(druckjob::Kurszeile(21, b, true), "Kurs: 1 Meilen = 1٫852 KM");
}

TEST(Kopftexte, folgenDerSortierung) {
    // With false the list is sorted by unit 2, which puts Deutsche Mark first in the title and DM
    // over the left column.
    Druckquelle q = euroListe(1, false);
    const Kopftexte k = druckjob::kopftexte(q);
    EXPECT_EQ(k.Dokumenttitel, "Wandlex 'Deutsche Mark => €uro'");
    EXPECT_EQ(k.Untertitel, "Art: Deutsche Mark => €uro");
    EXPECT_EQ(k.linkerKopf, "DM");
    EXPECT_EQ(k.rechterKopf, "€UR");
    q.nachEinheit1 = true;
    // Both names have 21 characters, and the subtitle keeps 20 of each, so the final X must
    // vanish.
    q.Datenblatt.Name1 = "Zwanzig Zeichen langX";
    q.Datenblatt.Name2 = "Noch zwanzig ZeichenX";
    const Kopftexte lang = druckjob::kopftexte(q);
    EXPECT_EQ(lang.Untertitel, "Art: Zwanzig Zeichen lang => Noch zwanzig Zeichen");
    EXPECT_EQ(lang.Kurszeile, "Kurs: 1 €UR = 1,95583 DM");
}

// --- last page ---

struct RestFall {
    const char* name;
    int rest;
    int zeilen;
    int paare;
};
class LetzteSeite : public ::testing::TestWithParam<RestFall> {};

// LetzteSeite changes the layout in place. Up to half a column, 30 of 60 rows, one pair is enough
// and the row count stays. Above that the rest is shared over both pairs and rounded up: 31 gives
// 16 rows, so the second pair holds 15.
TEST_P(LetzteSeite, verteiltDenRest) {
    Drucklayout l;
    l.ZeilenProSpalte = 60;
    l.SpaltenProSeite = 2;
    druckjob::LetzteSeite(l, GetParam().rest);
    EXPECT_EQ(l.ZeilenProSpalte, GetParam().zeilen);
    EXPECT_EQ(l.SpaltenProSeite, GetParam().paare);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LetzteSeite,
                         ::testing::Values(RestFall{"eins", 1, 60, 1}, RestFall{"halb", 30, 60, 1},
                                           RestFall{"halbPlusEins", 31, 16, 2},
                                           RestFall{"hundert", 100, 50, 2},
                                           RestFall{"voll", 120, 60, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the job on the recording printer ---

using seitenbefehle::Rahmen;
using seitenbefehle::texteMit;
using seitenbefehle::zeilenTexte;

// Frames of column pairs.
std::vector<Rahmen> rahmen(const std::vector<Befehl>& befehle) {
    // 866 is the width of one pair, two columns of 433. Only inner frames are found, since the
    // outer edge does not start at 450.
    return seitenbefehle::rahmen(befehle, 866);
}

class Druckjob : public ::testing::Test {
protected:
    // Plans on the same recorder that then prints, and keeps the layout in the fixture. The
    // progress numbers are appended, so a second call in one test adds to those of the first.
    bool drucke(const Druckquelle& q, int saetze) {
        layout = layoutFuer(drucker, saetze);
        return druckjob::DruckeDaten(drucker, layout, q,
                                     [this](int i) { fortschritt.push_back(i); });
    }

    Druckaufnahme drucker;
    Drucklayout layout;
    std::vector<int> fortschritt;
};

// 250 records fill two pages of 120 and leave 10. Two pairs take 1732 of the 2400, and the rest is
// split into three gaps: 668 / 3 = 222, so the second pair starts at 222 + 866 + 222 = 1310. A
// lone pair is centred at (2400 - 866) / 2 = 767.
TEST_F(Druckjob, beispielMit250SaetzenAufDreiSeiten) {
    ASSERT_TRUE(drucke(euroListe(250), 250));
    ASSERT_EQ(drucker.seiten(), 3);
    EXPECT_EQ(drucker.befehle().front().art, Art::Ausrichtung);
    const auto titel = drucker.nur(Art::Titel);
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0].text, "Wandlex '€uro => Deutsche Mark'");
    EXPECT_EQ(drucker.befehle().back().art, Art::Ende);

    // Pages 1 and 2: two full pairs at the shared-out gaps.
    for (int s = 1; s <= 2; ++s) {
        const auto seite = drucker.seite(s);
        // The frame covers the heading row and 60 records, hence 61 heights of 47.
        EXPECT_EQ(rahmen(seite),
                  (std::vector<Rahmen>{{222, 450 + 61 * 47}, {1310, 450 + 61 * 47}}));
        const auto zeilen = zeilenTexte(seite);
        // Each record yields two texts, left then right, so record n of the page, counted from 0,
        // is found at 2n and 2n + 1.
        ASSERT_EQ(zeilen.size(), 240u);
        const int erster = (s - 1) * 120 + 1;
        EXPECT_EQ(zeilen[0].text, zahlformat::fest(erster, 17, 2));
        EXPECT_EQ(zeilen[0].x, 226);
        EXPECT_EQ(zeilen[0].y, 497);
        EXPECT_EQ(zeilen[1].x, 222 + 433 + 4);
        EXPECT_EQ(zeilen[1].text, zahlformat::fest(erster * 1.95583L, 17, 2));
        // Index 238 is the left text of the 120th record, the bottom row of the second pair. Index
        // 120 below is record 61, which starts that pair at the top again: the first pair is
        // filled completely before the second.
        EXPECT_EQ(zeilen[119 * 2].y, 450 + 60 * 47);
        EXPECT_EQ(zeilen[60 * 2].x, 1314);
        EXPECT_EQ(zeilen[60 * 2].y, 497);
        EXPECT_EQ(zeilen[60 * 2].text, zahlformat::fest(erster + 60, 17, 2));
    }
    // Page 3: ten records in one centred pair.
    const auto letzte = drucker.seite(3);
    EXPECT_EQ(rahmen(letzte), (std::vector<Rahmen>{{767, 450 + 11 * 47}}));
    const auto zeilen = zeilenTexte(letzte);
    ASSERT_EQ(zeilen.size(), 20u);
    EXPECT_EQ(zeilen[0].x, 771);
    EXPECT_EQ(zeilen[0].text, zahlformat::fest(241, 17, 2));
    EXPECT_EQ(zeilen[19].y, 450 + 10 * 47);
    EXPECT_EQ(zeilen[19].text, zahlformat::fest(250 * 1.95583L, 17, 2));
    // The unit heading stands once per pair, so a single hit confirms that the second pair was
    // dropped.
    EXPECT_EQ(texteMit(letzte, "€UR").size(), 1u);
    EXPECT_EQ(texteMit(letzte, "Seite 3 von 3").size(), 1u);

    // Progress is reported once per record across the pages and does not restart on a new page.
    ASSERT_EQ(fortschritt.size(), 250u);
    EXPECT_EQ(fortschritt.front(), 1);
    EXPECT_EQ(fortschritt.back(), 250);
}

TEST_F(Druckjob, jedeZeileHatIhreLinieUnterDenTexten) {
    ASSERT_TRUE(drucke(euroListe(3), 3));
    const auto& b = drucker.befehle();
    std::size_t zeile = 0;
    for (std::size_t k = 0; k < b.size(); ++k) {
        // Page head and column headings lie at 450 or above and are skipped; the first text below
        // opens a row.
        if (b[k].art != Art::Text || b[k].y <= 450)
            continue;
        // The counter goes up before it is used, so row 1 is expected at 497, one height below the
        // heading row.
        const int y = 450 + static_cast<int>(++zeile) * 47;
        // Guards the three accesses that follow. A row is exactly four commands: two texts, a move
        // and a line at the same y.
        ASSERT_LT(k + 3, b.size());
        EXPECT_EQ(b[k].y, y);
        EXPECT_EQ(b[k + 1].art, Art::Text);
        EXPECT_EQ(b[k + 2].art, Art::BewegeZu);
        EXPECT_EQ(b[k + 2].x, 767);
        EXPECT_EQ(b[k + 2].y, y);
        EXPECT_EQ(b[k + 3].art, Art::LinieZu);
        EXPECT_EQ(b[k + 3].x, 767 + 866);
        EXPECT_EQ(b[k + 3].y, y);
        // Together with the loop's own step this jumps over the whole row, so its right text is
        // not taken for a new one.
        k += 3;
    }
    EXPECT_EQ(zeile, 3u);
}

TEST_F(Druckjob, rahmenHatDoppelteKanteUndKopflinie) {
    ASSERT_TRUE(drucke(euroListe(2), 2));
    const auto& b = drucker.befehle();
    const int x = 767;
    const int unten = 450 + 3 * 47;
    // The inner frame runs from 450 to 591, the heading row plus two records. Next come the
    // divider between the columns, the rule at 496, one unit above the first record, and the outer
    // edge 2 units outside the inner one.
    const std::vector<std::pair<Art, std::pair<int, int>>> erwartet{
        {Art::BewegeZu, {x, 450}},
        {Art::LinieZu, {x, unten}},
        {Art::LinieZu, {x + 866, unten}},
        {Art::LinieZu, {x + 866, 450}},
        {Art::LinieZu, {x, 450}},
        {Art::BewegeZu, {x + 433, 450}},
        {Art::LinieZu, {x + 433, unten}},
        {Art::BewegeZu, {x, 496}},
        {Art::LinieZu, {x + 866, 496}},
        {Art::BewegeZu, {x - 2, 448}},
        {Art::LinieZu, {x - 2, unten + 2}},
        {Art::LinieZu, {x + 868, unten + 2}},
        {Art::LinieZu, {x + 868, 448}},
        {Art::LinieZu, {x - 2, 448}},
        {Art::Ende, {0, 0}}};
    // Without this check the unsigned subtraction below would wrap on a short recording. Comparing
    // from the end also proves that nothing is drawn between the outer edge and the end of the
    // document.
    ASSERT_GE(b.size(), erwartet.size());
    const std::size_t start = b.size() - erwartet.size();
    for (std::size_t k = 0; k < erwartet.size(); ++k) {
        EXPECT_EQ(b[start + k].art, erwartet[k].first) << k;
        EXPECT_EQ(b[start + k].x, erwartet[k].second.first) << k;
        EXPECT_EQ(b[start + k].y, erwartet[k].second.second) << k;
    }
}

struct AufteilungFall {
    const char* name;
    int saetze;
    std::vector<Rahmen> rahmen;
};
class Aufteilung : public ::testing::TestWithParam<AufteilungFall> {};

TEST_P(Aufteilung, einseitigerDruckVerteiltGleichmaessig) {
    Druckaufnahme drucker;
    Drucklayout l = layoutFuer(drucker, GetParam().saetze);
    ASSERT_TRUE(druckjob::DruckeDaten(drucker, l, euroListe(GetParam().saetze)));
    EXPECT_EQ(drucker.seiten(), 1);
    EXPECT_EQ(rahmen(drucker.befehle()), GetParam().rahmen);
    // texteMit compares whole texts, so the rate line, which also contains the unit, is not
    // counted.
    EXPECT_EQ(texteMit(drucker.befehle(), "€UR").size(), GetParam().rahmen.size());
    EXPECT_EQ(texteMit(drucker.befehle(), "Seite 1 von 1").size(), 1u);
}

// At 31 records the pairs differ in height: 16 records plus heading make 17 rows, 15 make 16. Each
// frame ends with its own last record.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Aufteilung,
    ::testing::Values(
        AufteilungFall{"einSatz", 1, {{767, 450 + 2 * 47}}},
        AufteilungFall{"halbePaarzeilen", 30, {{767, 450 + 31 * 47}}},
        AufteilungFall{"einerMehr", 31, {{222, 450 + 17 * 47}, {1310, 450 + 16 * 47}}},
        AufteilungFall{"hundert", 100, {{222, 450 + 51 * 47}, {1310, 450 + 51 * 47}}},
        AufteilungFall{"volleSeite", 120, {{222, 450 + 61 * 47}, {1310, 450 + 61 * 47}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Druckjob, seitenkopfInSeinenSchriften) {
    ASSERT_TRUE(drucke(euroListe(130), 130));
    const auto seite = drucker.seite(2);
    const auto name = texteMit(seite, "Wandlex");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].schrift, "Times New Roman");
    EXPECT_EQ(name[0].groesse, 30);
    // The recorder's widths work out at 2.5 per point and character: 30 pt gives 75, so seven
    // letters are 525 wide and the centred text starts at 1200 - 262 = 938.
    EXPECT_EQ(name[0].x, 1200 - 7 * 75 / 2);
    EXPECT_EQ(name[0].y, 10);

    const auto nummer = texteMit(seite, "Seite 2 von 2");
    ASSERT_EQ(nummer.size(), 1u);
    EXPECT_EQ(nummer[0].schrift, "Arial");
    EXPECT_EQ(nummer[0].groesse, 8);
    EXPECT_TRUE(nummer[0].stil.unterstrichen);
    // Right-aligned: 13 characters of 20 end exactly at the page edge, 2400.
    EXPECT_EQ(nummer[0].x, 2400 - 13 * 20);
    EXPECT_EQ(nummer[0].y, 0);
    // Found by its corner position, because the test does not fix what the text says.
    const auto vermerk = std::find_if(seite.begin(), seite.end(), [](const Befehl& b) {
        return b.art == Art::Text && b.x == 0 && b.y == 0;
    });
    ASSERT_NE(vermerk, seite.end());
    EXPECT_TRUE(vermerk->stil.unterstrichen);

    const auto art = texteMit(seite, "Art: €uro => Deutsche Mark");
    const auto kurs = texteMit(seite, "Kurs: 1 €UR = 1,95583 DM");
    ASSERT_EQ(art.size(), 1u);
    ASSERT_EQ(kurs.size(), 1u);
    EXPECT_EQ(art[0].schrift, "Arial");
    EXPECT_EQ(art[0].groesse, 16);
    EXPECT_FALSE(art[0].stil.unterstrichen);
    // The wider of the two (26 characters at 40) is centred; both start at its x.
    EXPECT_EQ(art[0].x, 1200 - 26 * 40 / 2);
    EXPECT_EQ(kurs[0].x, art[0].x);
    EXPECT_EQ(art[0].y, 200);
    EXPECT_EQ(kurs[0].y, 300);

    const auto kopf = texteMit(seite, "DM");
    ASSERT_EQ(kopf.size(), 1u); // one pair for the ten records left
    EXPECT_EQ(kopf[0].schrift, "Courier New");
    EXPECT_EQ(kopf[0].groesse, 10);
    // Centred in the right column: two characters of 25 leave 383 of 433, half of which is 191, so
    // the heading starts at 1391.
    EXPECT_EQ(kopf[0].x, 767 + 433 + (433 - 50) / 2);
    EXPECT_EQ(kopf[0].y, 450);
    EXPECT_EQ(zeilenTexte(seite).front().schrift, "Courier New");
    // The underlining of the page's top line must be switched off again before the table is drawn.
    EXPECT_FALSE(zeilenTexte(seite).front().stil.unterstrichen);

    // Searches the whole recording, not just page 2, for the rule that reaches the right edge at
    // 400.
    const auto linien = drucker.nur(Art::LinieZu);
    EXPECT_NE(std::find_if(linien.begin(), linien.end(),
                           [](const Befehl& b) { return b.x == 2400 && b.y == 400; }),
              linien.end());
}

TEST_F(Druckjob, schmaleSeiteVerkleinertUntertitelUndKurszeile) {
    // Needs a recorder of its own, because the width is set when it is created.
    Druckaufnahme schmal(1500, 3400);
    Druckquelle q = euroListe(5);
    q.Datenblatt.Name1 = "Zwanzig Zeichen lang";
    q.Datenblatt.Name2 = "Noch zwanzig Zeichen";
    Drucklayout l = layoutFuer(schmal, 5);
    ASSERT_TRUE(druckjob::DruckeDaten(schmal, l, q));
    const auto art =
        texteMit(schmal.befehle(), "Art: Zwanzig Zeichen lang => Noch zwanzig Zeichen");
    ASSERT_EQ(art.size(), 1u);
    // 49 characters: 16 pt is 1960 wide, 12 pt the first size within 1500.
    EXPECT_EQ(art[0].groesse, 12);
    EXPECT_EQ(art[0].x, 750 - 49 * 30 / 2);
    const auto kurs = texteMit(schmal.befehle(), "Kurs: 1 €UR = 1,95583 DM");
    ASSERT_EQ(kurs.size(), 1u);
    // Alone, the 24 characters of the rate line would fit at 16 pt with 960, but both lines share
    // the size and the start that the wider one needs.
    EXPECT_EQ(kurs[0].groesse, 12);
    EXPECT_EQ(kurs[0].x, art[0].x);
}

TEST_F(Druckjob, nachEinheit2TauschtDieSpalten) {
    ASSERT_TRUE(drucke(euroListe(3, false), 3));
    const auto zeilen = zeilenTexte(drucker.befehle());
    ASSERT_EQ(zeilen.size(), 6u);
    // The swap affects the columns, not the record: 1 €UR still belongs to 1.95583 DM, but the DM
    // value now stands on the left.
    EXPECT_EQ(zeilen[0].text, zahlformat::fest(1.95583L, 17, 2));
    EXPECT_EQ(zeilen[1].text, zahlformat::fest(1, 17, 2));
    EXPECT_EQ(texteMit(drucker.befehle(), "1 DM = 0,511292 €UR").size(), 1u);
    EXPECT_EQ(drucker.nur(Art::Titel)[0].text, "Wandlex 'Deutsche Mark => €uro'");
}

// The source holds no records; the rows are computed by counting 1 to 240 on the left and dividing
// by the rate on the right. That gives 480 texts on two full pages.
TEST_F(Druckjob, normlisteRechnetJedenSatz) {
    Druckquelle q = euroListe(0, false);
    q.normliste = true;
    layout = druckbeispiel::layoutFuer(drucker, 0);
    // The layout was planned for 0 records and has to be counted again for the norm list before
    // the job may run.
    drucklayout::seitenInfo(layout, true, 2, 0);
    ASSERT_TRUE(druckjob::DruckeDaten(drucker, layout, q));
    EXPECT_EQ(drucker.seiten(), 2);
    const auto zeilen = zeilenTexte(drucker.befehle());
    ASSERT_EQ(zeilen.size(), 480u);
    EXPECT_EQ(zeilen[0].text, "                1");
    EXPECT_EQ(zeilen[1].text, zahlformat::fest(1.0L / 1.95583L, 17, 2));
    EXPECT_EQ(zeilen[478].text, "              240");
    EXPECT_EQ(texteMit(drucker.befehle(), "Seite 2 von 2").size(), 1u);
}

// Three ways to get false: no records, a printer that refuses to begin, and a page too low for the
// table. In the first and last case the document is not even opened; in the second no text is
// drawn.
TEST_F(Druckjob, nichtsOhneSaetzeOderGeoeffnetesDokument) {
    EXPECT_FALSE(drucke(euroListe(0), 0));
    EXPECT_TRUE(drucker.nur(Art::Beginn).empty());
    drucker.laesstBeginnen = false;
    EXPECT_FALSE(drucke(euroListe(5), 5));
    EXPECT_TRUE(drucker.nur(Art::Text).empty());
    // Heading and one record would reach 450 + 2 * 47 = 544, beyond the height of 500, so not a
    // single row fits.
    Druckaufnahme klein(2400, 500);
    Drucklayout l = layoutFuer(klein, 5);
    EXPECT_FALSE(druckjob::DruckeDaten(klein, l, euroListe(5)));
    EXPECT_TRUE(klein.nur(Art::Beginn).empty());
}

} // namespace
