/*
 * Checks a sorted list of text records: where an insertion lands, which index it reports, and
 * whether the columns of a record stay together. The parameterised test feeds a row of insertions
 * into a fresh list, then compares the reported indexes, the records read back by alle, and the
 * index finde gives for each of them. Two further tests cover removal with clearing, and the
 * export of chosen columns as copied text and as CSV.
 */
#include "core/common/tabellentext.h"
#include "core/sitzung/satzliste.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Satz = Satzliste::Satz;
using Regel = Satzliste::Gleichstand;

// Case-insensitive, as the lists sort: "a" and "A" sort equal but are different texts.
int ohneGross(const std::string& a, const std::string& b) {
    // The loop covers only the length both texts share, so neither index runs past the end.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char can be
        // negative for bytes above 127, hence the cast.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With an equal shared part the shorter text sorts first: "a" comes before "ab", while "a" and
    // "A" give 0 and count as a tie.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Reads whole records by index, so a comparison with the result also shows a column that has
// slipped against the others.
std::vector<Satz> alle(const Satzliste& liste) {
    std::vector<Satz> s;
    for (int i = 0; i < liste.anzahl(); ++i)
        s.push_back(liste.satz(i));
    return s;
}

// One run of insertions; eingaben and indizes run in parallel, one reported index for each record.
struct Fall {
    const char* name;
    // Decides between records whose first column sorts equal: by the second column, or by order of
    // arrival.
    Regel regel;
    std::size_t spalten;
    // False leaves the list's own order in place; true hands it ohneGross.
    bool ohneGrossschreibung;
    std::vector<Satz> eingaben;
    // The position at the moment of insertion, which later insertions may shift; -1 stands for a
    // refused record.
    std::vector<int> indizes; // what each insertion reports
    std::vector<Satz> danach;
};

// Lets GoogleTest print a failing parameter by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << f.name;
}

class Einfuegen : public ::testing::TestWithParam<Fall> {};

TEST_P(Einfuegen, stehtAnSeinerStelleOderWirdAbgelehnt) {
    const Fall& f = GetParam();
    Satzliste liste(f.spalten, f.regel);
    // The order is set while the list is still empty, so the first record is already placed by it.
    if (f.ohneGrossschreibung)
        liste.setzeSortierung(ohneGross);
    std::vector<int> indizes;
    for (const Satz& s : f.eingaben)
        indizes.push_back(liste.einfuegen(s));
    EXPECT_EQ(indizes, f.indizes);
    EXPECT_EQ(alle(liste), f.danach);
    // finde has to tell apart records that merely sort equal: with {"k","1","2"} at 0 and
    // {"K","1","2"} at 1, each must give its own index.
    for (std::size_t i = 0; i < f.danach.size(); ++i)
        EXPECT_EQ(liste.finde(f.danach[i]), static_cast<int>(i));
}

// In the first case "5 c" goes to 0, "5 a" before it to 0, "7 x" behind both to 2, "5 b" between a
// and c to 1, and "1 z" to 0. By arrival, the second "k" comes behind "k" and "K", which "a" has
// moved to 1 and 2, so it reports 3.
INSTANTIATE_TEST_SUITE_P(
    Satzliste, Einfuegen,
    ::testing::Values(Fall{"zweiSpaltenGleicheErsteNachDerZweiten",
                           Regel::ZweiteSpalte,
                           2,
                           false,
                           {{"5", "c"}, {"5", "a"}, {"7", "x"}, {"5", "b"}, {"1", "z"}},
                           {0, 0, 2, 1, 0},
                           {{"1", "z"}, {"5", "a"}, {"5", "b"}, {"5", "c"}, {"7", "x"}}},
                      // A negative rate: the second column falls while the first rises.
                      Fall{"zweiSpaltenFallendeZweiteBleibtGepaart",
                           Regel::ZweiteSpalte,
                           2,
                           false,
                           {{"1", "-1"}, {"3", "-3"}, {"2", "-2"}},
                           {0, 1, 1},
                           {{"1", "-1"}, {"2", "-2"}, {"3", "-3"}}},
                      Fall{"zweiSpaltenNachDerUebergebenenSortierung",
                           Regel::ZweiteSpalte,
                           2,
                           true,
                           {{"b", "2"}, {"B", "1"}, {"a", "9"}, {"A", "3"}},
                           {0, 0, 0, 0},
                           {{"A", "3"}, {"a", "9"}, {"B", "1"}, {"b", "2"}}},
                      Fall{"temperaturenGleicheErsteInAnkunftsfolge",
                           Regel::Ankunft,
                           3,
                           true,
                           {{"k", "3", "z"}, {"K", "1", "y"}, {"a", "0", "0"}, {"k", "2", "x"}},
                           {0, 1, 0, 3},
                           {{"a", "0", "0"}, {"k", "3", "z"}, {"K", "1", "y"}, {"k", "2", "x"}}},
                      Fall{"gleicherSatzWirdAbgelehnt",
                           Regel::ZweiteSpalte,
                           2,
                           false,
                           {{"5", "a"}, {"5", "a"}, {"5", "b"}, {"5", "b"}},
                           {0, -1, 1, -1},
                           {{"5", "a"}, {"5", "b"}}},
                      Fall{"gleicheTemperaturWirdAbgelehntNurGleichSortierteNicht",
                           Regel::Ankunft,
                           3,
                           true,
                           {{"k", "1", "2"}, {"k", "1", "2"}, {"K", "1", "2"}, {"k", "1", "3"}},
                           {0, -1, 1, 2},
                           {{"k", "1", "2"}, {"K", "1", "2"}, {"k", "1", "3"}}},
                      Fall{"falscheSpaltenzahlWirdAbgelehnt",
                           Regel::Ankunft,
                           3,
                           false,
                           {{"1", "2"}, {"1", "2", "3", "4"}, {"1", "2", "3"}},
                           {-1, -1, 0},
                           {{"1", "2", "3"}}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Satzliste, entfernenHaeltDieSpaltenGepaart) {
    Satzliste liste(3, Regel::Ankunft);
    for (const Satz& s : {Satz{"1", "a", "x"}, Satz{"2", "b", "y"}, Satz{"3", "c", "z"}})
        liste.einfuegen(s);
    // Three records have the indexes 0 to 2; -1 and 3 lie just outside on either side and must
    // remove nothing.
    EXPECT_FALSE(liste.entferne(-1));
    EXPECT_FALSE(liste.entferne(3));
    EXPECT_TRUE(liste.entferne(1));
    EXPECT_EQ(alle(liste), (std::vector<Satz>{{"1", "a", "x"}, {"3", "c", "z"}}));
    // The columns are also read singly, since each must have lost the same row.
    EXPECT_EQ(liste.spalte(1), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(liste.spalte(2), (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(liste.finde({"2", "b", "y"}), -1);
    // A removed record may come again, at its place.
    EXPECT_EQ(liste.einfuegen({"2", "b", "y"}), 1);
    // After clearing, index 0 is out of range, and satz answers with an empty record.
    liste.leeren();
    EXPECT_TRUE(liste.leer());
    EXPECT_TRUE(liste.spalte(2).empty());
    EXPECT_TRUE(liste.satz(0).empty());
}

// The numbers 0 and 2 choose the columns in the order of the headings, so the middle column with
// "0,00" and "1,00" must not appear.
TEST(Satzliste, tabelleGibtDieGewaehltenSpaltenFuerKopieUndCsv) {
    Satzliste liste(3, Regel::Ankunft);
    liste.einfuegen({"    273,15", "      0,00", "     32,00"});
    liste.einfuegen({"    274,15", "      1,00", "     33,80"});
    const tabellentext::Tabelle t = liste.tabelle({"°K", "°F"}, {0, 2});
    // The blanks that align the list texts are dropped on export. Copies use tabs and a plain line
    // feed.
    EXPECT_EQ(tabellentext::alle(t), "°K\t°F\n273,15\t32,00\n274,15\t33,80\n");
    // CSV separates with semicolons, as the comma is the decimal sign here, starts with the byte
    // order mark and ends its lines with CR LF.
    EXPECT_EQ(tabellentext::csv(t),
              std::string(tabellentext::Bom) + "°K;°F\r\n273,15;32,00\r\n274,15;33,80\r\n");
    // A single record is joined with tabs too, but carries no line end.
    EXPECT_EQ(tabellentext::datensatz(t.zeilen[1]), "274,15\t33,80");
}

} // namespace
