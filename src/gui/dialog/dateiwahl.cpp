/*
 * Asks for a file to save to, either with Qt's dialog or, while a Testwahl lives, with that
 * object's answer. speichern() turns the suggestion into a path Qt can open, lets zeige() run the
 * dialog and translates the chosen path back. Either way the result also says whether replacing an
 * existing file was agreed to.
 */
#include "gui/dialog/dateiwahl.h"

#include "gui/storage/pfade.h"

#include <QFileDialog>
#include <QPointer>
#include <filesystem>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dateiwahl {
namespace {

std::function<Wahl(const Aufruf&)>& testAntwort() {
    static std::function<Wahl(const Aufruf&)> antwort;
    return antwort;
}

} // namespace

bool wirdBestaetigt(const QString& datei) {
    std::error_code egal;
    return !datei.isEmpty() && std::filesystem::exists(pfade::ausText(datei), egal);
}

Wahl speichern(QWidget* eltern, const Aufruf& aufruf) {
    if (testAntwort())
        return testAntwort()(aufruf);
    const QPointer<QWidget> zurueck = eltern;
    // Made before the dialog and so destroyed after it: the folder's handle has to stay open while
    // the dialog uses the path through it.
    const Startordner start(aufruf.vorschlag);
    QFileDialog dialog(eltern, aufruf.titel, start.fuerQt(), aufruf.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(aufruf.endung);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !aufruf.fragen);
    dialog.selectFile(start.fuerQt());
    Wahl wahl = zeige(dialog);
    wahl.datei = start.zurueck(wahl.datei);
    if (zurueck)
        zurueck->activateWindow();
    return wahl;
}

#ifdef _WIN32
Startordner::Startordner(const QString& vorschlag) : m_vorschlag(vorschlag) {}
Startordner::~Startordner() = default;
QString Startordner::fuerQt() const {
    return m_vorschlag;
}
QString Startordner::zurueck(const QString& datei) const {
    return datei;
}
#else
// A folder whose bytes are no text Qt can hold is shown by the process's own name for it,
// and the chosen file is named by the folder's bytes again.
Startordner::Startordner(const QString& vorschlag) : m_vorschlag(vorschlag) {
    if (pfade::qtKannEsOeffnen(vorschlag))
        return;
    const std::filesystem::path p = pfade::ausText(vorschlag);
    m_ordner = pfade::alsText(p.parent_path());
    m_handle = ::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without a handle m_ersatz stays empty, the suggestion is used as it came and zurueck()
    // changes nothing.
    if (m_handle < 0)
        return;
    m_ersatz = QStringLiteral("/proc/self/fd/%1").arg(m_handle);
    const QString name = pfade::alsText(p.filename());
    // A name Qt cannot open either is dropped; the path then ends in a slash and suggests only the
    // folder.
    m_vorschlag = m_ersatz + u'/' + (pfade::qtKannEsOeffnen(name) ? name : QString());
}
Startordner::~Startordner() {
    if (m_handle >= 0)
        ::close(m_handle);
}
QString Startordner::fuerQt() const {
    return m_vorschlag;
}
QString Startordner::zurueck(const QString& datei) const {
    // The slash in the test keeps handle 7 from matching /proc/self/fd/70. With handle 7,
    // /proc/self/fd/7/a.csv loses its first 15 characters, and the rest, /a.csv, goes behind
    // m_ordner.
    if (m_ersatz.isEmpty() || !datei.startsWith(m_ersatz + u'/'))
        return datei;
    return m_ordner + datei.mid(m_ersatz.size());
}
#endif

Wahl zeige(QFileDialog& dialog) {
    Wahl wahl;
    QObject::connect(&dialog, &QDialog::accepted, &dialog, [&] {
        if (!dialog.selectedFiles().isEmpty())
            wahl.datei = dialog.selectedFiles().front();
        // Stays false when the dialog was told not to ask, even if the file exists.
        wahl.ersetzen =
            !dialog.testOption(QFileDialog::DontConfirmOverwrite) && wirdBestaetigt(wahl.datei);
    });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return wahl;
}

Testwahl::Testwahl(std::function<QString(const Aufruf&)> antwort)
    : m_antwort([antwort = std::move(antwort)](const Aufruf& aufruf) {
          const QString datei = antwort(aufruf);
          return Wahl{datei, aufruf.fragen && wirdBestaetigt(datei)};
      }) {
    // The installed function works through `this`, so the object has to stay in place. Nested
    // objects must end in reverse order, as each puts back the function it found.
    m_vorher = std::exchange(testAntwort(), [this](const Aufruf& aufruf) {
        ++m_aufrufe;
        m_letzter = aufruf;
        return m_antwort(aufruf);
    });
}

Testwahl::Testwahl(const QString& immer)
    : Testwahl(std::function<QString(const Aufruf&)>([immer](const Aufruf&) { return immer; })) {}

Testwahl::Testwahl(const QString& datei, bool gefragt) : Testwahl(datei) {
    // Replaces the answer set by the delegated constructor; the installed function reads m_antwort
    // at each call and so uses this one.
    m_antwort = [datei, gefragt](const Aufruf&) { return Wahl{datei, gefragt}; };
}

Testwahl::~Testwahl() {
    testAntwort() = std::move(m_vorher);
}

} // namespace dateiwahl
