#include "gui/print/pdfschreiber.h"

#include "core/common/pdfablage.h"
#include "gui/storage/ablage.h"
#include "gui/storage/pfade.h"

#include <QPrinter>

PdfSchreiber::~PdfSchreiber() {
    verwirf();
}

void PdfSchreiber::leere() {
    m_datei.clear();
    m_fehler.clear();
}

bool PdfSchreiber::beginne(const std::string& titel, const QString& ersetzbar) {
    leere();
    m_titel = titel;
    m_ausgabeVorher = m_drucker.outputFileName();
    m_ersatz = m_ausgabeVorher.isEmpty();
    std::filesystem::path ziel = pfade::ausText(m_ausgabeVorher);
    if (m_ersatz) {
        const ablage::Dokumentablage a = ablage::dokumentablage();
        if (!a.angelegt) {
            m_fehler = a.angelegt.meldung;
            return false;
        }
        m_ablage = a.ordner;
        ziel = pdfablage::freieDatei(m_ablage, m_titel);
    }
    // Only the file the user agreed to replace may be replaced.
    const bool ersetzen = !m_ersatz && !ersetzbar.isEmpty() && m_ausgabeVorher == ersetzbar;
    m_entwurf = std::make_unique<ganzdatei::Entwurf>(
        ziel, ersetzen ? ganzdatei::Vorhanden::Ersetzen : ganzdatei::Vorhanden::Behalten);
    if (!m_entwurf->angelegt()) {
        m_fehler = m_entwurf->anlage().meldung;
        m_entwurf.reset();
        return false;
    }
    m_drucker.setOutputFileName(pfade::fuerQt(m_entwurf->pfad(), m_entwurf->handle()));
    return true;
}

void PdfSchreiber::verwirf() {
    if (!m_entwurf)
        return;
    m_drucker.setOutputFileName(m_ausgabeVorher);
    m_entwurf.reset();
}

void PdfSchreiber::beende() {
    if (!m_entwurf)
        return;
    // Qt does not say when the disk filled up: the file itself must show it is whole.
    m_drucker.setOutputFileName(m_ausgabeVorher);
    // A name the program chose itself gives way to the next free one when it was taken
    // meanwhile; a name the user chose never does.
    ganzdatei::Ausweichname weiter;
    if (m_ersatz)
        weiter = [this] { return pdfablage::freieDatei(m_ablage, m_titel); };
    const ganzdatei::Ergebnis r = m_entwurf->uebernimm(pdfablage::istGanzesPdf, weiter);
    if (r.ok)
        m_datei = pfade::alsText(m_entwurf->ziel());
    else
        m_fehler = r.meldung;
    m_entwurf.reset();
}
