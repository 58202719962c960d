/*
 * Asks for the file to save to, or lets the living Testwahl answer instead. Its function sits in
 * one slot for the whole process, and each Testwahl puts back what it found there, so nested ones
 * must end in reverse order.
 */
#include "gui/ui/dateiwahl.h"

#include <QFileDialog>
#include <QPointer>
#include <utility>

namespace dateiwahl {
namespace {

std::function<QString(const Aufruf&)>& testAntwort() {
    static std::function<QString(const Aufruf&)> antwort;
    return antwort;
}

} // namespace

QString speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                  const QString& filter) {
    const Aufruf aufruf{titel, vorschlag, filter};
    if (testAntwort())
        return testAntwort()(aufruf);
    // The parent can be destroyed while the dialog runs its own event loop; the QPointer then
    // turns null.
    const QPointer<QWidget> zurueck = eltern;
    const QString datei = QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr,
                                                       QFileDialog::DontConfirmOverwrite);
    if (zurueck)
        zurueck->activateWindow();
    return datei;
}

Testwahl::Testwahl(std::function<QString(const Aufruf&)> antwort) : m_antwort(std::move(antwort)) {
    // The stored function holds `this`, so the object must not be copied or outlived by the slot's
    // content.
    m_vorher = std::exchange(testAntwort(), [this](const Aufruf& aufruf) {
        ++m_aufrufe;
        m_letzter = aufruf;
        return m_antwort(aufruf);
    });
}

Testwahl::Testwahl(const QString& immer) : Testwahl([immer](const Aufruf&) { return immer; }) {}

Testwahl::~Testwahl() {
    testAntwort() = std::move(m_vorher);
}

} // namespace dateiwahl
