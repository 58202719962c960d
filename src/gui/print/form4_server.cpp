#include "core/print/druckaufnahme.h"
#include "gui/print/druckerwahl.h"
#include "gui/print/druckqt.h"
#include "gui/print/druckserver.h"
#include "gui/print/form4.h"
#include "gui/print/form4_texte.h"
#include "gui/print/hintergrund.h"
#include "gui/print/warteschlangendruck.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/texte.h"

#include <QPrinter>
#include <atomic>
#include <memory>
#include <vector>

// What the print options ask the print server, and a job handed to a queue beside the window.

using texte::q;
namespace t = form4_texte;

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
        return laufe(
            abzug, d, layout, [&lauf](std::int32_t i) { lauf->position = i; },
            aufnehmen ? &lauf->befehle : nullptr);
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
