/*
 * Shows a message box and returns the button pressed as an Antwort. While a Testantworten lives,
 * zeige() passes the call to its function instead and makes no box. That function sits in one
 * static slot, which a Testantworten fills on construction and puts back on destruction.
 */
#include "gui/dialog/meldung.h"

#include "gui/ui/texte.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace meldung {
namespace {

Beantworter& testBeantworter() {
    static Beantworter beantworter;
    return beantworter;
}

QString standardTitel(Art art) {
    switch (art) {
    case Art::Bestaetigung:
        return QStringLiteral("Bestätigung");
    case Art::Hinweis:
        return QStringLiteral("Wandlex");
    default:
        return QStringLiteral("Information");
    }
}

} // namespace

Antwort zeige(QWidget* eltern, Art art, const QString& text, const QString& titel) {
    // Filled before the branch, so a test sees the title that would be shown, but the text as the
    // caller gave it, before mitZeilenumbruechen().
    const Aufruf aufruf{art, text, titel.isEmpty() ? standardTitel(art) : titel};
    if (testBeantworter())
        return testBeantworter()(aufruf);

    QMessageBox box(eltern);
    box.setWindowTitle(aufruf.titel);
    box.setText(texte::mitZeilenumbruechen(text));
    box.setIcon(art == Art::Bestaetigung ? QMessageBox::Question : QMessageBox::Information);
    switch (art) {
    case Art::Bestaetigung:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Art::InformationAbbruch:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Abort);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // A null parent gives a null pointer here, and nothing is activated afterwards.
    const QPointer<QWidget> zurueck = eltern;
    const int ergebnis = box.exec();
    if (zurueck)
        zurueck->activateWindow();
    switch (ergebnis) {
    case QMessageBox::Ok:
        return Antwort::Ok;
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    case QMessageBox::Abort:
        return Antwort::Abbruch;
    // Takes any result that is none of the four buttons above.
    default:
        return Antwort::Geschlossen;
    }
}

Testantworten::Testantworten(Beantworter beantworter) : m_beantworter(std::move(beantworter)) {
    // A call is recorded before it is answered. The function holds `this`, so the object must stay
    // in place, and nested ones must end in reverse order.
    m_vorher = std::exchange(testBeantworter(), [this](const Aufruf& aufruf) {
        m_aufrufe.push_back(aufruf);
        return m_beantworter(aufruf);
    });
}

Testantworten::Testantworten(Antwort immer)
    : Testantworten([immer](const Aufruf&) { return immer; }) {}

Testantworten::~Testantworten() {
    testBeantworter() = std::move(m_vorher);
}

} // namespace meldung
