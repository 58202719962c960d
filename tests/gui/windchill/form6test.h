/*
 * Opens the wind chill form over a session of its own and gives the tests short ways to type,
 * click and read as a user would. Widgets are looked up by object name at each call, so no
 * pointers to them are kept. The helpers that compute or click end by processing pending events,
 * so that the results stand in the controls when a test reads them.
 */
#pragma once

#include "core/common/farbe.h"
#include "core/sitzung/sitzung.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <array>

// A text of the lists: right-aligned in 10 characters.
inline QString z10(const char* text) {
    return QString::fromUtf8(text).rightJustified(10, u' ');
}

// The wind chill sheet, driven through its real controls.
class Windchillblatt : public ::testing::Test {
protected:
    void SetUp() override {
        sitzung.Typ = 45;
        form6.oeffneModal();
        fenstertest::verarbeite();
    }
    void TearDown() override {
        form6.close();
        fenstertest::verarbeite();
    }

    template <typename T> T* kind(const char* name) { return fenstertest::kind<T>(&form6, name); }
    // Valid from 1 to 3, matching the numbers in the object names; liste counts the same way.
    Eingabe* edit(int i) {
        const char* namen[] = {"", "Edit1", "Edit2", "Edit3"};
        return kind<Eingabe>(namen[i]);
    }
    ListBox* liste(int i) {
        const char* namen[] = {"", "ListBox1", "ListBox2", "ListBox3"};
        return kind<ListBox>(namen[i]);
    }
    QLabel* label4() { return kind<QLabel>("Label4"); }
    bool rot() { return farben::hintergrund(label4()) == farben::alsQColor(Farbe(farbcode::Rot)); }
    void klicke(const char* name) {
        QTest::mouseClick(kind<QAbstractButton>(name), Qt::LeftButton);
        fenstertest::verarbeite();
    }
    void gibEin(int feld, const QString& text) {
        Eingabe* e = edit(feld);
        QTest::mouseClick(e, Qt::LeftButton);
        // The field may still show the last record, so its text is selected and deleted before
        // typing.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Both fields typed, then Enter in the wind field.
    void berechne(const QString& temperatur, const QString& wind) {
        gibEin(1, temperatur);
        gibEin(2, wind);
        QTest::keyClick(edit(2), Qt::Key_Return);
        fenstertest::verarbeite();
    }
    QStringList satz(int zeile) {
        return {liste(1)->zeile(zeile), liste(2)->zeile(zeile), liste(3)->zeile(zeile)};
    }
    QStringList felder() { return {edit(1)->text(), edit(2)->text(), edit(3)->text()}; }
    int zeilen() { return liste(1)->anzahl(); }
    std::array<int, 3> auswahl() {
        return {liste(1)->auswahl(), liste(2)->auswahl(), liste(3)->auswahl()};
    }
    void klickeZeile(int listeNr, int zeile) {
        ListBox* l = liste(listeNr);
        // A line outside the visible part would be missed by the click, which matters with the
        // chart's 192 lines.
        l->scrollToItem(l->item(zeile));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(zeile)).center());
        fenstertest::verarbeite();
    }

    // Declared before form6, so it exists when the form is built over it and is destroyed after
    // the form.
    Sitzung sitzung;
    TForm6 form6{sitzung};
};
