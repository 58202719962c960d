/*
 * Wires the controls a sheet hands over and turns clicks and focus changes into calls on the
 * model, whose state is then shown again. richteRahmenEin() must run first, since the handlers use
 * the parts it stores. ZeigeWerte() is where the paths meet: it puts a new record in and shows the
 * model's current one. The records live in the model and m_anzeige mirrors them in the lists, so a
 * change to one needs the same change to the other. Handlers that empty the lists or delete a
 * record call merkeListen() beforehand, or undo would have nothing to return to.
 */
#include "gui/frame/blattrahmen.h"

#include "core/common/signal.h"
#include "core/common/text.h"
#include "core/frame/blattmodell.h"
#include "gui/access/zugang.h"
#include "gui/access/zugang_texte.h"
#include "gui/frame/freigabe.h"
#include "gui/frame/loeschfeld.h"
#include "gui/frame/rahmen_texte.h"
#include "gui/frame/rueckgaengig.h"
#include "gui/frame/satzanzeige.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"

#include <QLabel>

using blatt::Ort;
using texte::q;

Blattrahmen::Blattrahmen(QWidget* parent) : Formular(parent) {}

// Defaulted here, where Satzanzeige is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Blattrahmen::~Blattrahmen() = default;

QString Blattrahmen::normlistenTitel(std::string_view einheit) {
    return q(text::kappen(std::string(einheit) + std::string(rahmen_texte::NormlisteEndung), 31));
}

void Blattrahmen::richteRahmenEin(Teile teile) {
    m_teile = std::move(teile);
    // One field, list and radio button place for each column of the model.
    Q_ASSERT(m_teile.spalten.size() == m_teile.modell->spaltenzahl());
    const Knoepfe& k = m_teile.knoepfe;
    m_freigabe = {k.berechnen, k.loeschen, k.schliessen};
    if (k.normliste)
        m_freigabe.push_back(k.normliste);
    // m_felder and m_radios keep their null entries so that index s means the same column
    // everywhere; only m_freigabe leaves them out.
    for (const Spalte& spalte : m_teile.spalten) {
        m_felder.push_back(spalte.feld);
        m_listen.push_back(spalte.liste);
        m_radios.push_back(spalte.radio);
        for (QWidget* w : {static_cast<QWidget*>(spalte.feld), static_cast<QWidget*>(spalte.liste),
                           static_cast<QWidget*>(spalte.radio)})
            if (w)
                m_freigabe.push_back(w);
    }
    m_freigabe.insert(m_freigabe.end(), m_teile.weitere.begin(), m_teile.weitere.end());
    if (m_teile.tabelle)
        m_freigabe.push_back(m_teile.tabelle);

    blatt::Blattmodell* modell = m_teile.modell;
    m_anzeige = std::make_unique<Satzanzeige>(modell->saetze(), m_listen);
    m_anzeige->kopierbar([modell] { return modell->tabelle(); },
                         [modell] { return modell->dateiname(); });
    for (std::size_t s = 0; s < m_teile.spalten.size(); ++s) {
        if (m_felder[s])
            connect(m_felder[s], &Eingabe::betreten, this, [this, s] { EditEin(Ort::feld(s)); });
        if (m_radios[s])
            connect(m_radios[s], &RadioKnopf::geklickt, this, [this, s] { RBG1Click(s); });
        connect(m_listen[s], &ListBox::klick, this, [this, s] { ListBoxClick(s); });
    }
    connect(k.berechnen, &QAbstractButton::clicked, this, [this] { Berechnen(); });
    connect(k.loeschen, &QAbstractButton::clicked, this, [this] { DelDaten(); });
    if (k.normliste)
        connect(k.normliste, &QAbstractButton::clicked, this, [this] { BauNormList(); });
    connect(k.schliessen, &QAbstractButton::clicked, this, [this] { Button1Click(); });
    connect(m_teile.loeschfeld, &Loeschfeld::bestaetigt, this, [this] { DelOk(); });
    if (m_teile.tabelle)
        connect(m_teile.tabelle, &QAbstractButton::clicked, this, [this] { BauTabelle(); });
    m_rueckgaengig =
        new Rueckgaengig(this, {m_listen.begin(), m_listen.end()},
                         {m_felder.begin(), m_felder.end()}, [this] { Zuruecknehmen(); });

    zugang::alsMeldung(m_teile.meldung);
    if (m_teile.prozent)
        zugang::nenne(m_teile.prozent, q(zugang_texte::NormlisteFortschritt));
}

void Blattrahmen::benenneSpalten(const std::vector<std::string>& einheiten) {
    for (std::size_t s = 0; s < einheiten.size() && s < m_teile.spalten.size(); ++s) {
        zugang::nenne(m_listen[s], q(zugang_texte::ErgebnisseIn) + q(einheiten[s]));
        if (m_radios[s])
            zugang::nenne(m_radios[s], q(zugang_texte::NormlisteIn) + q(einheiten[s]));
    }
}

void Blattrahmen::zeigeMeldung(const std::string& text, bool fehler) {
    zugang::zeigeMeldung(m_teile.meldung, texte::mitZeilenumbruechen(q(text)), fehler);
}

// Null, hidden and disabled targets are passed over, so callers may hand in the missing field of a
// computed column.
void Blattrahmen::setzeFokus(QWidget* ziel, Qt::FocusReason grund) {
    if (ziel && ziel->isVisible() && ziel->isEnabled())
        ziel->setFocus(grund);
}

void Blattrahmen::fokusNachModell() {
    const Ort ort = m_teile.modell->fokus();
    if (ort.istFeld() && ort.spalte < m_felder.size())
        setzeFokus(m_felder[ort.spalte]);
    else if (ort.istListe() && ort.spalte < m_listen.size())
        setzeFokus(m_listen[ort.spalte]);
}

// The order matters: the normal text goes up before fuegeEin(), whose refusal would otherwise be
// overwritten at once, and the selection follows the insertion, because modell.index() has to name
// a line the lists already hold. With Anzeigen false nothing but the insertion runs, which spares
// a long fill a redraw for each record.
void Blattrahmen::ZeigeWerte(bool Anzeigen, bool Einfuegen) {
    blatt::Blattmodell& modell = *m_teile.modell;
    if (Anzeigen) {
        zeigeMeldung(modell.grundtext(), false);
        const Ort ort = modell.fokus();
        if (ort.istFeld() && ort.spalte < m_radios.size() && m_radios[ort.spalte])
            m_radios[ort.spalte]->setzeGewaehlt();
    }
    if (Einfuegen)
        fuegeEin();
    if (Anzeigen) {
        m_anzeige->waehle(modell.index());
        m_teile.knoepfe.loeschen->setEnabled(!modell.saetze().leer());
        zeigeRueckgaengig();
        const Satzliste::Satz satz = modell.satz();
        for (std::size_t s = 0; s < m_felder.size() && s < satz.size(); ++s)
            if (m_felder[s])
                m_felder[s]->zeigeText(q(satz[s]));
        // The focus moves once, straight to where it belongs (a screen reader hears one
        // move); a field that keeps it shows its text selected, as after a move.
        QWidget* vorher = focusWidget();
        const Ort ort = modell.fokus();
        if ((ort.istFeld() && ort.spalte < m_felder.size() && m_felder[ort.spalte]) ||
            (ort.istListe() && ort.spalte < m_listen.size()))
            fokusNachModell();
        else
            setzeFokus(m_teile.knoepfe.berechnen, m_teile.knopfFokus);
        if (auto* feld = qobject_cast<Eingabe*>(vorher); feld && focusWidget() == feld)
            feld->selectAll();
    }
}

void Blattrahmen::fuegeEin() {
    const blatt::Einfuegung einfuegung = m_teile.modell->fuegeEin();
    // Each refusal replaces the one before it in the message line, so with two of them the second
    // stays readable.
    for (const blatt::Ablehnung& grund : einfuegung.gruende) {
        zeigeMeldung(grund.text, true);
        if (grund.frageton)
            Signal(ton::Frage, true);
    }
    m_anzeige->eingefuegt(einfuegung.index, m_teile.modell->satz());
}

void Blattrahmen::LeereListen() {
    m_teile.modell->leeren();
    m_teile.modell->setzeTabelle(false);
    m_anzeige->geleert();
    m_teile.knoepfe.loeschen->setEnabled(false);
}

void Blattrahmen::Freigabe(bool An) {
    // The focus comes back by the model's input when work resumes.
    freigabe::setze(m_freigabe, An);
}

// EditEin() and this method call each other without looping: a radio click enters a field, which
// does not come back here, and an entered list comes back without a radio.
void Blattrahmen::RBG1Click(std::optional<std::size_t> radio) {
    if (radio)
        EditEin(Ort::feld(*radio));
    const std::string einheit = m_teile.modell->normlistenEinheit();
    if (!einheit.empty() && m_teile.knoepfe.normliste) {
        m_teile.knoepfe.normliste->setText(normlistenTitel(einheit));
        if (m_teile.normlisteBenennen)
            m_teile.knoepfe.normliste->setAccessibleName(
                texte::ohneKuerzel(m_teile.knoepfe.normliste->text()));
    }
    if (m_teile.modell->fokus().istFeld())
        ZeigeWerte(true, false);
}

void Blattrahmen::EditEin(Ort ort) {
    m_teile.modell->betrete(ort);
    if (ort.istListe())
        RBG1Click();
}

void Blattrahmen::ListBoxClick(std::size_t spalte) {
    EditEin(Ort::liste(spalte));
    if (m_teile.modell->waehle(m_listen[spalte]->auswahl()))
        ZeigeWerte(true, false);
}

void Blattrahmen::Berechnen() {
    const Ort feld = m_teile.modell->eingabefeld();
    if (!feld.istFeld() || feld.spalte >= m_felder.size() || !m_felder[feld.spalte])
        return;
    std::vector<std::string> feldtexte;
    // A column without a field adds an empty text, so positions match the columns: with column 1
    // computed, three columns give text, empty, text.
    for (const Eingabe* f : m_felder)
        feldtexte.push_back(f ? texte::utf8(f->text()) : std::string());
    const std::string fehler = m_teile.modell->berechne(feldtexte);
    if (!fehler.empty()) {
        zeigeMeldung(fehler, true);
        return;
    }
    ZeigeWerte(true, true);
}

// The lists are kept while they are still full; close() then runs closeEvent(), which finds them
// empty and does not store them a second time.
void Blattrahmen::Button1Click() {
    if (!m_teile.modell->saetze().leer())
        merkeListen();
    LeereListen();
    setzeFokus(m_teile.knoepfe.schliessen, m_teile.knopfFokus);
    close();
}

void Blattrahmen::BauNormList() {
    if (!m_teile.prozent)
        return;
    blatt::Blattmodell& modell = *m_teile.modell;
    // Read before the fill. The radio button is set last, to the column the list was built on,
    // since ZeigeWerte() may have picked that of the current input.
    const std::size_t spalte = modell.normSpalte();
    // Must precede setzeTabelle(false), as the table flag is stored along with the records.
    merkeListen();
    modell.setzeTabelle(false);
    fuelle(modell.normSaetze(), modell.normMaximum(), [this, &modell](int k) {
        modell.normsatz(k);
        ZeigeWerte(false, true);
    });
    ZeigeWerte(true, false);
    if (spalte < m_radios.size() && m_radios[spalte])
        m_radios[spalte]->setzeGewaehlt();
}

void Blattrahmen::fuelle(int anzahl, int maximum, const std::function<void(int)>& satz) {
    // The list is built in one go; while it fills, only the gauge repaints.
    std::vector<QWidget*> angehalten;
    // Qt stops painting for a widget's children too, so the direct children are enough. Those
    // already stopped are left out, or the end of the fill would switch them on as well.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != m_teile.prozent && w->updatesEnabled()) {
            w->setUpdatesEnabled(false);
            angehalten.push_back(w);
        }
    }
    Freigabe(false);
    m_teile.modell->leeren();
    m_anzeige->geleert();
    // A sheet without norm lists may have no gauge.
    Prozentanzeige* prozent = m_teile.prozent;
    if (prozent) {
        prozent->setMaximum(maximum);
        prozent->setValue(0);
        prozent->show();
        prozent->repaint();
    }
    // The gauge shows the index of the record about to go in: a table of 50 records with maximum
    // 50 runs from 0 to 49.
    for (int k = 0; k < anzahl; ++k) {
        if (prozent)
            prozent->setzePosition(k);
        satz(k);
    }
    if (prozent)
        prozent->hide();
    for (QWidget* w : angehalten)
        w->setUpdatesEnabled(true);
    // This also enables the "Daten löschen" button, even with no records; the ZeigeWerte() that
    // follows in the callers sets it by what the model holds.
    Freigabe(true);
}

void Blattrahmen::DelDaten() {
    // The frame does not put the panel into m_freigabe itself, so it stays usable while the rest
    // waits; DelOk() ends this state.
    m_teile.loeschfeld->frage();
    Freigabe(false);
}

void Blattrahmen::DelOk() {
    m_teile.loeschfeld->hide();
    Freigabe(true);
    const Loeschfeld::Wahl wahl = m_teile.loeschfeld->wahl();
    if (wahl == Loeschfeld::Wahl::Aktueller) {
        // The lists stand on the same line; the first one says which.
        const int index = m_anzeige->auswahl();
        // Without a selected line the index is negative, and no state is stored for undo. The
        // lists drop a line only if the model confirms the removal, which keeps both in step.
        if (index >= 0)
            merkeListen();
        if (m_teile.modell->entferne(index))
            m_anzeige->entfernt(index);
        ZeigeWerte(true, false);
    } else if (wahl == Loeschfeld::Wahl::Alle) {
        merkeListen();
        m_teile.modell->leeren();
        m_teile.modell->setzeTabelle(false);
        m_anzeige->geleert();
        ZeigeWerte(true, false);
    }
    // Freigabe(false) took the focus from the controls when the panel opened; for any other choice
    // ZeigeWerte() does not run, and this alone gives it back.
    fokusNachModell();
}
