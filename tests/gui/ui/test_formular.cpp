/*
 * Checks how a form passes Enter and Esc on to its default and cancel buttons, when its activation
 * hook runs, and how message boxes are answered. A small form with two default buttons and one
 * cancel button serves the key tests, where signal spies count the clicks. The tests that open
 * something modal schedule their actions beforehand, because the call that opens it returns only
 * after it has closed.
 */
#include "gui/dialog/meldung.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/formular.h"
#include "support/fenstertest.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class Testfenster : public Formular {
public:
    Testfenster() {
        setObjectName("Testfenster");
        setzeClientGroesse(300, 200);
        feld = bau::control<Eingabe>(this, "Edit1", {8, 8, 100, 22});
        ok = bau::knopf(this, "OK", {8, 40, 80, 25}, "OK");
        zweiterOk = bau::knopf(this, "OK2", {8, 70, 80, 25}, "OK2");
        anderer = bau::knopf(this, "Anderer", {100, 40, 80, 25}, "&Anderer");
        abbruch = bau::knopf(this, "Abbruch", {200, 40, 80, 25}, "Abbruch");
        // Both are default buttons; the order of these calls matches the order in which the tests
        // expect them to be tried.
        setzeStandardKnopf(ok);
        setzeStandardKnopf(zweiterOk);
        setzeAbbruchKnopf(abbruch);
    }
    int aktivierungen = 0;
    Eingabe* feld;
    QAbstractButton* ok;
    QAbstractButton* zweiterOk;
    QAbstractButton* anderer;
    QAbstractButton* abbruch;

protected:
    void aktivierung() override {
        // Counts the calls, so a test can tell one activation from several.
        ++aktivierungen;
        feld->setFocus();
    }
};

class FormularTasten : public ::testing::Test {
protected:
    void SetUp() override { fenster.oeffneModal(); }
    // Must stay declared before the spies, which are built from its buttons.
    Testfenster fenster;
    QSignalSpy okKlicks{fenster.ok, &QAbstractButton::clicked};
    QSignalSpy zweiterKlicks{fenster.zweiterOk, &QAbstractButton::clicked};
    QSignalSpy andererKlicks{fenster.anderer, &QAbstractButton::clicked};
    QSignalSpy abbruchKlicks{fenster.abbruch, &QAbstractButton::clicked};
};

TEST_F(FormularTasten, enterKlicktDenStandardknopfEscDenAbbruchknopf) {
    QTest::keyClick(fenster.feld, Qt::Key_Return);
    // Qt reports the Enter key of the number pad as a key of its own, so both are tried.
    QTest::keyClick(fenster.feld, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(fenster.feld, Qt::Key_Escape);
    EXPECT_EQ(okKlicks.count(), 2);
    EXPECT_EQ(abbruchKlicks.count(), 1);
    EXPECT_TRUE(fenster.isVisible()); // Esc runs the button, it does not reject by itself
}

TEST_F(FormularTasten, enterAufEinemKnopfKlicktDiesenKnopf) {
    // A focused button takes Enter for itself, ahead of the default button.
    fenster.anderer->setFocus();
    QTest::keyClick(fenster.anderer, Qt::Key_Return);
    EXPECT_EQ(andererKlicks.count(), 1);
    EXPECT_EQ(okKlicks.count(), 0);
}

TEST_F(FormularTasten, gesperrteKnoepfeWerdenUebergangen) {
    fenster.ok->setEnabled(false);
    fenster.abbruch->setEnabled(false);
    QTest::keyClick(fenster.feld, Qt::Key_Return);
    QTest::keyClick(fenster.feld, Qt::Key_Escape);
    EXPECT_EQ(okKlicks.count(), 0);
    // With the first default button disabled, Enter falls to the second. Once that is disabled
    // too, Enter clicks nothing and the count stays at 1.
    EXPECT_EQ(zweiterKlicks.count(), 1);
    EXPECT_EQ(abbruchKlicks.count(), 0);
    fenster.zweiterOk->setEnabled(false);
    QTest::keyClick(fenster.feld, Qt::Key_Return);
    EXPECT_EQ(zweiterKlicks.count(), 1);
}

// Closing the window is not the same as pressing Esc: the cancel button's handler does not run.
TEST_F(FormularTasten, schliessfeldKlicktKeinenKnopf) {
    fenster.close();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(okKlicks.count() + abbruchKlicks.count(), 0);
}

TEST(FormularAktivierung, laeuftEinmalJeModalemZeigenNichtNachEigenerBox) {
    Testfenster fenster;
    // Answers the boxes with Ok and records them, so no real box has to be clicked away.
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    for (int runde = 1; runde <= 2; ++runde) {
        fenstertest::wennModal("Testfenster", [&fenster](QWidget*) {
            meldung::zeige(&fenster, meldung::Art::Information, "x");
            fenster.close();
        });
        fenster.zeigeModal();
        // The box shown within a round must not add an activation: after round 2 the count is 2,
        // not 4.
        EXPECT_EQ(fenster.aktivierungen, runde);
    }
    EXPECT_EQ(antworten.aufrufe().size(), 2u);
}

TEST(Meldung, ohneTestantwortenZeigtEsEineEchteBoxMitDeutschenKnoepfen) {
    QWidget eltern;
    QString knoepfe;
    // Fires once the box runs its event loop, while the call to zeige below is still waiting.
    QTimer::singleShot(0, &eltern, [&knoepfe] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (auto* k : box->findChildren<QAbstractButton*>())
            knoepfe += texte::ohneKuerzel(k->text()) + ";";
        // Esc closes the box and counts as Nein, which the last check relies on.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const auto antwort = meldung::zeige(&eltern, meldung::Art::Bestaetigung, "Frage?\rZweite");
    EXPECT_TRUE(knoepfe.contains("Ja;")) << knoepfe.toStdString();
    EXPECT_TRUE(knoepfe.contains("Nein;")) << knoepfe.toStdString();
    EXPECT_EQ(antwort, meldung::Antwort::Nein);
}

} // namespace
