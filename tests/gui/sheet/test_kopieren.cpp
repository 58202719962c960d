/*
 * Tests copying from the lists of the two-unit sheet through the clipboard. One test copies a
 * single record with Ctrl+C from each list and then the whole table through its action; the other
 * empties the sheet and expects the copy actions to be disabled. Both find the actions through the
 * list widget's own action list.
 */
#include "blatttest.h"

#include <QAction>
#include <QClipboard>

namespace {

QAction* aktion(QWidget* liste, const char* name) {
    for (QAction* a : liste->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    // The ASSERT macros cannot be used in a function that returns a value, so the failure is only
    // recorded here.
    ADD_FAILURE() << "no " << name;
    return nullptr;
}

// Both lists of the two-unit sheet copy the whole record, unit 1 before unit 2, without the
// blanks that align the lines.
TEST_F(Blatt, kopierenNimmtBeideEinheitenOhneAusrichtung) {
    oeffne(11);
    // At 1.95583 DM to the euro, 24,45 gives 47,820..., shown as 47,82.
    rechne(1, QStringLiteral("24,45"));
    for (int i = 1; i <= 2; ++i) {
        // Overwritten on each pass, so that the second list cannot pass on the text the first one
        // copied.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        klickeZeile(i, liste(1)->auswahl() >= 0 ? liste(1)->auswahl() : 0);
        QTest::keyClick(liste(i), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("24,45\t47,82")) << i;
    }
    aktion(liste(2), "AktionAllesKopieren")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("€UR\tDM\n1,00\t1,96\n24,45\t47,82\n"));
}

// The list's actions but undo, which follows what can be brought back.
QList<QAction*> kopieraktionen(const QWidget* liste) {
    QList<QAction*> kopieren;
    for (QAction* a : liste->actions())
        if (!a->isSeparator() && a->objectName() != QStringLiteral("AktionRueckgaengig"))
            kopieren << a;
    return kopieren;
}

TEST_F(Blatt, leereListenSperrenDasKopieren) {
    oeffne(11);
    // Checked with one record present first, so that the disabled state below can be put down to
    // the emptied lists.
    for (int i = 1; i <= 2; ++i)
        for (QAction* a : kopieraktionen(liste(i)))
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    QTest::mouseClick(knopf("Button5"), Qt::LeftButton);
    w<QRadioButton>("RadioButton4")->click();
    QTest::mouseClick(knopf("Button7"), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_EQ(liste(1)->anzahl(), 0);
    for (int i = 1; i <= 2; ++i) {
        // With this policy Qt builds the menu from the widget's actions, so an empty list keeps
        // its menu with the copy entries disabled.
        EXPECT_EQ(liste(i)->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (QAction* a : kopieraktionen(liste(i)))
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
}

} // namespace
