#include "gui/dialog/dateiwahl.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <utility>

namespace dateiwahl {
namespace {

std::function<Wahl(const Aufruf&)>& testAntwort() {
    static std::function<Wahl(const Aufruf&)> antwort;
    return antwort;
}

} // namespace

bool wirdBestaetigt(const QString& datei) {
    return !datei.isEmpty() && QFileInfo::exists(datei);
}

Wahl speichern(QWidget* eltern, const Aufruf& aufruf) {
    if (testAntwort())
        return testAntwort()(aufruf);
    const QPointer<QWidget> zurueck = eltern;
    QFileDialog dialog(eltern, aufruf.titel, aufruf.vorschlag, aufruf.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(aufruf.endung);
    dialog.selectFile(aufruf.vorschlag);
    const Wahl wahl = zeige(dialog);
    if (zurueck)
        zurueck->activateWindow();
    return wahl;
}

Wahl zeige(QFileDialog& dialog) {
    Wahl wahl;
    QObject::connect(&dialog, &QDialog::accepted, &dialog, [&] {
        if (!dialog.selectedFiles().isEmpty())
            wahl.datei = dialog.selectedFiles().front();
        wahl.ersetzen = wirdBestaetigt(wahl.datei);
    });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return wahl;
}

Testwahl::Testwahl(std::function<QString(const Aufruf&)> antwort)
    : m_antwort([antwort = std::move(antwort)](const Aufruf& aufruf) {
          const QString datei = antwort(aufruf);
          return Wahl{datei, wirdBestaetigt(datei)};
      }) {
    m_vorher = std::exchange(testAntwort(), [this](const Aufruf& aufruf) {
        ++m_aufrufe;
        m_letzter = aufruf;
        return m_antwort(aufruf);
    });
}

Testwahl::Testwahl(const QString& immer)
    : Testwahl(std::function<QString(const Aufruf&)>([immer](const Aufruf&) { return immer; })) {}

Testwahl::Testwahl(const QString& datei, bool gefragt) : Testwahl(datei) {
    m_antwort = [datei, gefragt](const Aufruf&) { return Wahl{datei, gefragt}; };
}

Testwahl::~Testwahl() {
    testAntwort() = std::move(m_vorher);
}

} // namespace dateiwahl
