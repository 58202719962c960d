/*
 * Checks the list box both as a container of lines and as a control that reports clicks. The
 * fixture shows four lines, gives the list the focus and spies on its klick signal, so the tests
 * can tell changes made by the program, which must stay silent, from mouse and keyboard input,
 * which must report. The selection is an index, with -1 for none.
 */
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

TEST(ListBox, fuegtAmIndexEin) {
    ListBox liste;
    liste.einfuegen(0, "b");
    liste.einfuegen(1, "a");
    liste.einfuegen(1, "c");
    EXPECT_EQ(zeilen(liste), (QStringList{"b", "c", "a"}));
}

class ListBoxKlick : public ::testing::Test {
protected:
    void SetUp() override {
        liste.resize(120, 200);
        for (const char* z : {"1", "2", "3", "4"})
            liste.einfuegen(liste.anzahl(), QString::fromLatin1(z));
        liste.show();
        liste.setFocus();
    }
    QPoint mitteVon(int zeile) { return liste.visualItemRect(liste.item(zeile)).center(); }

    ListBox liste;
    // Spies from construction on, before SetUp fills the list, so a count of 0 covers those
    // insertions too.
    QSignalSpy klicks{&liste, &ListBox::klick};
};

TEST_F(ListBoxKlick, programmAenderungenMeldenKeinenKlick) {
    liste.setzeAuswahl(2);
    liste.einfuegen(0, "0");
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
