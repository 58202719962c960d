/*
 * Checks the page arithmetic and the texts around the start of a print: measured page, records per
 * page, page count, lines of the norm list and the decision whether to print. The layout tests run
 * a recording printer through gemessen(), so the expected pixels follow from its page size and
 * font. The Druckstart tests skip measuring and build their counts with layoutMit(). seitenInfo()
 * also writes record and page counts into the layout it is given, so the tests that read them call
 * it first.
 */
#include "core/common/zahlformat.h"
#include "core/print/druckaufnahme.h"
#include "core/print/drucklayout.h"
#include "core/print/druckstart.h"
#include "core/print/normliste.h"

#include <gtest/gtest.h>

namespace {

// The worked example: page 2400 × 3400, text height 47 and sample width 425 at 10 pt.
Drucklayout gemessen(Druckaufnahme& drucker, Ausrichtung ausrichtung = Ausrichtung::Hochformat,
                     int schrift = 3) {
    Drucklayout layout;
    // messeSeite fills the layout through its last parameter and leaves the chosen font set on the
    // printer, which is why a test can ask the printer for font name and size afterwards.
    drucklayout::messeSeite(drucker, ausrichtung, schrift, layout);
    return layout;
}

TEST(Seitenmass, beispielseiteHaelt120Saetze) {
    Druckaufnahme drucker;
    const Drucklayout l = gemessen(drucker);
    EXPECT_EQ(l.SeitenBreite, 2400);
    EXPECT_EQ(l.SeitenHoehe, 3400);
    EXPECT_EQ(l.ZeilenHoehe, 47);
    // Sample width 425 plus 8 gives 433. Rows come from (3400 - 450 - 94) / 47 = 60, the 94 being
    // two row heights. A pair of columns takes 2 * 433 + 30 = 896, and (2400 + 30) / 896 gives 2
    // pairs, so 60 * 2 = 120 records.
    EXPECT_EQ(l.SpaltenBreite, 433);
    EXPECT_EQ(l.ZeilenProSpalte, 60);
    EXPECT_EQ(l.SpaltenProSeite, 2);
    EXPECT_EQ(l.proSeite(), 120);
    EXPECT_EQ(drucker.schriftname(), "Courier New");
    EXPECT_EQ(drucker.schriftgroesse(), 10);
}

TEST(Seitenmass, querformatGibtMehrPaareUndWenigerZeilen) {
    Druckaufnahme drucker;
    const Drucklayout l = gemessen(drucker, Ausrichtung::Querformat);
    EXPECT_EQ(l.SeitenBreite, 3400);
    EXPECT_EQ(l.SeitenHoehe, 2400);
    // Lying, 1856 / 47 gives 39 rows and 3430 / 896 gives 3 pairs: 117 records a page against 120
    // upright.
    EXPECT_EQ(l.ZeilenProSpalte, (2400 - 450 - 94) / 47);
    EXPECT_EQ(l.SpaltenProSeite, 3430 / 896);
    const auto ausrichtungen = drucker.nur(Druckaufnahme::Art::Ausrichtung);
    // The orientation has to reach the printer exactly once; the recorded x is 1 for Querformat.
    ASSERT_EQ(ausrichtungen.size(), 1u);
    EXPECT_EQ(ausrichtungen[0].x, 1);
}

// index is what the caller passes as the font choice, punkte the size the printer must end up
// with.
struct SchriftFall {
    const char* name;
    int index;
    int punkte;
};
class Schrifthoehe : public ::testing::TestWithParam<SchriftFall> {};

TEST_P(Schrifthoehe, folgtDerWahl) {
    Druckaufnahme drucker;
    const Drucklayout l = gemessen(drucker, Ausrichtung::Hochformat, GetParam().index);
    const int p = GetParam().punkte;
    EXPECT_EQ(drucker.schriftgroesse(), p);
    // Multiply first, then divide: each division drops its remainder, so the order decides the
    // pixel. At 9 pt the whole sample is 425 * 9 / 10 = 382, while 17 single characters of 25 * 9
    // / 10 = 22 would make 374. At 14 pt the rows are 65 high and the columns 603 wide, which
    // leaves 43 rows and 2430 / 1236 = 1 pair.
    EXPECT_EQ(l.ZeilenHoehe, 47 * p / 10);
    EXPECT_EQ(l.SpaltenBreite, 17 * 25 * p / 10 + 8);
    EXPECT_EQ(l.ZeilenProSpalte, (3400 - 450 - 2 * l.ZeilenHoehe) / l.ZeilenHoehe);
    EXPECT_EQ(l.SpaltenProSeite, 2430 / (2 * l.SpaltenBreite + 30));
}

// The sizes do not rise evenly with the index (6, 8, 9, 10, 11, 12, 14), so each index is paired
// with its own size here.
INSTANTIATE_TEST_SUITE_P(Alle, Schrifthoehe,
                         ::testing::Values(SchriftFall{"p6", 0, 6}, SchriftFall{"p8", 1, 8},
                                           SchriftFall{"p9", 2, 9}, SchriftFall{"p10", 3, 10},
                                           SchriftFall{"p11", 4, 11}, SchriftFall{"p12", 5, 12},
                                           SchriftFall{"p14", 6, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeitenFall {
    const char* name;
    int saetze;
    int proSeite;
    int seiten;
};
class Seitenzahl : public ::testing::TestWithParam<SeitenFall> {};

TEST_P(Seitenzahl, rundetAufGanzeSeiten) {
    // A started page counts as a whole one: 121 records at 120 a page need 2 pages, 120 need 1. No
    // records need no page, and a page that holds nothing gives 0 instead of a division by zero.
    EXPECT_EQ(drucklayout::seitenFuer(GetParam().saetze, GetParam().proSeite), GetParam().seiten);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Seitenzahl,
    ::testing::Values(SeitenFall{"eins", 1, 120, 1}, SeitenFall{"volleSeite", 120, 120, 1},
                      SeitenFall{"eineMehr", 121, 120, 2}, SeitenFall{"zweiVolle", 240, 120, 2},
                      SeitenFall{"beispiel250", 250, 120, 3}, SeitenFall{"keiner", 0, 120, 0},
                      SeitenFall{"seiteOhnePlatz", 250, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Seitentexte, label2ZeigtSeitenUndSaetzeMitPunkten) {
    // The page number is padded to 2 characters and the record total to 5, so the entries line up.
    // The total is pages times records per page: 10 * 120 = 1.200, with the point counted in the
    // 5.
    EXPECT_EQ(drucklayout::seitenLabel(1, 120), " 1 =>   120 Datensätze");
    EXPECT_EQ(drucklayout::seitenLabel(10, 120), "10 => 1.200 Datensätze");
    EXPECT_EQ(drucklayout::seitenLabel(3, 0), " 3 =>     0 Datensätze");
}

// The text for the worked example, 2 pairs of 60 rows. Pairs and rows are padded to 3 characters,
// and \r separates the lines.
const std::string Kopf = "Pro Seite können   2 Spalten mit je  60 Zeilen angezeigt werden.\r"
                         "Das bedeuted, daß auf jede Seite 120 Datensätze angezeigt werden können"
                         "\r\r";

TEST(Seitentexte, aktuelleListeWirdAufSeitenVerteilt) {
    Druckaufnahme drucker;
    Drucklayout l = gemessen(drucker);
    // For the current list the record count is the input and the pages are derived: 250 / 120
    // rounds up to 3. The page argument 1 has no effect on that result.
    EXPECT_EQ(drucklayout::seitenInfo(l, false, 1, 250),
              Kopf + "Die 250 Datensätze der Liste werden auf 3 Seiten verteilt.");
    EXPECT_EQ(l.SatzAnzahl, 250);
    EXPECT_EQ(l.SeitenAnzahl, 3);
    // One record switches both nouns and the verb to the singular; the same layout is reused, so
    // its counts must be overwritten and not added up.
    EXPECT_EQ(drucklayout::seitenInfo(l, false, 1, 1),
              Kopf + "Der 1 Datensatz der Liste wird auf 1 Seite verteilt.");
    EXPECT_EQ(l.SeitenAnzahl, 1);
    EXPECT_EQ(drucklayout::seitenInfo(l, false, 1, 1200),
              Kopf + "Die 1.200 Datensätze der Liste werden auf 10 Seiten verteilt.");
}

TEST(Seitentexte, normlisteEndetNachDerSeitenangabe) {
    Druckaufnahme drucker;
    Drucklayout l = gemessen(drucker);
    // For the norm list it is the other way round: the 4 chosen pages are the input and give 4 *
    // 120 = 480 records. The 250 passed as list length must not show up in the layout.
    EXPECT_EQ(drucklayout::seitenInfo(l, true, 4, 250), Kopf);
    EXPECT_EQ(l.SeitenAnzahl, 4);
    EXPECT_EQ(l.SatzAnzahl, 480);
}

TEST(Seitentexte, seiteOhnePlatzZeigtNullUndTeiltNicht) {
    // Height 500 leaves 500 - 450 - 94 = -44 for the rows, less than one row, and the expected
    // count is 0. seitenInfo then has to report 0 pages without dividing by the capacity.
    Druckaufnahme drucker(2400, 500);
    Drucklayout l = gemessen(drucker);
    EXPECT_EQ(l.ZeilenProSpalte, 0);
    EXPECT_EQ(l.proSeite(), 0);
    EXPECT_EQ(drucklayout::seitenInfo(l, false, 1, 5),
              "Pro Seite können   2 Spalten mit je   0 Zeilen angezeigt werden.\r"
              "Das bedeuted, daß auf jede Seite  0 Datensätze angezeigt werden können\r\r"
              "Die 5 Datensätze der Liste werden auf 0 Seiten verteilt.");
    EXPECT_EQ(l.SeitenAnzahl, 0);
}

// rechts is the full printed field of 17 characters, leading spaces included.
struct NormFall {
    const char* name;
    int i;
    long double kurs;
    int nachkomma;
    bool nachEinheit1;
    const char* rechts;
};
class Normsatz : public ::testing::TestWithParam<NormFall> {};

TEST_P(Normsatz, zahlUndUmgerechneterWert) {
    const NormFall& f = GetParam();
    const Satztexte s = normliste::satz(f.i, f.kurs, f.nachkomma, f.nachEinheit1);
    // The left text is the record number itself, without a thousands point, padded on the left to
    // 17 characters.
    EXPECT_EQ(s.links, std::string(17 - std::to_string(f.i).size(), ' ') + std::to_string(f.i));
    EXPECT_EQ(s.rechts, f.rechts);
}

// With nachEinheit1 the number is multiplied by the rate, 3 * 2.54 = 7,62; without it, it is
// divided, 3 / 2.54 = 1,18. With no decimals the comma goes too: 12 * 1.95583 = 23.47 prints as
// 23.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Normsatz,
    ::testing::Values(NormFall{"zollNachEinheit1", 3, 2.54L, 2, true, "             7,62"},
                      NormFall{"zollNachEinheit2", 3, 2.54L, 2, false, "             1,18"},
                      NormFall{"meilenNachEinheit2", 10, 1.6093L, 4, false, "           6,2139"},
                      NormFall{"ohneNachkomma", 12, 1.95583L, 0, true, "               23"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Normsatz, passtNurBisSiebzehnZeichen) {
    // 999 * 1000000 has 9 digits; with the comma and 7 decimals that makes 17 characters, the
    // widest that fits. Record 1000 has one digit more, so 18.
    EXPECT_TRUE(normliste::passt(normliste::satz(999, 1000000.0L, 7, true)));
    EXPECT_FALSE(normliste::passt(normliste::satz(1000, 1000000.0L, 7, true)));
    EXPECT_EQ(normliste::passendeSaetze(3000, 1000000.0L, 7, true), 999);
    EXPECT_EQ(normliste::passendeSaetze(3000, 1.95583L, 2, true), 3000);
    // Even the first record is too long here: 13 digits, comma and 7 decimals make 21 characters.
    EXPECT_EQ(normliste::passendeSaetze(10, 1.0e12L, 7, true), 0);
}

// The field width counts characters: with "٫" (two bytes) as the separator a value of 17
// characters still fits.
TEST(Normsatz, breiteZaehltZeichenAuchMitZweiByteTrenner) {
    // The separator is shared state of zahlformat. All results are therefore taken before the
    // comma is put back, and the checks follow after that, so later tests format with the comma
    // again.
    zahlformat::setzeDezimaltrenner("\u066B");
    const Satztexte s = normliste::satz(999, 1000000.0L, 7, true);
    const bool passt = normliste::passt(s);
    const std::int32_t saetze = normliste::passendeSaetze(3000, 1000000.0L, 7, true);
    zahlformat::setzeDezimaltrenner(",");
    EXPECT_EQ(s.rechts, "999000000\u066B0000000");
    EXPECT_TRUE(passt);
    EXPECT_EQ(saetze, 999);
}

// Sets just the counts that pruefe() is tested with and keeps them consistent: records = pages *
// rows * pairs. Widths and heights stay at their defaults.
Drucklayout layoutMit(int zeilen, int paare, int seiten) {
    Drucklayout l;
    l.ZeilenProSpalte = zeilen;
    l.SpaltenProSeite = paare;
    l.SeitenAnzahl = seiten;
    l.SatzAnzahl = seiten * zeilen * paare;
    return l;
}

TEST(Druckstart, zuLangeZahlenFuehrenZurFrage) {
    // 150 * 2 = 300 records a page and 10 pages make 3000 records. Of these 999 fit the field, and
    // 999 / 300 rounds up to 4 pages, so the offer names fewer pages than were chosen.
    const Drucklayout l = layoutMit(150, 2, 10);
    const druckstart::Pruefung p = druckstart::pruefe(l, true, 1000000.0L, 7, true);
    EXPECT_EQ(p.entscheidung, druckstart::Entscheidung::Nachfragen);
    EXPECT_EQ(p.saetze, 999);
    EXPECT_EQ(p.seiten, 4);
    EXPECT_EQ(p.meldung,
              "Auf Grund der momentanen Einstellungen (7 Nachkommastellen) können nur 999 der "
              "3000 Datensätze ausgegeben werden.\rDie anderen Zahlen sind für die Ausgabe (max. "
              "17 Zeichen) zu lang.\r\rDrücken Sie auf 'Ok', um die 999 Datensätze auf 4 Seiten "
              "auszudrucken.\rOder beenden Sie den Ausdruck mit 'Abbruch'.");
}

TEST(Druckstart, eineSeiteOhneMehrzahl) {
    // With 1000 records a page the 999 that fit need a single page, and the message must say
    // "Seite" rather than "Seiten".
    const druckstart::Pruefung p =
        druckstart::pruefe(layoutMit(500, 2, 3), true, 1000000.0L, 7, true);
    EXPECT_EQ(p.seiten, 1);
    EXPECT_NE(p.meldung.find("um die 999 Datensätze auf 1 Seite auszudrucken."), std::string::npos);
}

TEST(Druckstart, passendeNormlisteUndAktuelleListeDruckenSofort) {
    const Drucklayout l = layoutMit(60, 2, 10);
    // The longest value, 1200 * 1.95583 = 2346,99 or so, is well within 17 characters, so all 1200
    // records go out on the 10 chosen pages without a question.
    const auto norm = druckstart::pruefe(l, true, 1.95583L, 2, true);
    EXPECT_EQ(norm.entscheidung, druckstart::Entscheidung::Drucken);
    EXPECT_EQ(norm.saetze, 1200);
    EXPECT_EQ(norm.seiten, 10);
    // The lists hold only lines that fit; the rate is not looked at.
    const auto liste = druckstart::pruefe(l, false, 1.0e12L, 7, true);
    EXPECT_EQ(liste.entscheidung, druckstart::Entscheidung::Drucken);
    EXPECT_TRUE(liste.meldung.empty());
}

TEST(Druckstart, ohneEinzigenPassendenSatzWirdNichtsAngeboten) {
    // Since record 1 is already too long, there is no shorter print to offer, and the answer
    // differs from Nachfragen.
    const auto p = druckstart::pruefe(layoutMit(60, 2, 1), true, 1.0e12L, 7, true);
    EXPECT_EQ(p.entscheidung, druckstart::Entscheidung::NichtsPasst);
    EXPECT_EQ(p.saetze, 0);
    EXPECT_EQ(p.meldung, "Auf Grund der momentanen Einstellungen (7 Nachkommastellen) kann kein "
                         "Datensatz ausgegeben werden.\rAlle Zahlen der Normliste sind für die "
                         "Ausgabe (max. 17 Zeichen) zu lang.");
}

TEST(Druckstart, seiteOhnePlatzVerweigertDenDruck) {
    for (const bool norm : {true, false}) {
        // Zero rows also mean zero records. The rate would fit the field, so the refusal must come
        // from the page, for the norm list and the current list alike.
        const auto p = druckstart::pruefe(layoutMit(0, 2, 1), norm, 1.95583L, 2, true);
        EXPECT_EQ(p.entscheidung, druckstart::Entscheidung::KeinPlatz);
        EXPECT_EQ(p.meldung, "Bei dieser Schrifthöhe passt kein Datensatz auf eine Seite.\r"
                             "Bitte wählen Sie eine kleinere Schrifthöhe.");
    }
}

} // namespace
