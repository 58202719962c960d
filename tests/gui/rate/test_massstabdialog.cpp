/*
 * Operates the scale dialog by keyboard and mouse and checks which scales and units it offers,
 * what it accepts and how it refuses. The fixture opens one TMassstabDialog, finds its widgets by
 * object name and types into the editable combo box. After Enter, angenommen() tells whether
 * massstab() holds the new entry: a refused one keeps the dialog open with a red message, and
 * Escape leaves the scale set before.
 */
#include "core/common/farbe.h"
#include "gui/rate/massstabdialog.h"
#include "gui/ui/farben.h"
#include "support/fenstertest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using fenstertest::kind;

namespace {

class Massstabdialog : public ::testing::Test {
protected:
    void TearDown() override {
        if (dialog.isVisible())
            dialog.close();
        fenstertest::verarbeite();
    }
    void oeffne() {
        dialog.oeffneModal();
        fenstertest::verarbeite();
    }
    QComboBox* wahl() { return kind<QComboBox>(&dialog, "MassstabWahl"); }
    QLabel* meldung() { return kind<QLabel>(&dialog, "MassstabMeldung"); }
    // Types over the scale the dialog shows, as a user does in the focused field.
    void tippe(const QString& text) {
        // Keys are sent straight to the line edit, so without this check they would arrive even if
        // a user's typing went elsewhere. A failure ends only the helper.
        ASSERT_TRUE(wahl()->lineEdit()->hasFocus());
        QTest::keyClick(wahl()->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        // Cleared first, because an empty text sends no keys and the old scale would stay.
        QTest::keyClick(wahl()->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(wahl()->lineEdit(), text);
    }
    bool rot() { return farben::hintergrund(meldung()) == farben::alsQColor(Farbe(farbcode::Rot)); }

    TMassstabDialog dialog;
};

TEST_F(Massstabdialog, bietetDieUeblichenMassstaebeUndEinheitenAn) {
    oeffne();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Massstab"));
    // ASSERT, because the lines after it read entries up to index 11.
    ASSERT_EQ(wahl()->count(), 12);
    EXPECT_EQ(wahl()->itemText(0), QStringLiteral("1 : 5.000"));
    EXPECT_EQ(wahl()->itemText(6), QStringLiteral("1 : 87 (H0)"));
    EXPECT_EQ(wahl()->itemText(11), QStringLiteral("1 : 50"));
    EXPECT_TRUE(wahl()->isEditable());
    // Without a scale yet it offers 1 : 25.000 from centimetres to metres.
    EXPECT_EQ(wahl()->currentText(), QStringLiteral("1 : 25.000"));
    auto* plan = kind<QComboBox>(&dialog, "PlanEinheit");
    auto* natur = kind<QComboBox>(&dialog, "NaturEinheit");
    ASSERT_EQ(plan->count(), 3);
    ASSERT_EQ(natur->count(), 4);
    EXPECT_EQ(plan->currentText(), QStringLiteral("Zentimeter"));
    EXPECT_EQ(natur->currentText(), QStringLiteral("Meter"));
    // Screen readers announce these names, so each combo box needs its own.
    EXPECT_EQ(wahl()->accessibleName(), QStringLiteral("Maßstab"));
    EXPECT_EQ(plan->accessibleName(), QStringLiteral("Einheit auf der Karte"));
    EXPECT_EQ(natur->accessibleName(), QStringLiteral("Einheit in der Natur"));
}

TEST_F(Massstabdialog, nimmtEinenGetipptenMassstabMitEnter) {
    oeffne();
    tippe(QStringLiteral("1:50000"));
    QTest::keyClick(wahl()->lineEdit(), Qt::Key_Tab);
    auto* plan = kind<QComboBox>(&dialog, "PlanEinheit");
    ASSERT_TRUE(plan->hasFocus());
    // Counts from the preset units: one step up from Zentimeter, later one step down from Meter.
    // Another preset or list order would choose other units.
    QTest::keyClick(plan, Qt::Key_Up); // Millimeter
    QTest::keyClick(plan, Qt::Key_Tab);
    auto* natur = kind<QComboBox>(&dialog, "NaturEinheit");
    QTest::keyClick(natur, Qt::Key_Down); // Kilometer
    QTest::keyClick(natur, Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.angenommen());
    EXPECT_EQ(dialog.massstab().Zahl, 50000);
    EXPECT_FALSE(dialog.massstab().Vergroesserung);
    EXPECT_EQ(dialog.massstab().Plan, Laengeneinheit::Millimeter);
    EXPECT_EQ(dialog.massstab().Natur, Laengeneinheit::Kilometer);
}

TEST_F(Massstabdialog, zeigtFalscheEingabenRotUndBleibtOffen) {
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"2:3", "Bitte geben Sie einen Maßstab wie \"1 : 25.000\", \"1:25000\", \"25000\" oder "
                "\"10:1\" ein."},
        {"1 : 0", "Die Maßzahl des Maßstabs muss zwischen 1 und 100.000.000 liegen."},
        {"", "Bitte geben Sie einen Maßstab wie \"1 : 25.000\", \"1:25000\", \"25000\" oder "
             "\"10:1\" ein."},
    };
    oeffne();
    // All cases run in one showing. tippe insists on the focus, so each refusal must also leave it
    // in the field for the next case. "1 : 0" has the right form but a number below 1, hence its
    // own message.
    for (const Fall& f : faelle) {
        tippe(QString::fromUtf8(f.text));
        QTest::keyClick(wahl()->lineEdit(), Qt::Key_Return);
        fenstertest::verarbeite();
        EXPECT_TRUE(dialog.isVisible()) << f.text;
        EXPECT_EQ(meldung()->text(), QString::fromUtf8(f.meldung)) << f.text;
        EXPECT_TRUE(rot()) << f.text;
        EXPECT_FALSE(dialog.angenommen());
    }
    // A click on OK does no more than Enter.
    QTest::mouseClick(kind<QAbstractButton>(&dialog, "MassstabOk"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // Corrected, it is taken.
    wahl()->setFocus(Qt::TabFocusReason);
    tippe(QStringLiteral("10:1"));
    QTest::keyClick(wahl()->lineEdit(), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.angenommen());
    // The side that is not 1 becomes Zahl, and Vergroesserung tells which side it was: 10:1 gives
    // 10 and true, 1:50000 gives 50000 and false.
    EXPECT_TRUE(dialog.massstab().Vergroesserung);
    EXPECT_EQ(dialog.massstab().Zahl, 10);
}

TEST_F(Massstabdialog, escapeNimmtNichtsUndDieNaechsteOeffnungZeigtDenMassstab) {
    TMassstab m;
    m.Zahl = 87;
    m.Plan = Laengeneinheit::Millimeter;
    m.Natur = Laengeneinheit::Zentimeter;
    dialog.setzeMassstab(m);
    oeffne();
    // The list has this scale as "1 : 87 (H0)", but a scale that was set is shown without the
    // addition.
    EXPECT_EQ(wahl()->currentText(), QStringLiteral("1 : 87"));
    EXPECT_EQ(kind<QComboBox>(&dialog, "PlanEinheit")->currentText(), QStringLiteral("Millimeter"));
    EXPECT_EQ(kind<QComboBox>(&dialog, "NaturEinheit")->currentText(),
              QStringLiteral("Zentimeter"));
    tippe(QStringLiteral("1:5"));
    QTest::keyClick(wahl()->lineEdit(), Qt::Key_Escape);
    fenstertest::verarbeite();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.angenommen());
    // The typed 1:5 is dropped; the dialog still returns the scale it was given.
    EXPECT_EQ(dialog.massstab(), m);
}

} // namespace
