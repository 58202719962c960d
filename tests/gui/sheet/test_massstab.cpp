/*
 * Drives the scale calculation from the scale dialog to the printed page. The dialog is modal, so
 * its answer is registered before the step that opens it, either opening sheet 53 or pressing
 * Button6. The tests then follow the chosen scale through title, labels, both lists, norm list,
 * undo and print header. They also check that cancelling leaves things as they were and that the
 * last scale is offered again.
 */
#include "blatttest.h"
#include "core/print/blattauftrag.h"
#include "core/print/druckaufnahme.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/form4.h"
#include "gui/rate/massstabdialog.h"
#include "support/pdfwerkzeug.h"
#include "support/tabellentest.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// The scale calculation: the two-unit sheet of code 53 with its scale dialog.
class Massstabsblatt : public Blatt {
protected:
    // Answers the next scale dialog: the scale typed, the units chosen by their places.
    void massstab(const QString& text, int plan = 1, int natur = 2) {
        // The answer runs only when the dialog appears, after this method has returned, so text
        // and places are captured by value.
        fenstertest::wennModal("Massstab", [text, plan, natur](QWidget* dialog) {
            dialog->activateWindow();
            fenstertest::verarbeite();
            auto* wahl = dialog->findChild<QComboBox*>(QStringLiteral("MassstabWahl"));
            ASSERT_NE(wahl, nullptr);
            // The keys below go to this line edit, so the dialog was activated first and must have
            // put the focus here.
            ASSERT_TRUE(wahl->lineEdit()->hasFocus());
            // Clears the offered scale; otherwise the typed text would be added to it.
            QTest::keyClick(wahl->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(wahl->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(wahl->lineEdit(), text);
            // Both are places in the combo boxes, counted from 0. The defaults 1 and 2 give
            // centimetres on the map and metres in nature; 0 and 0 give millimetres on both sides.
            dialog->findChild<QComboBox*>(QStringLiteral("PlanEinheit"))->setCurrentIndex(plan);
            dialog->findChild<QComboBox*>(QStringLiteral("NaturEinheit"))->setCurrentIndex(natur);
            QTest::keyClick(wahl->lineEdit(), Qt::Key_Return);
        });
    }
    void massstabAbbruch() {
        fenstertest::wennModal("Massstab", [](QWidget* dialog) {
            dialog->activateWindow();
            fenstertest::verarbeite();
            // Escape goes to whichever widget holds the focus, as it would from the keyboard.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        });
    }
    void oeffne25000() {
        massstab(QStringLiteral("1 : 25.000"));
        oeffne(53);
    }
};

TEST_F(Massstabsblatt, fragtZuerstNachDemMassstabUndZeigtIhnWieManIhnSagt) {
    oeffne25000();
    ASSERT_TRUE(form2.isVisible());
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("Maßstab 1 : 25.000 - Maßstabsberechnung"));
    // 1 cm on the map is 25000 cm in nature, that is 250 m. The other way round, 1 m is 100 cm,
    // and 100 / 25000 gives 0,004 cm.
    EXPECT_EQ(label("Label1"),
              QStringLiteral("1 Zentimeter auf der Karte = 250 Meter in der Natur"));
    EXPECT_EQ(label("Label2"),
              QStringLiteral("1 Meter in der Natur = 0,004 Zentimeter auf der Karte"));
    EXPECT_EQ(label("Label3"), QStringLiteral("Länge auf der Karte in Zentimeter"));
    EXPECT_EQ(label("Label4"), QStringLiteral("Länge in der Natur in Meter"));
    EXPECT_EQ(label("Label7"), QStringLiteral("Karte: cm"));
    EXPECT_EQ(label("Label8"), QStringLiteral("Natur: m"));
    // A newly opened sheet holds one record, 1 of the first unit with its counterpart, here with
    // three decimals.
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,000")});
    EXPECT_EQ(zeilen(2), QStringList{zeile("250,000")});
    EXPECT_TRUE(knopf("Button6")->isVisible());
    EXPECT_EQ(knopf("Button6")->text(), QStringLiteral("&Maßstab ändern"));
    EXPECT_EQ(knopf("Button6")->accessibleName(), QStringLiteral("Maßstab ändern"));
    EXPECT_EQ(knopf("Button4")->text(), QStringLiteral("cm-&Normliste erstellen"));
    EXPECT_EQ(liste(1)->accessibleName(), QStringLiteral("Ergebnisse in Zentimeter"));
}

TEST_F(Massstabsblatt, rechnetVonDerKarteInDieNaturUndZurueck) {
    oeffne25000();
    rechne(1, QStringLiteral("4"));
    // 4 cm times 250 is 1000 m; below, 125 m divided by 250 is 0,5 cm, which is sorted in ahead of
    // the opening record.
    EXPECT_EQ(edit(2)->text(), zeile("1000,000"));
    rechne(2, QStringLiteral("125"));
    EXPECT_EQ(edit(1)->text(), zeile("0,500"));
    EXPECT_EQ(zeilen(1), (QStringList{zeile("0,500"), zeile("1,000"), zeile("4,000")}));
    // The norm list of the map's unit: 1 to 500 cm.
    QTest::mouseClick(w("RadioButton1"), Qt::LeftButton);
    // The last calculation was entered in unit 2, so unit 1 had to be chosen again before the
    // caption names cm.
    EXPECT_EQ(knopf("Button4")->text(), QStringLiteral("cm-&Normliste erstellen"));
    QTest::mouseClick(knopf("Button4"), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_EQ(liste(1)->anzahl(), 500);
    // Row 499 is the last of 500: 500 cm times 250 gives 125000 m.
    EXPECT_EQ(liste(2)->zeile(499), zeile("125000,000"));
}

TEST_F(Massstabsblatt, abbrechenBeimOeffnenFuehrtZurueck) {
    massstabAbbruch();
    oeffne(53);
    EXPECT_FALSE(form2.isVisible());
    // A cancelled dialog leaves no rate behind, and the sheet is not shown.
    EXPECT_EQ(s.Datenblatt.Kurs, 0.0L);
}

TEST_F(Massstabsblatt, einNeuerMassstabBeginntNeuEinAbgebrochenerLaesstAlles) {
    oeffne25000();
    rechne(1, QStringLiteral("4"));
    // The opening record and the 4 cm make two. The count tells a cancelled change, which keeps
    // both, from an accepted one, which starts again with one.
    ASSERT_EQ(liste(1)->anzahl(), 2);
    // Cancelled: everything stays.
    massstabAbbruch();
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(liste(1)->anzahl(), 2);
    EXPECT_EQ(label("Label1"),
              QStringLiteral("1 Zentimeter auf der Karte = 250 Meter in der Natur"));
    // An enlargement from millimetres to millimetres: the lists start again.
    massstab(QStringLiteral("10:1"), 0, 0);
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("Maßstab 10 : 1 - Maßstabsberechnung"));
    EXPECT_EQ(label("Label1"),
              QStringLiteral("1 Millimeter auf der Karte = 0,1 Millimeter in der Natur"));
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,000")});
    EXPECT_EQ(zeilen(2), QStringList{zeile("0,100")});
    EXPECT_EQ(knopf("Button4")->text(), QStringLiteral("mm-&Normliste erstellen"));
}

TEST_F(Massstabsblatt, dieNaechsteOeffnungBietetDenLetztenMassstabAn) {
    oeffne25000();
    form2.close();
    fenstertest::verarbeite();
    QString angeboten;
    // Capturing by reference works because the dialog is answered inside oeffne(53), while
    // `angeboten` still exists.
    fenstertest::wennModal("Massstab", [&angeboten](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        angeboten = dialog->findChild<QComboBox*>(QStringLiteral("MassstabWahl"))->currentText();
        // Accepted without touching anything, so the 250,000 below shows that the offered scale
        // and both units were taken over.
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("MassstabOk")),
                          Qt::LeftButton);
    });
    oeffne(53);
    EXPECT_EQ(angeboten, QStringLiteral("1 : 25.000"));
    EXPECT_EQ(zeilen(2), QStringList{zeile("250,000")});
}

// Strg+Z after a new scale brings back the lists with the scale they were made with: its
// rate, title and labels.
TEST_F(Massstabsblatt, rueckgaengigBringtDenMassstabDerListenZurueck) {
    oeffne25000();
    rechne(1, QStringLiteral("4"));
    // Kept from before the change of scale, to be compared with what undo brings back.
    const QStringList eins = zeilen(1), zwei = zeilen(2);
    massstab(QStringLiteral("10:1"), 0, 0);
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_EQ(form2.windowTitle(), QStringLiteral("Maßstab 10 : 1 - Maßstabsberechnung"));
    tabellentest::strgZ(&form2);
    EXPECT_EQ(zeilen(1), eins);
    EXPECT_EQ(zeilen(2), zwei);
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("Maßstab 1 : 25.000 - Maßstabsberechnung"));
    EXPECT_EQ(label("Label1"),
              QStringLiteral("1 Zentimeter auf der Karte = 250 Meter in der Natur"));
    EXPECT_EQ(label("Label7"), QStringLiteral("Karte: cm"));
    // The stored scale must come back along with the visible texts, since later calculations
    // depend on it.
    EXPECT_EQ(s.Massstab.Zahl, 25000);
    // What is computed now goes by the scale that came back.
    rechne(1, QStringLiteral("2"));
    // 2 cm times 250 is 500 m; under the 10 : 1 scale in millimetres it would have been 0,200.
    EXPECT_EQ(edit(2)->text(), zeile("500,000"));
}

// Printed pages, the preview and PDFs name the scale in their header.
TEST_F(Massstabsblatt, gedruckteSeitenNennenDenMassstab) {
    oeffne25000();
    auto aufnahme = std::make_shared<Druckaufnahme>();
    // Hands out the same recording on every call, so the test can read what the form printed. It
    // has to be set before Button3 opens the form.
    programm.form4().setzeDruckerquelle([aufnahme] { return aufnahme; });
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    fenstertest::wennModal("Form4", [](QWidget* fenster) {
        QTest::mouseClick(fenster->findChild<QAbstractButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(knopf("Button3"), Qt::LeftButton);
    fenstertest::verarbeite();
    // Page 1 is read next, so at least one page must have been recorded.
    ASSERT_GE(aufnahme->seiten(), 1);
    bool kopf = false;
    // One matching entry is enough: the exact text, at height 300, anywhere among the entries of
    // the page.
    for (const auto& b : aufnahme->seite(1))
        kopf = kopf ||
               (b.art == Druckaufnahme::Art::Text && b.text == "Maßstab 1 : 25.000" && b.y == 300);
    EXPECT_TRUE(kopf);

    // The same job into a PDF, read back.
    QTemporaryDir ordner;
    // The folder is removed with its contents when `ordner` goes out of scope. It is declared
    // before `datei`, so the printer object is destroyed first.
    const QString pdf = ordner.filePath(QStringLiteral("massstab.pdf"));
    auto datei = QtDrucker::pdf(pdf);
    const Druckwahl wahl;
    Drucklayout layout;
    const Blattauftrag auftrag(s);
    // `layout` starts out with default values and passes through messeSeite() and seitenInfo()
    // before drucke() uses it, so keep this order.
    auftrag.messeSeite(*datei, wahl, layout);
    auftrag.seitenInfo(layout, wahl);
    ASSERT_TRUE(auftrag.drucke(*datei, layout, wahl, {}));
    // Needs the pdftotext program on the machine running the test; if the run does not finish, the
    // test stops at the assertion below.
    const Werkzeuglauf lauf =
        fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf);
    ASSERT_TRUE(lauf.beendet);
    EXPECT_TRUE(QString::fromUtf8(lauf.ausgabe).contains(QStringLiteral("Maßstab 1 : 25.000")))
        << lauf.ausgabe.toStdString();
}

} // namespace
