#include "core/frame/blattmodell.h"
#include "gui/dialog/meldung.h"
#include "gui/frame/blattrahmen.h"
#include "gui/frame/rueckgaengig.h"
#include "gui/frame/satzanzeige.h"
#include "gui/frame/tabellendialog.h"
#include "gui/storage/einstellungen.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"

#include <QAction>
#include <QCloseEvent>
#include <algorithm>

// The frame's table and undo.

using texte::q;

namespace {

Tabellendialog::Wunsch alsWunsch(const blatt::Tabellenwunsch& w) {
    return {q(w.von), q(w.bis), q(w.schritt), static_cast<int>(w.einheit)};
}

} // namespace

void Blattrahmen::BauTabelle() {
    blatt::Blattmodell& modell = *m_teile.modell;
    const std::vector<std::string> einheiten = modell.tabellenEinheiten();
    if (einheiten.empty())
        return;
    QStringList namen;
    for (const std::string& e : einheiten)
        namen << q(e);
    // The last table of the variant, else the norm list's range for the current input.
    const einstellungen::LetzteTabelle letzte = einstellungen::letzteTabelle(modell.variante());
    const Tabellendialog::Wunsch vorgabe =
        letzte.einheit >= 0 && letzte.einheit < namen.size()
            ? Tabellendialog::Wunsch{letzte.von, letzte.bis, letzte.schritt, letzte.einheit}
            : alsWunsch(modell.tabellenVorgabe(modell.tabellenEinheit()));

    blatt::Tabelle tabelle;
    Tabellendialog dialog(this);
    const bool gemacht = dialog.frage(namen, vorgabe, [&](const Tabellendialog::Wunsch& w) {
        tabelle =
            modell.baueTabelle({texte::utf8(w.von), texte::utf8(w.bis), texte::utf8(w.schritt),
                                static_cast<std::size_t>(std::max(w.einheit, 0))});
        return tabelle.meldung;
    });
    // Offscreen and under some window managers the sheet does not get its activation back.
    activateWindow();
    if (!gemacht || tabelle.saetze.empty()) {
        fokusNachModell();
        return;
    }
    const Tabellendialog::Wunsch w = dialog.wunsch();
    const QString hinweis =
        einstellungen::merkeTabelle(modell.variante(), {w.von, w.bis, w.schritt, w.einheit});

    merkeListen();
    const std::vector<Satzliste::Satz>& saetze = tabelle.saetze;
    fuelle(static_cast<int>(saetze.size()), static_cast<int>(saetze.size()),
           [this, &modell, &saetze](int k) {
               const Satzliste::Satz& satz = saetze[static_cast<std::size_t>(k)];
               m_anzeige->eingefuegt(modell.saetze().einfuegen(satz), satz);
           });
    modell.setzeTabelle(true);
    // As after a norm list: the record the range ends with is the current one.
    modell.waehle(modell.saetze().finde(saetze[tabelle.letzter]));
    ZeigeWerte(true, false);
    if (tabelle.spalte < m_radios.size() && m_radios[tabelle.spalte])
        m_radios[tabelle.spalte]->setzeGewaehlt();
    // The table stands; only what is remembered of it for the next run is not.
    if (!hinweis.isEmpty())
        meldung::zeige(this, meldung::Art::Information, hinweis);
}

void Blattrahmen::merkeListen() {
    blatt::Blattmodell& modell = *m_teile.modell;
    modell.verlauf().merke(listenstand::von(modell.saetze(), m_anzeige->auswahl(),
                                            modell.istTabelle(), modell.bezug()));
    zeigeRueckgaengig();
}

void Blattrahmen::zeigeRueckgaengig() {
    if (m_rueckgaengig)
        m_rueckgaengig->setzeMoeglich(!m_teile.modell->verlauf().leer());
}

void Blattrahmen::Zuruecknehmen() {
    // Not while the deletion panel asks or a list fills.
    if (!m_teile.knoepfe.berechnen->isEnabled())
        return;
    blatt::Blattmodell& modell = *m_teile.modell;
    const std::optional<Listenstand> stand = modell.verlauf().zurueck(listenstand::von(
        modell.saetze(), m_anzeige->auswahl(), modell.istTabelle(), modell.bezug()));
    if (!stand || !modell.saetze().setzeSpalten(stand->spalten)) {
        zeigeRueckgaengig();
        return;
    }
    if (stand->bezug && stand->bezug != modell.bezug()) {
        modell.setzeBezug(*stand->bezug);
        bezugGeaendert();
    }
    m_anzeige->ersetzt(stand->spalten);
    modell.setzeTabelle(stand->tabelle);
    if (stand->auswahl >= 0)
        modell.waehle(stand->auswahl);
    ZeigeWerte(true, false);
    // Without a selection then, there is none now, whatever the fields show.
    if (stand->auswahl < 0)
        m_anzeige->waehleKeine();
}

void Blattrahmen::closeEvent(QCloseEvent* event) {
    Formular::closeEvent(event);
    // "Schließen" has kept them already and emptied the lists; empty ones are not worth it.
    if (event->isAccepted() && !m_teile.modell->saetze().leer())
        merkeListen();
}
