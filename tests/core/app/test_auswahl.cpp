/*
 * Checks that the codes offered by auswahl and the rows of katalog fit together, and what
 * katalog::lade does to a session. The first test walks through the whole selection; the table
 * test loads single types and compares the fields. The last two load several types into one
 * session, to show what a later load keeps and what it overwrites.
 */
#include "core/app/auswahl.h"
#include "core/sheet/katalog.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Auswahl, jederTypHatGenauEinZiel) {
    std::set<int> gesehen;
    const auto arten = auswahl::arten();
    for (int a = 0; a < static_cast<int>(arten.size()); ++a) {
        for (int v = 0; v < static_cast<int>(arten[a].varianten.size()); ++v) {
            const std::uint8_t typ = auswahl::typ(a, v);
            // insert() reports false for a code already seen, so two variants sharing a code fail
            // here, with the code in the message.
            EXPECT_TRUE(gesehen.insert(typ).second) << int(typ);
            // Every code that opens the two-unit sheet has a data sheet in the catalogue.
            const bool umrechenblatt = auswahl::ziel(typ) == auswahl::Ziel::Umrechenblatt;
            // Holds both ways: a conversion code without a row fails, and so does a row whose code
            // opens another sheet.
            EXPECT_EQ(umrechenblatt, katalog::zeile(typ) != nullptr) << int(typ);
        }
    }
    EXPECT_EQ(gesehen.size(), 19u);
    EXPECT_EQ(auswahl::ziel(45), auswahl::Ziel::Windchillblatt);
    EXPECT_EQ(auswahl::ziel(53), auswahl::Ziel::Umrechenblatt);
    EXPECT_EQ(auswahl::ziel(46), auswahl::Ziel::KeinDatenblatt);
    EXPECT_EQ(auswahl::ziel(44), auswahl::Ziel::Temperaturblatt);
}

struct KatalogFall {
    const char* name;
    int typ;
    long double kurs;
    int nachkomma;
    int fokus2;
    const char* kurz1;
};

class KatalogTabelle : public ::testing::TestWithParam<KatalogFall> {};

TEST_P(KatalogTabelle, laedtDasDatenblatt) {
    const KatalogFall& f = GetParam();
    Sitzung s;
    // A marker that none of the rows sets: where 99 is still there after loading, lade left Fokus2
    // alone.
    s.Fokus2 = 99;
    s.Typ = static_cast<std::uint8_t>(f.typ);
    ASSERT_NE(katalog::lade(s), nullptr);
    // Compared exactly, so the expected rates need the L suffix; where long double is wider, a
    // plain 1.95583 would be a different number.
    EXPECT_EQ(s.Datenblatt.Kurs, f.kurs);
    EXPECT_EQ(s.Nachkomma, f.nachkomma);
    EXPECT_EQ(s.Fokus2, f.fokus2);
    EXPECT_EQ(s.Datenblatt.Kurz1.str(), f.kurz1);
}

INSTANTIATE_TEST_SUITE_P(Typen, KatalogTabelle,
                         ::testing::Values(KatalogFall{"euro", 11, 1.95583L, 2, 1, "€UR"},
                                           // Rows with a rate dialog leave Fokus2 to the sheet.
                                           KatalogFall{"dollar", 12, 0.0L, 2, 99, "$"},
                                           KatalogFall{"freierKurs", 13, 0.0L, 3, 99, ""},
                                           KatalogFall{"zoll", 23, 2.54L, 2, 2, "\""},
                                           KatalogFall{"landmeile", 22, 1.6093L, 4, 2, "Meilen"},
                                           KatalogFall{"registertonnen", 52, 2.8316L, 4, 1, "RT"},
                                           // The scale gives the units and the rate.
                                           KatalogFall{"massstab", 53, 0.0L, 3, 99, ""}),
                         [](const auto& info) { return info.param.name; });

TEST(Katalog, unbekannterTypLaesstDasDatenblattStehen) {
    Sitzung s;
    s.Typ = 11;
    katalog::lade(s);
    // 45 is a valid selection with a sheet of its own but has no catalogue row. Like 54 it yields
    // null, and the data loaded for 11 stays.
    s.Typ = 45;
    EXPECT_EQ(katalog::lade(s), nullptr);
    s.Typ = 54;
    EXPECT_EQ(katalog::lade(s), nullptr);
    EXPECT_EQ(s.Datenblatt.Kurs, 1.95583L);
    EXPECT_EQ(s.Datenblatt.Name1.str(), "€uro");
}

TEST(Katalog, freieNamenUeberlebenDasNeueLadenNicht) {
    Sitzung s;
    s.Typ = 13;
    katalog::lade(s);
    s.Datenblatt.Name1 = "Taler";
    s.Datenblatt.Kurs = 2.0L;
    s.Typ = 21;
    katalog::lade(s);
    EXPECT_EQ(s.Datenblatt.Name1.str(), "Seemeilen");
    // Going back to 13 brings its empty row again, not the name and rate typed in before: those
    // lived only in the session and were overwritten.
    s.Typ = 13;
    katalog::lade(s);
    EXPECT_EQ(s.Datenblatt.Name1.str(), "");
    EXPECT_EQ(s.Datenblatt.Kurs, 0.0L);
}

} // namespace
