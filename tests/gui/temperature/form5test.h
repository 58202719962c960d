/*
 * Opens the temperature sheet inside a test and works it by mouse and keyboard, so the handlers
 * run as they do for a user. A test calls oeffne() first; typing, row clicks and button clicks
 * then go to the controls, and the readers fetch lists, fields, selection and focus. Events are
 * processed after opening and after computing or clicking, so what is read next is the finished
 * state. stand() gathers what the sheet shows into one comparable value.
 */
#pragma once

#include "core/sitzung/sitzung.h"
#include "gui/temperature/form5.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "support/fenstertest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <ostream>

// The temperature sheet opened for a conversion code, driven through its real controls.
class Temperaturblatt : public ::testing::Test {
protected:
    void TearDown() override {
        form5.close();
        fenstertest::verarbeite();
    }

    void oeffne(std::uint8_t typ) {
        // The code has to be in sitzung before the form opens, since opening is what builds the
        // start state for it.
        sitzung.Typ = typ;
        form5.oeffneModal();
        fenstertest::verarbeite();
    }

    template <typename T> T* kind(const char* name) { return fenstertest::kind<T>(&form5, name); }
    Eingabe* edit(int i) { return kind<Eingabe>(editName(i)); }
    ListBox* liste(int i) { return kind<ListBox>(listenName(i)); }
    RadioKnopf* rb(int i) { return kind<RadioKnopf>(rbName(i)); }
    QAbstractButton* knopf(const char* name) { return kind<QAbstractButton>(name); }
    QLabel* label4() { return kind<QLabel>("Label4"); }

    static const char* editName(int i) {
        // Fields count from 1, as in the form's names; slot 0 just fills the gap.
        static const char* namen[] = {"", "Edit1", "Edit2", "Edit3"};
        return namen[i];
    }
    static const char* listenName(int i) {
        static const char* namen[] = {"", "ListBox1", "ListBox2", "ListBox3"};
        return namen[i];
    }
    static const char* rbName(int i) {
        static const char* namen[] = {"", "RB1", "RB2", "RB3"};
        return namen[i];
    }

    // Clicks into a field, selects its text and types over it.
    void gibEin(int feld, const QString& text) {
        Eingabe* e = edit(feld);
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        // Needed for empty input: keyClicks with "" sends nothing, so without Delete the old text
        // would stay.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Types into a field and presses Enter.
    void berechne(int feld, const QString& text) {
        gibEin(feld, text);
        QTest::keyClick(edit(feld), Qt::Key_Return);
        fenstertest::verarbeite();
    }
    void klickeZeile(int listeNr, int zeile) {
        ListBox* l = liste(listeNr);
        // A row outside the visible part has its rectangle outside the viewport, where a click
        // would miss it.
        l->scrollToItem(l->item(zeile));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(zeile)).center());
        fenstertest::verarbeite();
    }
    void klicke(const char* name) {
        QTest::mouseClick(knopf(name), Qt::LeftButton);
        fenstertest::verarbeite();
    }

    QStringList zeilen(int listeNr) {
        QStringList z;
        ListBox* l = liste(listeNr);
        for (int i = 0; i < l->anzahl(); ++i)
            z << l->zeile(i);
        return z;
    }
    QStringList satz(int zeile) {
        return {liste(1)->zeile(zeile), liste(2)->zeile(zeile), liste(3)->zeile(zeile)};
    }
    QStringList felder() { return {edit(1)->text(), edit(2)->text(), edit(3)->text()}; }
    std::array<int, 3> auswahl() {
        return {liste(1)->auswahl(), liste(2)->auswahl(), liste(3)->auswahl()};
    }
    QWidget* fokus() { return QApplication::focusWidget(); }

    // Everything a refused input must leave alone.
    struct Stand {
        QStringList k, c, f;
        std::array<int, 3> auswahl;
        QStringList felder;
        std::int32_t fokus5;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() { return {zeilen(1), zeilen(2), zeilen(3), auswahl(), felder(), form5.fokus5()}; }

    // Declared before form5, which is built with it; the reverse order of destruction then keeps
    // it alive longer than the form.
    Sitzung sitzung;
    TForm5 form5{sitzung};
};

// A list row as the sheet writes it: right-aligned in 10 characters.
inline QString z10(const char* text) {
    // Pads but doesn't cut: "0,00" gets six blanks, a text over 10 characters stays whole.
    return QString::fromUtf8(text).rightJustified(10, u' ');
}
