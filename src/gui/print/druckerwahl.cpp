/*
 * Decides which printer or PDF file a print goes to and keeps that choice between jobs.
 * Druckerauswahl holds two cached things: m_wahl, the printer, and m_flaeche, the drawing surface
 * made from it on demand. Whatever changes the printer or the source must drop the surface, or the
 * next job would use old settings. waehle() lets the user choose, fuerAuftrag() gives the surface
 * to a job, and ziel() and zielName() describe where the output goes.
 */
#include "gui/print/druckerwahl.h"

#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/druckwege.h"
#include "gui/storage/ablage.h"
#include "gui/storage/einstellungen.h"
#include "gui/storage/pfade.h"
#include "gui/ui/texte.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace druckerwahl {

std::shared_ptr<QPrinter> systemdrucker() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Installed printers but none set as the default: the first one, not a PDF.
    if (info.isNull()) {
        const QList<QPrinterInfo> alle = QPrinterInfo::availablePrinters();
        if (!alle.isEmpty())
            info = alle.front();
    }
    if (!info.isNull()) {
        auto drucker = std::make_shared<QPrinter>(info, QPrinter::HighResolution);
        halteRand(*drucker);
        return drucker;
    }
    // With no printer at all, a PDF printer without a file name takes its place; ziel() later
    // knows it by that.
    return pdfdrucker(QtDrucker::Einheiten);
}

std::shared_ptr<QPrinter> pdfdrucker(int dpi) {
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setResolution(dpi);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageMargins(QMarginsF(RandPunkte, RandPunkte, RandPunkte, RandPunkte),
                            QPageLayout::Point);
    return drucker;
}

// Widens margins that are too narrow and leaves wider ones: if RandPunkte were 36, a left margin
// of 18 would become 36 and one of 50 would stay.
void halteRand(QPrinter& drucker) {
    const QMarginsF r = drucker.pageLayout().margins(QPageLayout::Point);
    const QMarginsF weit(std::max(r.left(), RandPunkte), std::max(r.top(), RandPunkte),
                         std::max(r.right(), RandPunkte), std::max(r.bottom(), RandPunkte));
    if (weit != r)
        drucker.setPageMargins(weit, QPageLayout::Point);
}

QString dokumentordner() {
    return pfade::alsText(pfade::dokumentordner());
}

// Sums up a finished job. `druckerDa` is false in one case: a file was written without the user's
// wish, as a substitute, and the system lists no printer.
druckauftrag::Ausgang ausgang(const Druckflaeche& flaeche, bool gedruckt, bool aufWunsch) {
    druckauftrag::Ausgang a;
    a.fehler = flaeche.ausgabeFehler();
    a.gedruckt = gedruckt;
    a.datei = flaeche.ausgabeDatei();
    a.aufWunsch = aufWunsch;
    const auto* qt = dynamic_cast<const QtDrucker*>(&flaeche);
    // A surface of another type can't say whether it is a substitute, so it counts as one unless
    // the file was asked for.
    a.ersatz = qt ? qt->istErsatz() : !aufWunsch;
    // Asked only where it matters: the system's list of printers takes its time.
    a.druckerDa =
        a.datei.empty() || aufWunsch || !a.ersatz || !QPrinterInfo::availablePrinters().isEmpty();
    return a;
}

} // namespace druckerwahl

namespace {

const QString Warteschlange = QStringLiteral("drucker/warteschlange");

} // namespace

// The printer is looked up when a surface is made, not here, so constructing this doesn't query
// the system.
Druckerauswahl::Druckerauswahl() : m_quelle([this] { return QtDrucker::auf(drucker()); }) {}

void Druckerauswahl::setzeQuelle(Quelle quelle) {
    m_quelle = std::move(quelle);
    // A surface from the old source must not serve the next job.
    m_flaeche.reset();
}

void Druckerauswahl::neueOeffnung() {
    m_flaeche.reset();
    // A printer the user chose stays; one found automatically is looked up again, so a changed
    // default takes effect.
    if (!m_gewaehlt)
        m_wahl.reset();
    vergissDatei();
}

// Takes the printer already held, else the remembered queue, else the system's default. A
// remembered queue that no longer exists gives a null info and so falls through to the default.
std::shared_ptr<QPrinter> Druckerauswahl::drucker() {
    if (m_wahl)
        return m_wahl;
    const QString gemerkt = einstellungen::lies(Warteschlange).toString();
    const QPrinterInfo info =
        gemerkt.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(gemerkt);
    if (!info.isNull()) {
        m_wahl = std::make_shared<QPrinter>(info, QPrinter::HighResolution);
        druckerwahl::halteRand(*m_wahl);
    } else
        m_wahl = druckerwahl::systemdrucker();
    return m_wahl;
}

Druckflaeche& Druckerauswahl::flaeche() {
    if (!m_flaeche)
        m_flaeche = m_quelle();
    return *m_flaeche;
}

std::shared_ptr<Druckflaeche> Druckerauswahl::fuerAuftrag() {
    // Makes sure that m_flaeche is set before it is used below.
    flaeche();
    // Passes on which file may be overwritten; m_ersetzbar is empty when the user has agreed to
    // none. The job shares ownership, so the surface survives a reset here while it prints.
    if (auto* qt = dynamic_cast<QtDrucker*>(m_flaeche.get()))
        qt->erlaubeErsetzen(m_ersetzbar);
    return m_flaeche;
}

// Takes back the permission to overwrite first, even when there is no file name to clear, so
// consent for one job doesn't carry over to another.
void Druckerauswahl::vergissDatei() {
    m_ersetzbar.clear();
    if (!m_wahl || m_wahl->outputFileName().isEmpty())
        return;
    m_wahl->setOutputFileName(QString());
    m_flaeche.reset();
}

bool Druckerauswahl::waehle(QWidget* eltern, const std::string& titel,
                            const QString& pdfVorschlag) {
    // The same object as m_wahl, so what the dialog sets on it is kept without copying it back.
    const std::shared_ptr<QPrinter> p = drucker();
    p->setDocName(texte::q(titel));
    const druckwege::Druckerwahl wahl = druckwege::waehleDrucker(eltern, *p, pdfVorschlag);
    // Cancelled: the surface, the remembered queue and m_gewaehlt stay as they were.
    if (!wahl.genommen)
        return false;
    m_gewaehlt = true;
    m_flaeche.reset();
    druckerwahl::halteRand(*p); // new paper, the same distance from its edge
    // The consent covers exactly the file named in the dialog.
    m_ersetzbar = wahl.ersetzen ? p->outputFileName() : QString();
    QString hinweis;
    // A PDF choice goes to ablage and a real printer to the settings, so printing to a file once
    // doesn't replace the remembered queue.
    if (p->outputFormat() == QPrinter::PdfFormat && !p->outputFileName().isEmpty()) {
        hinweis = ablage::merke(ablage::Art::Pdf, p->outputFileName());
    } else if (p->outputFormat() == QPrinter::NativeFormat && !p->printerName().isEmpty()) {
        hinweis = einstellungen::schreibe(Warteschlange, p->printerName());
    }
    // A text here is shown to the user, but the choice still counts and the result is true.
    if (!hinweis.isEmpty())
        meldung::zeige(eltern, meldung::Art::Information, hinweis);
    return true;
}

Druckerauswahl::Ziel Druckerauswahl::ziel() {
    const std::shared_ptr<QPrinter> p = drucker();
    if (p->outputFormat() != QPrinter::PdfFormat)
        return Ziel::Drucker;
    // A PDF printer without a file name is what pdfdrucker() returns, so no printer was found or
    // chosen.
    return p->outputFileName().isEmpty() ? Ziel::OhneDrucker : Ziel::Datei;
}

QString Druckerauswahl::zielName() {
    const std::shared_ptr<QPrinter> p = drucker();
    switch (ziel()) {
    case Ziel::Drucker:
        return p->printerName();
    case Ziel::Datei:
        return QDir::toNativeSeparators(p->outputFileName());
    case Ziel::OhneDrucker:
        break;
    }
    // Without a printer or a chosen file, the documents folder is named as the target.
    return QDir::toNativeSeparators(druckerwahl::dokumentordner());
}
