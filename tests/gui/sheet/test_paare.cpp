#include "blatttest.h"
#include "core/common/zahltext.h"

#include <algorithm>

namespace {

long double wert(const QString& zeile) {
    bool gueltig = false;
    std::uint8_t z = 0, n = 0;
    const long double w = ZahlAusText(texte::utf8(zeile.trimmed()), gueltig, z, n);
    EXPECT_TRUE(gueltig) << zeile.toStdString();
    return w;
}

class Paare : public Blatt {
protected:
    // Every record i reads as unit 1 value x and unit 2 value x * rate (to the decimals).
    void pruefePaare(long double kurs, long double toleranz) {
        ASSERT_EQ(liste(1)->anzahl(), liste(2)->anzahl());
        for (int i = 0; i < liste(1)->anzahl(); ++i) {
            const long double w1 = wert(liste(1)->zeile(i));
            const long double w2 = wert(liste(2)->zeile(i));
            ASSERT_NEAR(static_cast<double>(w1 * kurs), static_cast<double>(w2),
                        static_cast<double>(toleranz * (kurs < 0 ? -kurs : kurs)))
                << "record " << i;
        }
    }
};

TEST_F(Paare, negativerKursHaeltDieSaetzeZusammen) {
    kursEingabe({"Soll", "S", "Haben", "H", "-2", "3"});
    oeffne(13);
    ASSERT_EQ(s.Datenblatt.Kurs, -2.0L);
    for (const char* w : {"3", "10", "0,5", "1234"})
        rechne(1, w);
    for (const char* w : {"5", "7,25", "0"})
        rechne(2, w);
    EXPECT_EQ(liste(1)->anzahl(), 8);
    pruefePaare(-2.0L, 0.001L);

    // Recall by click shows the pair of the clicked line.
    for (int i = 0; i < liste(1)->anzahl(); ++i) {
        klickeZeile(2, i);
        EXPECT_EQ(edit(1)->text(), liste(1)->zeile(i));
        EXPECT_EQ(edit(2)->text(), liste(2)->zeile(i));
    }
    // Deleting the current record takes the same pair out of both lists.
    klickeZeile(1, 2);
    const QString weg1 = liste(1)->zeile(2), weg2 = liste(2)->zeile(2);
    knopf("Button5")->click();
    knopf("Button7")->click();
    EXPECT_FALSE(zeilen(1).contains(weg1));
    EXPECT_FALSE(zeilen(2).contains(weg2));
    pruefePaare(-2.0L, 0.001L);
}

TEST_F(Paare, negativerKursNormlisteBeiderEinheiten) {
    kursEingabe({"Soll", "S", "Haben", "H", "-1,5", "2"});
    oeffne(13);
    knopf("Button4")->click();
    ASSERT_EQ(liste(1)->anzahl(), 500);
    pruefePaare(-1.5L, 0.01L);
    edit(2)->setFocus(Qt::TabFocusReason);
    knopf("Button4")->click();
    ASSERT_EQ(liste(2)->anzahl(), 500);
    EXPECT_EQ(liste(2)->zeile(liste(2)->auswahl()), zeile("1,00"));
    pruefePaare(-1.5L, 0.01L);
}

// With a positive rate both lists read sorted, also where rounding makes equal lines.
TEST_F(Paare, positiverKursBeideListenSortiert) {
    oeffne(11);
    for (const char* w : {"1", "1,01", "0,99", "1,02", "0,98", "2", "0,5", "1000"})
        rechne(2, w);
    for (const char* w : {"0,51", "0,5", "1,02", "3"})
        rechne(1, w);
    QStringList s1 = zeilen(1), s2 = zeilen(2);
    std::sort(s1.begin(), s1.end());
    std::sort(s2.begin(), s2.end());
    EXPECT_EQ(zeilen(1), s1);
    EXPECT_EQ(zeilen(2), s2);
    EXPECT_EQ(zeilen(1).count(zeile("0,51")), 2); // 0,99 DM came after 1,00 DM
    pruefePaare(1.95583L, 0.01L);
}

} // namespace
