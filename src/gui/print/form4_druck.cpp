/*
 * Carries out the window's print commands. Printing, preview and PDF first let the job check the
 * layout, which may ask the user and adjust the counts, and then run the job through one common
 * function that shows progress and can record the drawing calls. For a print queue the server is
 * asked before the run and again afterwards. Direct printing works on the window's own layout,
 * while preview and PDF work on copies, so their runs leave it unchanged. What a run left behind
 * is turned into a message, and success decides whether the window closes.
 */
#include "core/common/pdfablage.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"
#include "core/print/druckaufnahme.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckerwahl.h"
#include "gui/print/druckqt.h"
#include "gui/print/druckserver.h"
#include "gui/print/druckwege.h"
#include "gui/print/form4.h"
#include "gui/print/form4_texte.h"
#include "gui/storage/ablage.h"
#include "gui/storage/pfade.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"

#include <QPrinter>
#include <ctime>
#include <memory>

// What "&Drucken", "Drucker …", "&Vorschau" and "&PDF …" do.

using texte::q;
namespace t = form4_texte;

QString TForm4::pdfVorschlag() const {
    const std::filesystem::path ordner = pfade::ausText(ablage::ordner(ablage::Art::Pdf));
    return pfade::alsText(pdfablage::freieDatei(ordner, dokumenttitel()));
}

std::string TForm4::dokumenttitel() const {
    return m_auftrag->dokumenttitel(wahl());
}

// Has to be called again whenever the printer or its file changes, as the tool tip does not follow
// by itself. The same text goes to screen readers as the description.
void TForm4::zeigeZiel() {
    QString ziel;
    switch (m_drucker.ziel()) {
    case Druckerauswahl::Ziel::Drucker:
        ziel = q(t::ZielDrucker).arg(m_drucker.zielName());
        break;
    case Druckerauswahl::Ziel::Datei:
        ziel = q(t::ZielDatei).arg(m_drucker.zielName());
        break;
    case Druckerauswahl::Ziel::OhneDrucker:
        ziel = q(t::ZielOhneDrucker).arg(m_drucker.zielName());
        break;
    }
    m_button1->setToolTip(ziel);
    m_button1->setAccessibleDescription(ziel);
}

// Call this right before a run, as it may change m_layout. When the job asks back, the page count
// is stored before the question, but the record count only after Ok; Cancel ends with false and
// leaves SatzAnzahl alone.
bool TForm4::auftragBereit() {
    const druckstart::Pruefung p = m_auftrag->pruefe(m_layout, wahl());
    switch (p.entscheidung) {
    case druckstart::Entscheidung::KeinPlatz:
    case druckstart::Entscheidung::NichtsPasst:
        zeigeInfo(p.meldung);
        return false;
    case druckstart::Entscheidung::Nachfragen:
        m_layout.SeitenAnzahl = p.seiten;
        Meldung = p.meldung;
        Signal(ton::Frage, true);
        if (meldung::zeige(this, meldung::Art::InformationAbbruch, q(Meldung)) !=
            meldung::Antwort::Ok) {
            activateWindow();
            return false;
        }
        activateWindow();
        m_layout.SatzAnzahl = p.saetze;
        return true;
    case druckstart::Entscheidung::Drucken:
        return true;
    }
    // Reached only with a value outside the listed cases; then nothing is printed.
    return false;
}

void TForm4::DatenCheck() {
    if (auftragBereit())
        DruckeDaten();
}

bool TForm4::fuehreAus(Druckflaeche& d, Drucklayout& layout, bool neueFlaeche) {
    const Druckwahl w = wahl();
    if (neueFlaeche) {
        // The orientation and the table font, as the options set them on the printer.
        Drucklayout gemessen;
        // Only the effect on the surface matters here. The measured layout is thrown away, so the
        // run keeps the counts that auftragBereit() settled in `layout`.
        m_auftrag->messeSeite(d, w, gemessen);
    }

    // The bar counts records: with SatzAnzahl at 40, a progress call with 20 stands at half.
    m_prozent1->setMaximum(layout.SatzAnzahl);
    m_prozent1->setValue(0);
    m_prozent1->show();
    const auto fortschritt = [this](std::int32_t i) { m_prozent1->setzePosition(i); };
    std::vector<Druckaufnahme::Befehl> befehle;
    // Recording is switched on only when somebody listens; otherwise the job draws directly on the
    // surface.
    const bool gedruckt =
        laufe(m_auftrag->abzug(w), d, layout, fortschritt, m_mitschrift ? &befehle : nullptr);
    if (m_mitschrift)
        m_mitschrift(befehle);
    m_prozent1->hide();
    return gedruckt;
}

// Static, so it touches neither the window nor its controls and can run on another thread; all it
// needs comes in as arguments. When recording, the job draws on a wrapper around `d`, and the
// calls are copied out even if the run reports false.
bool TForm4::laufe(const Druckauftrag::Abzug& abzug, Druckflaeche& d, Drucklayout& layout,
                   const Druckauftrag::Fortschritt& fortschritt,
                   std::vector<Druckaufnahme::Befehl>* befehle) {
    if (!befehle)
        return abzug(d, layout, fortschritt);
    Druckaufnahme aufnahme(d);
    const bool gedruckt = abzug(aufnahme, layout, fortschritt);
    *befehle = aufnahme.befehle();
    return gedruckt;
}

void TForm4::zeigeInfo(const std::string& text) {
    Meldung = text;
    Signal(ton::Ausrufezeichen, true);
    meldung::zeige(this, meldung::Art::Information, q(Meldung));
    activateWindow();
}

bool TForm4::meldeAusgabe(const Druckflaeche& d, bool gedruckt, bool pdfAufWunsch) {
    return sage(druckerwahl::ausgang(d, gedruckt, pdfAufWunsch));
}

bool TForm4::sage(const druckauftrag::Ausgang& ausgang) {
    const druckauftrag::Bescheid b = druckauftrag::bescheid(ausgang);
    if (!b.meldung.empty())
        zeigeInfo(b.meldung);
    return b.ok;
}

void TForm4::DruckeDaten() {
    // Held here: forgetting the file drops the printer's surface.
    const std::shared_ptr<Druckflaeche> d = m_drucker.fuerAuftrag();
    // A job for a print queue: the server is asked before whether it takes it, and after what
    // became of it.
    auto* qt = dynamic_cast<QtDrucker*>(d.get());
    // A queue needs a Qt printer that writes no PDF and has a name. Anything else skips the server
    // and prints directly.
    const bool warteschlange = qt && !qt->istPdf() && !qt->qprinter().printerName().isEmpty();
    const std::string name = warteschlange ? texte::utf8(qt->qprinter().printerName()) : "";
    int letzter = 0;
    if (warteschlange) {
        druckauftrag::Ausgang abgelehnt;
        // Nothing has been printed yet. The flag is set so that bescheid() judges the server's
        // answer and does not report a failed run.
        abgelehnt.gedruckt = true;
        if (!frageDruckserver(
                q(t::FrageVorher).arg(q(name)), name, abgelehnt.stand,
                [name](int& l) { return druckserver::vorher(name, l); }, letzter,
                druckauftrag::Auftragsstand::Art::KeineAntwort))
            return;
        if (const druckauftrag::Bescheid b = druckauftrag::bescheid(abgelehnt); !b.ok) {
            zeigeInfo(b.meldung);
            return;
        }
        if (druckserver::sendetSelbst()) {
            druckeInWarteschlange(*qt, letzter);
            return;
        }
    }
    // No new measuring: the options have already been applied to this printer's surface by
    // Akt_DrAnz().
    const bool gedruckt = fuehreAus(*d, m_layout, false);
    // The file name is for one job only. The button's text is renewed right after, since it may
    // have named that file.
    m_drucker.vergissDatei();
    zeigeZiel();
    // Without a queue `letzter` is still 0. The window stays open when the job failed, so the user
    // can try again.
    if (meldeMitServer(*d, gedruckt, letzter, 0))
        close();
}

void TForm4::DruckerClick() {
    // Qt's print dialog begins by asking the server for its printers, as the options did.
    if (!pruefeDruckserver())
        return;
    const bool genommen = m_drucker.waehle(this, dokumenttitel(), pdfVorschlag());
    activateWindow();
    if (!genommen)
        return;
    // Another printer can have another printable area, so the page is measured anew.
    Akt_DrAnz();
    zeigeZiel();
}

void TForm4::VorschauClick() {
    if (!auftragBereit())
        return;
    // The preview can run the job several times, for the pages and again for printing. Each run
    // starts from its own copy of this state, so no run inherits changes from the one before.
    const Drucklayout layout = m_layout;
    // Held until the end of the function, because the surface in `a` refers to this printer
    // without owning it.
    const std::shared_ptr<QPrinter> p = m_drucker.drucker();
    // The preview's title names what it shows, not what an earlier job printed.
    p->setDocName(q(dokumenttitel()));
    // A job printed from the preview is looked for among those made from now on.
    const long long seit = static_cast<long long>(std::time(nullptr));
    const druckwege::Ausgabe a =
        druckwege::vorschau(this, *p, pdfVorschlag(), [this, layout](Druckflaeche& d) {
            Drucklayout eigenes = layout;
            return fuehreAus(d, eigenes, true);
        });
    activateWindow();
    if (a.warteschlange) {
        // As "&Drucken" on the printer the preview's print dialog left.
        DruckeDaten();
        return;
    }
    // No surface means the preview was closed without printing: the file name is kept and the
    // window stays open.
    if (a.flaeche) {
        m_drucker.vergissDatei();
        zeigeZiel();
    }
    // Printed from the preview: the same job, so the window closes as after "&Drucken".
    if (a.flaeche && meldeMitServer(*a.flaeche, a.gedruckt, 0, seit))
        close();
}

void TForm4::PdfClick() {
    if (!auftragBereit())
        return;
    // The file dialog opens in the folder of the last PDF, else in the documents folder.
    const dateiwahl::Wahl gewaehlt = druckwege::fragePdfDatei(this, pdfVorschlag());
    activateWindow();
    if (gewaehlt.datei.isEmpty())
        return;
    const Drucklayout layout = m_layout;
    const druckwege::Ausgabe a =
        druckwege::alsPdf(*m_drucker.drucker(), gewaehlt, [this, layout](Druckflaeche& d) {
            Drucklayout eigenes = layout;
            return fuehreAus(d, eigenes, true);
        });
    // The folder is remembered only after a successful write. A failure has already been reported
    // by then, and the window stays open either way.
    if (!meldeAusgabe(*a.flaeche, a.gedruckt, true))
        return;
    if (const QString h = ablage::merke(ablage::Art::Pdf, gewaehlt.datei); !h.isEmpty())
        meldung::zeige(this, meldung::Art::Information, h);
}
