#include "gui/ui/listbox.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList zeilen(const ListBox& liste) {
    QStringList z;
    for (int i = 0; i < liste.anzahl(); ++i)
        z << liste.zeile(i);
    return z;
}

TEST(ListBox, fuegtAnDerDeutschenSortierstelleEinUndMeldetDenIndex) {
    ListBox liste(nullptr, true);
    EXPECT_EQ(liste.hinzufuegen("Zoll"), 0);
    EXPECT_EQ(liste.hinzufuegen("Ärmel"), 0); // code points would put it after "Zoll"
    EXPECT_EQ(liste.hinzufuegen("apfel"), 0); // case-insensitive
    EXPECT_EQ(liste.hinzufuegen("Birne"), 2);
    EXPECT_EQ(zeilen(liste), (QStringList{"apfel", "Ärmel", "Birne", "Zoll"}));
}

TEST(ListBox, blankSortiertVorZiffernSoDassGleichBreiteZahlenNachWertStehen) {
    ListBox liste(nullptr, true);
    for (const char* z : {"   100,00", "     5,00", "    10,00", "     0,50", "    10,00"})
        liste.hinzufuegen(QString::fromLatin1(z));
    EXPECT_EQ(zeilen(liste),
              (QStringList{"     0,50", "     5,00", "    10,00", "    10,00", "   100,00"}));
}

TEST(ListBox, unsortiertHaengtAnUndFuegtAmIndexEin) {
    ListBox liste;
    EXPECT_EQ(liste.hinzufuegen("b"), 0);
    EXPECT_EQ(liste.hinzufuegen("a"), 1);
    liste.einfuegen(1, "c");
    EXPECT_EQ(zeilen(liste), (QStringList{"b", "c", "a"}));
}

class ListBoxKlick : public ::testing::Test {
protected:
    void SetUp() override {
        liste.resize(120, 200);
        for (const char* z : {"1", "2", "3", "4"})
            liste.hinzufuegen(QString::fromLatin1(z));
        liste.show();
        liste.setFocus();
    }
    QPoint mitteVon(int zeile) { return liste.visualItemRect(liste.item(zeile)).center(); }

    ListBox liste{nullptr, true};
    QSignalSpy klicks{&liste, &ListBox::klick};
};

TEST_F(ListBoxKlick, programmAenderungenMeldenKeinenKlick) {
    liste.setzeAuswahl(2);
    liste.hinzufuegen("0");
    liste.entferne(0);
    liste.setzeAuswahl(-1);
    liste.leeren();
    EXPECT_EQ(klicks.count(), 0);
}

TEST_F(ListBoxKlick, mausUndTastaturMeldenIhreAuswahl) {
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, mitteVon(1));
    EXPECT_EQ(liste.auswahl(), 1);
    EXPECT_EQ(klicks.count(), 1);
    QTest::keyClick(&liste, Qt::Key_Down);
    EXPECT_EQ(liste.auswahl(), 2);
    EXPECT_EQ(klicks.count(), 2);
    // A click on the line that is selected already still counts as a click on it.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, mitteVon(2));
    EXPECT_EQ(klicks.count(), 3);
}

TEST_F(ListBoxKlick, geloeschteAusgewaehlteZeileHinterlaesstKeineAuswahl) {
    liste.setzeAuswahl(1);
    liste.entferne(1);
    EXPECT_EQ(liste.auswahl(), -1);
    EXPECT_EQ(liste.anzahl(), 3);
    // Deleting another line keeps the selection on its line.
    liste.setzeAuswahl(2);
    liste.entferne(0);
    EXPECT_EQ(liste.auswahl(), 1);
    EXPECT_EQ(liste.zeile(1), "4");
}

} // namespace

namespace {

TEST(ListBox, gleicheZeilenFindetDenBereichGleichSortierterZeilen) {
    ListBox liste(nullptr, true);
    for (const char* z : {"b", "a", "B", "c", "b"})
        liste.hinzufuegen(QString::fromLatin1(z));
    // a b B b c: the three b's sort equal, whatever their case.
    EXPECT_EQ(liste.gleicheZeilen("b"), std::make_pair(1, 4));
    EXPECT_EQ(liste.gleicheZeilen("a"), std::make_pair(0, 1));
    EXPECT_EQ(liste.gleicheZeilen("bb"), std::make_pair(4, 4));
    EXPECT_EQ(liste.gleicheZeilen("0"), std::make_pair(0, 0));
    EXPECT_LT(liste.vergleiche("Ärmel", "Zoll"), 0);
}

} // namespace
