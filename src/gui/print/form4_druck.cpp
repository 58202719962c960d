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
#include "gui/print/hintergrund.h"
#include "gui/print/warteschlangendruck.h"
#include "gui/storage/ablage.h"
#include "gui/storage/pfade.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"

#include <QPrinter>
#include <atomic>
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
        m_auftrag->messeSeite(d, w, gemessen);
    }

    m_prozent1->setMaximum(layout.SatzAnzahl);
    m_prozent1->setValue(0);
    m_prozent1->show();
    const auto fortschritt = [this](std::int32_t i) { m_prozent1->setzePosition(i); };
    bool gedruckt = false;
    if (m_mitschrift) {
        Druckaufnahme aufnahme(d);
        gedruckt = m_auftrag->drucke(aufnahme, layout, w, fortschritt);
        m_mitschrift(aufnahme.befehle());
    } else {
        gedruckt = m_auftrag->drucke(d, layout, w, fortschritt);
    }
    m_prozent1->hide();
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
    const bool warteschlange = qt && !qt->istPdf() && !qt->qprinter().printerName().isEmpty();
    const std::string name = warteschlange ? texte::utf8(qt->qprinter().printerName()) : "";
    int letzter = 0;
    if (warteschlange) {
        druckauftrag::Ausgang abgelehnt;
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
    const bool gedruckt = fuehreAus(*d, m_layout, false);
    m_drucker.vergissDatei();
    zeigeZiel();
    if (meldeMitServer(*d, gedruckt, letzter, 0))
        close();
}

// After a job: what the print server says of it, when it went to a queue through Qt.
bool TForm4::meldeMitServer(Druckflaeche& d, bool gedruckt, int letzter, long long seit) {
    druckauftrag::Ausgang a = druckerwahl::ausgang(d, gedruckt, false);
    auto* qt = dynamic_cast<QtDrucker*>(&d);
    // A job that left a file went into no queue, whatever the printer was set to since.
    const std::string name = qt && !qt->istPdf() && a.datei.empty()
                                 ? texte::utf8(qt->qprinter().printerName())
                                 : std::string();
    if (!name.empty() && gedruckt && a.fehler.empty()) {
        const std::string titel = dokumenttitel();
        int egal = letzter;
        if (!frageDruckserver(
                q(t::FrageNachher).arg(q(name)), name, a.stand,
                [name, titel, seit](int& l) { return druckserver::nachher(name, titel, l, seit); },
                egal, druckauftrag::Auftragsstand::Art::OhneBescheid))
            a.stand = {druckauftrag::Auftragsstand::Art::OhneBescheid, name, {}};
    }
    return sage(a);
}

void TForm4::druckeInWarteschlange(QtDrucker& drucker, int letzter) {
    const warteschlangendruck::Auftrag auftrag = warteschlangendruck::von(drucker, dokumenttitel());
    // All the work touches is its own: after "Abbrechen" it may still run a moment alone.
    struct Lauf {
        std::atomic<std::int32_t> position = 0;
        std::vector<Druckaufnahme::Befehl> befehle;
        warteschlangendruck::Ergebnis ergebnis;
    };
    auto lauf = std::make_shared<Lauf>();
    const auto zeichne = [abzug = m_auftrag->abzug(wahl()), layout = m_layout, lauf,
                          aufnehmen = bool(m_mitschrift)](Druckflaeche& d) mutable {
        const auto fortschritt = [&lauf](std::int32_t i) { lauf->position = i; };
        if (!aufnehmen)
            return abzug(d, layout, fortschritt);
        Druckaufnahme aufnahme(d);
        const bool gedruckt = abzug(aufnahme, layout, fortschritt);
        lauf->befehle = aufnahme.befehle();
        return gedruckt;
    };
    m_prozent1->setMaximum(m_layout.SatzAnzahl);
    m_prozent1->setValue(0);
    m_prozent1->show();
    const hintergrund::Ende ende = hintergrund::warte(
        this, q(t::Uebergabe).arg(q(auftrag.sendung.warteschlange)),
        [auftrag, zeichne, lauf](const std::atomic<bool>& aufhoeren) {
            lauf->ergebnis = warteschlangendruck::fuehreAus(auftrag, zeichne, aufhoeren);
        },
        druckserver::WarteMs + 5000, [this, lauf] { m_prozent1->setzePosition(lauf->position); });
    m_prozent1->hide();
    activateWindow();
    m_drucker.vergissDatei();
    zeigeZiel();
    if (ende == hintergrund::Ende::Abgebrochen)
        return;
    druckauftrag::Ausgang a;
    a.gedruckt = true;
    a.stand = {druckauftrag::Auftragsstand::Art::OhneBescheid, auftrag.sendung.warteschlange, {}};
    if (ende == hintergrund::Ende::Fertig) {
        const warteschlangendruck::Ergebnis& e = lauf->ergebnis;
        if (m_mitschrift)
            m_mitschrift(lauf->befehle);
        a.gedruckt = e.gedruckt;
        a.fehler = e.fehler;
        a.stand = e.stand;
        // The server took it: what became of it is asked as after any job.
        if (a.gedruckt && a.fehler.empty() &&
            a.stand.art == druckauftrag::Auftragsstand::Art::Angenommen) {
            if (meldeMitServer(drucker, true, e.job > 0 ? e.job - 1 : letzter, 0))
                close();
            return;
        }
    }
    if (sage(a))
        close();
}

// Asks the print server beside the window's thread: the window keeps answering and offers
// "Abbrechen". False when the user cancelled; a server that does not answer in time gives
// `beiZeit`.
bool TForm4::frageDruckserver(const QString& was, const std::string& name,
                              druckauftrag::Auftragsstand& stand,
                              std::function<druckauftrag::Auftragsstand(int&)> frage, int& letzter,
                              druckauftrag::Auftragsstand::Art beiZeit) {
    struct Antwort {
        druckauftrag::Auftragsstand stand;
        int letzter = 0;
    };
    auto antwort = std::make_shared<Antwort>();
    antwort->letzter = letzter;
    const hintergrund::Ende ende = hintergrund::warte(
        this, was,
        [frage = std::move(frage), antwort](const std::atomic<bool>&) {
            antwort->stand = frage(antwort->letzter);
        },
        druckserver::WarteMs + 5000);
    activateWindow();
    if (ende == hintergrund::Ende::Abgebrochen)
        return false;
    if (ende == hintergrund::Ende::Zeit) {
        stand = {beiZeit, name, {}};
        return true;
    }
    stand = antwort->stand;
    letzter = antwort->letzter;
    return true;
}

// Qt asks the server for its printers when the options open; a server that takes the
// connection and stays silent would hold the window for good.
bool TForm4::pruefeDruckserver() {
    auto antwortet = std::make_shared<std::atomic<bool>>(true);
    const hintergrund::Ende ende = hintergrund::warte(
        this, q(t::FrageServer),
        [antwortet](const std::atomic<bool>&) { antwortet->store(druckserver::antwortet()); },
        druckserver::WarteMs + 5000);
    if (ende == hintergrund::Ende::Fertig && antwortet->load())
        return true;
    zeigeInfo(t::ServerStumm);
    return false;
}

void TForm4::DruckerClick() {
    // Qt's print dialog begins by asking the server for its printers, as the options did.
    if (!pruefeDruckserver())
        return;
    const bool genommen = m_drucker.waehle(this, dokumenttitel(), pdfVorschlag());
    activateWindow();
    if (!genommen)
        return;
    Akt_DrAnz();
    zeigeZiel();
}

void TForm4::VorschauClick() {
    if (!auftragBereit())
        return;
    const Drucklayout layout = m_layout;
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
    if (!meldeAusgabe(*a.flaeche, a.gedruckt, true))
        return;
    if (const QString h = ablage::merke(ablage::Art::Pdf, gewaehlt.datei); !h.isEmpty())
        meldung::zeige(this, meldung::Art::Information, h);
}
