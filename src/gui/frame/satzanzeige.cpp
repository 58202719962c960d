/*
 * Keeps several list boxes in step with one set of records by passing each change on to all of
 * them, column s of a record going to list s. The first list leads: the selection is read from it
 * and copied to the others, so at least one list is needed. The lists are not read back into the
 * records, so the caller must report each change with the index the records used.
 */
#include "gui/frame/satzanzeige.h"

#include "gui/frame/kopieraktionen.h"
#include "gui/ui/listbox.h"
#include "gui/ui/sortierung.h"
#include "gui/ui/texte.h"

Satzanzeige::Satzanzeige(Satzliste& saetze, std::vector<ListBox*> listen)
    : m_listen(std::move(listen)) {
    // An order the records already have is kept.
    if (!saetze.hatEigeneSortierung())
        saetze.setzeSortierung(sortierung::fuerSaetze());
    ListBox::rollenGemeinsam(m_listen);
}

void Satzanzeige::kopierbar(std::function<tabellentext::Tabelle()> tabelle,
                            std::function<std::string()> dateiname) {
    for (ListBox* liste : m_listen)
        new Kopieraktionen(liste, tabelle, dateiname);
}

void Satzanzeige::eingefuegt(int index, const Satzliste::Satz& satz) {
    // A negative index leaves the lists as they are.
    if (index < 0)
        return;
    // The record needs a text for each list, as satz[s] is read without a check.
    for (std::size_t s = 0; s < m_listen.size(); ++s)
        m_listen[s]->einfuegen(index, texte::q(satz[s]));
}

void Satzanzeige::entfernt(int index) {
    for (ListBox* liste : m_listen)
        liste->entferne(index);
}

void Satzanzeige::geleert() {
    for (ListBox* liste : m_listen)
        liste->leeren();
}

void Satzanzeige::ersetzt(const std::vector<std::vector<std::string>>& spalten) {
    for (std::size_t s = 0; s < m_listen.size(); ++s) {
        QStringList zeilen;
        // A list without a column gets no lines: with three lists and two columns the third is
        // emptied.
        if (s < spalten.size()) {
            zeilen.reserve(static_cast<qsizetype>(spalten[s].size()));
            for (const std::string& zeile : spalten[s])
                zeilen << texte::q(zeile);
        }
        m_listen[s]->setzeZeilen(zeilen);
    }
}

void Satzanzeige::waehle(int index) {
    if (index >= 0)
        m_listen[0]->setzeAuswahl(index);
    // Read back rather than taken from `index`, so the other lists follow what the first one
    // really shows, also for -1.
    const int auswahl = m_listen[0]->auswahl();
    for (std::size_t s = 1; s < m_listen.size(); ++s)
        m_listen[s]->setzeAuswahl(auswahl);
}

void Satzanzeige::waehleKeine() {
    for (ListBox* liste : m_listen)
        liste->setzeAuswahl(-1);
}

int Satzanzeige::auswahl() const {
    return m_listen[0]->auswahl();
}
