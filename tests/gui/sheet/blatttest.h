#pragma once

#include "gui/app/programm.h"
#include "gui/rate/form3.h"
#include "gui/sheet/form2.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/texte.h"
#include "support/fenstertest.h"

#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

// Drives the two-unit sheet as a user does, inside the wired program.
class Blatt : public ::testing::Test {
protected:
    void TearDown() override;

    // Opens the sheet of `typ`; for the variants with a rate dialog start kursEingabe first.
    void oeffne(std::uint8_t typ);

    // Answers the next rate dialog: the texts go into the fields in their tab order
    // (names first when they are shown), then "Fertig".
    void kursEingabe(QStringList texte);
    // Answers the next rate dialog with its cancel button.
    void kursAbbruch(const std::function<void()>& danach = {});

    template <typename T = QWidget> T* w(const char* name) {
        return fenstertest::kind<T>(&form2, name);
    }
    Eingabe* edit(int i) { return w<Eingabe>(i == 1 ? "Edit1" : "Edit2"); }
    ListBox* liste(int i) { return w<ListBox>(i == 1 ? "ListBox1" : "ListBox2"); }
    QString label(const char* name) { return w<QLabel>(name)->text(); }
    QAbstractButton* knopf(const char* name) { return w<QAbstractButton>(name); }
    QWidget* fokus() { return QApplication::focusWidget(); }
    bool label5Rot();
    QStringList zeilen(int i);

    // Types into an edit as a user does (focus, replace all) and presses Enter.
    void rechne(int feld, const QString& text);
    void klickeZeile(int liste, int zeile);

    Programm programm;
    Sitzung& s = programm.sitzung;
    TForm2& form2 = programm.form2();
};

// Fills a line as the list shows it: right-aligned in 17 characters.
QString zeile(const char* wert);
