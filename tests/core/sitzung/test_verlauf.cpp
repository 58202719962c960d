/*
 * Checks the undo history of the lists: states are stored with merke and handed back newest first
 * by zurueck, which is told what the lists show now. The tests cover repeated states, states that
 * would change no line, the limits on steps and on records, and separate histories for each
 * variant code. The last test takes a state from a real list and puts its columns back.
 */
#include "core/sitzung/satzliste.h"
#include "core/sitzung/verlauf.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

Listenstand stand(std::vector<std::string> erste, std::vector<std::string> zweite, int auswahl,
                  bool tabelle = false) {
    // The members behind tabelle are not named, so bezug stays empty unless a test sets it.
    return Listenstand{{std::move(erste), std::move(zweite)}, auswahl, tabelle};
}

// Makes n records of i and 2 * i. States of different n differ, and anzahl alone then tells which
// one came back.
Listenstand saetze(int n) {
    Listenstand s;
    // Both columns exist even for n = 0.
    s.spalten.resize(2);
    for (int i = 0; i < n; ++i) {
        s.spalten[0].push_back(std::to_string(i));
        s.spalten[1].push_back(std::to_string(2 * i));
    }
    return s;
}

TEST(Verlauf, gibtDieStaendeVomLetztenZumErstenZurueck) {
    Verlauf v;
    const Listenstand a = stand({"1"}, {"2"}, 0);
    const Listenstand b = stand({"1", "5"}, {"2", "10"}, 1, true);
    const Listenstand c = stand({}, {}, -1);
    v.merke(a);
    v.merke(b);
    v.merke(c);
    const Listenstand jetzt = stand({"7"}, {"14"}, 0);
    // Each call passes the state the previous one returned, just as the lists would show it after
    // being restored.
    EXPECT_EQ(v.zurueck(jetzt), c);
    EXPECT_EQ(v.zurueck(c), b);
    EXPECT_EQ(v.zurueck(b), a);
    // An exhausted history answers with nullopt, not with an empty state; c shows that an empty
    // list is itself a state.
    EXPECT_EQ(v.zurueck(a), std::nullopt);
    EXPECT_TRUE(v.leer());
}

TEST(Verlauf, einStandWieDerLetzteWirdNichtZweimalGemerkt) {
    Verlauf v;
    v.merke(stand({"1"}, {"2"}, 0));
    v.merke(stand({"1"}, {"2"}, 0));
    EXPECT_EQ(v.schritte(), 1u);
}

TEST(Verlauf, ueberspringtWasDieListenSchonZeigen) {
    Verlauf v;
    const Listenstand a = stand({"1"}, {"2"}, 0);
    v.merke(a);
    v.merke(stand({"3"}, {"6"}, 0));
    // Only the selection differs: bringing it back would change no line.
    EXPECT_EQ(v.zurueck(stand({"3"}, {"6"}, -1)), a);
    // The skipped state is dropped along with the returned one, so nothing remains.
    EXPECT_TRUE(v.leer());
}

// The same lines made with another rate (or another origin of it) are another state.
TEST(Verlauf, gleicheZeilenMitAnderemKursSindEinAndererStand) {
    Verlauf v;
    Listenstand alt = stand({"1"}, {"2"}, 0);
    alt.bezug = Listenbezug{2.0L, 2, {"A", "a", "B", "b", "EZB"}, {}};
    // Copied from alt before one text is cleared, so the two states differ in that single text of
    // bezug.
    Listenstand neu = alt;
    neu.bezug->texte[4].clear();
    v.merke(alt);
    EXPECT_EQ(v.zurueck(neu), alt);
    v.merke(alt);
    // With the reference equal as well the stored state is skipped, and nothing older is left to
    // return.
    EXPECT_EQ(v.zurueck(alt), std::nullopt);
}

TEST(Verlauf, behaeltDieLetztenSchritte) {
    Verlauf v;
    // Stores five states more than the limit; the first five have to go.
    for (int i = 1; i <= static_cast<int>(Verlauf::MaxSchritte) + 5; ++i)
        v.merke(saetze(i));
    EXPECT_EQ(v.schritte(), Verlauf::MaxSchritte);
    EXPECT_EQ(v.zurueck({})->anzahl(), static_cast<int>(Verlauf::MaxSchritte) + 5);
}

TEST(Verlauf, laesstAlteSchritteGehenWennZuVieleSaetzeZusammenkommen) {
    Verlauf v;
    // 1 + 40000 + 40001 records still fit. The 40002 more make 120004; dropping the 1 and then the
    // 40000 leaves 80003, hence two steps.
    constexpr int Gross = 40000;
    v.merke(saetze(1));
    v.merke(saetze(Gross));
    v.merke(saetze(Gross + 1));
    v.merke(saetze(Gross + 2)); // together beyond 100.000: the oldest go first
    EXPECT_EQ(v.schritte(), 2u);
    EXPECT_EQ(v.zurueck({})->anzahl(), Gross + 2);
    EXPECT_EQ(v.zurueck({})->anzahl(), Gross + 1);
    EXPECT_TRUE(v.leer());
    // The latest state stays even when it alone is larger.
    v.merke(saetze(static_cast<int>(Verlauf::MaxSaetze) + 1));
    EXPECT_EQ(v.schritte(), 1u);
}

TEST(Verlaeufe, jedeVarianteHatIhrenEigenen) {
    Verlaeufe alle;
    // fuer has to give access to the stored history itself, or the state would be gone by the
    // second call with 11.
    alle.fuer(11).merke(stand({"a"}, {"b"}, 0));
    EXPECT_TRUE(alle.fuer(23).leer());
    EXPECT_FALSE(alle.fuer(11).leer());
}

TEST(Listenstand, haeltDieZeilenUndDieAuswahlUndKommtZurueck) {
    Satzliste liste(2, Satzliste::Gleichstand::ZweiteSpalte);
    liste.einfuegen({"   2,00", "   3,91"});
    liste.einfuegen({"   1,00", "   1,96"});
    const Listenstand s = listenstand::von(liste, 1, true);
    // The records were inserted in falling order but are captured sorted, so selection 1 means
    // "2,00".
    EXPECT_EQ(s, stand({"   1,00", "   2,00"}, {"   1,96", "   3,91"}, 1, true));
    // A selection beyond the two records is stored as -1, meaning none.
    EXPECT_EQ(listenstand::von(liste, 5, false).auswahl, -1);

    liste.leeren();
    // A record that is not in s: setzeSpalten must replace the contents, not add to them.
    liste.einfuegen({"   9,00", "  17,60"});
    ASSERT_TRUE(liste.setzeSpalten(s.spalten));
    EXPECT_EQ(liste.spalte(0), s.spalten[0]);
    EXPECT_EQ(liste.spalte(1), s.spalten[1]);
    EXPECT_EQ(liste.finde({"   2,00", "   3,91"}), 1);
    // Columns of unequal length or number change nothing.
    EXPECT_FALSE(liste.setzeSpalten({{"x"}, {}}));
    EXPECT_FALSE(liste.setzeSpalten({{"x"}}));
    EXPECT_EQ(liste.anzahl(), 2);
}

} // namespace
