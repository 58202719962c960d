#pragma once

#include "core/common/farbe.h"
#include "gui/storage/einstellungen.h"
#include "gui/ui/farben.h"
#include "support/fenstertest.h"
#include "support/tempordner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <ostream>

// Drives the dialog `Tabelle` of a sheet as a user does.
namespace tabellentest {

struct Wunsch {
    QString von, bis, schritt;
    int einheit = -1; // the unit's place in the list; -1 leaves the preset
};

// A table the dialog refuses on the sheet of variant `typ`, with the message it shows.
struct Ablehnung {
    const char* name;
    std::uint8_t typ;
    Wunsch wunsch;
    const char* meldung;
};

inline std::ostream& operator<<(std::ostream& os, const Ablehnung& a) {
    return os << a.name;
}

// Settings of the test's own on every system: what an earlier test remembered is no preset.
struct EigeneEinstellungen {
    Tempordner ordner;
    einstellungen::Testdatei datei{ordner.pfad() / "wandlex.conf"};
};

// What the dialog showed and said.
struct Antwort {
    QString von, bis, schritt; // as the dialog came up
    QStringList einheiten;
    int einheit = -1;
    bool zuNachOk = false; // OK made the table and closed the dialog
    QString meldung;       // the message after OK
    bool rot = false;
};

inline void ueberschreibe(QLineEdit* feld, const QString& text) {
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

// Clicks the sheet's "Tabelle …", fills the dialog and presses Enter in the step field;
// a dialog that refuses is left with Esc. With `nurAnsehen` it is left with Esc at once.
inline Antwort mache(QAbstractButton* knopf, const Wunsch& wunsch, bool nurAnsehen = false) {
    Antwort antwort;
    fenstertest::wennModal("Tabelle", [&](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        auto* von = dialog->findChild<QLineEdit*>(QStringLiteral("TabelleVon"));
        auto* bis = dialog->findChild<QLineEdit*>(QStringLiteral("TabelleBis"));
        auto* schritt = dialog->findChild<QLineEdit*>(QStringLiteral("TabelleSchritt"));
        auto* einheit = dialog->findChild<QComboBox*>(QStringLiteral("TabelleEinheit"));
        auto* meldung = dialog->findChild<QLabel*>(QStringLiteral("TabelleMeldung"));
        if (!(von && bis && schritt && einheit && meldung)) {
            ADD_FAILURE() << "the dialog lacks a control";
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        antwort.von = von->text();
        antwort.bis = bis->text();
        antwort.schritt = schritt->text();
        for (int i = 0; i < einheit->count(); ++i)
            antwort.einheiten << einheit->itemText(i);
        antwort.einheit = einheit->currentIndex();
        if (!nurAnsehen) {
            ueberschreibe(von, wunsch.von);
            ueberschreibe(bis, wunsch.bis);
            if (wunsch.einheit >= 0)
                einheit->setCurrentIndex(wunsch.einheit);
            ueberschreibe(schritt, wunsch.schritt);
            QTest::keyClick(schritt, Qt::Key_Return);
            fenstertest::verarbeite();
            antwort.zuNachOk = !dialog->isVisible();
            antwort.meldung = meldung->text();
            antwort.rot = farben::hintergrund(meldung) == farben::alsQColor(Farbe(farbcode::Rot));
        }
        if (dialog->isVisible()) {
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            fenstertest::verarbeite();
        }
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    fenstertest::verarbeite();
    return antwort;
}

// Strg+Z on whatever has the focus in the window.
inline void strgZ(QWidget* fenster) {
    QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QTest::keyClick(ziel, Qt::Key_Z, Qt::ControlModifier);
    fenstertest::verarbeite();
}

// The text of a decimal of n units of 10^-d with a comma, as the lists show it, padded to
// `breite`: built from the integers alone.
inline QString dezimaltext(long long n, int d, int breite) {
    long long teiler = 1;
    for (int i = 0; i < d; ++i)
        teiler *= 10;
    const long long betrag = n < 0 ? -n : n;
    QString t = QString::number(betrag / teiler);
    if (d > 0)
        t += u',' + QString::number(betrag % teiler).rightJustified(d, u'0');
    if (n < 0)
        t.prepend(u'-');
    return t.rightJustified(breite, u' ');
}

// The value of that decimal as the C library reads it.
inline long double dezimalwert(long long n, int d) {
    QString t = dezimaltext(n, d, 0);
    t.replace(u',', u'.');
    return std::strtold(t.toLatin1().constData(), nullptr);
}

// A value with d decimals and a comma, correctly rounded by the C library, padded.
inline QString gerundet(long double wert, int d, int breite) {
    char s[64];
    std::snprintf(s, sizeof s, "%.*Lf", d, wert);
    QString t = QString::fromLatin1(s);
    t.replace(u'.', u',');
    // No "-0,00": a value that rounds to zero has no sign in the lists.
    if (t.startsWith(u'-') && t.mid(1).count(u'0') + t.mid(1).count(u',') == t.size() - 1)
        t.remove(0, 1);
    return t.rightJustified(breite, u' ');
}

} // namespace tabellentest
