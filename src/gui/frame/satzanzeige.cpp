#include "gui/frame/satzanzeige.h"

#include "gui/frame/kopieraktionen.h"
#include "gui/ui/listbox.h"
#include "gui/ui/sortierung.h"
#include "gui/ui/texte.h"

Satzanzeige::Satzanzeige(Satzliste& saetze, std::vector<ListBox*> listen)
    : m_saetze(saetze), m_listen(std::move(listen)) {
    if (!m_saetze.hatEigeneSortierung())
        m_saetze.setzeSortierung(sortierung::fuerSaetze());
    ListBox::rollenGemeinsam(m_listen);
}

void Satzanzeige::kopierbar(std::function<tabellentext::Tabelle()> tabelle,
                            std::function<std::string()> dateiname) {
    for (ListBox* liste : m_listen)
        new Kopieraktionen(liste, tabelle, dateiname);
}

int Satzanzeige::einfuegen(const Satzliste::Satz& satz) {
    const int index = m_saetze.einfuegen(satz);
    if (index >= 0)
        for (std::size_t s = 0; s < m_listen.size(); ++s)
            m_listen[s]->einfuegen(index, texte::q(satz[s]));
    return index;
}

void Satzanzeige::entferne(int index) {
    if (!m_saetze.entferne(index))
        return;
    for (ListBox* liste : m_listen)
        liste->entferne(index);
}

void Satzanzeige::leeren() {
    m_saetze.leeren();
    for (ListBox* liste : m_listen)
        liste->leeren();
}

void Satzanzeige::waehle(const Satzliste::Satz& satz) {
    const int index = m_saetze.finde(satz);
    if (index >= 0)
        m_listen[0]->setzeAuswahl(index);
    const int auswahl = m_listen[0]->auswahl();
    for (std::size_t s = 1; s < m_listen.size(); ++s)
        m_listen[s]->setzeAuswahl(auswahl);
}

int Satzanzeige::auswahl() const {
    return m_listen[0]->auswahl();
}
