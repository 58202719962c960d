/*
 * Keeps records sorted in parallel columns without duplicates. A binary search on the first column
 * finds the block of lines that sort equal, and whole records are compared only inside that block.
 * Insertions and removals touch every column at the same index, which keeps the lines of a record
 * together. The searches rely on the lines standing in the order that the current comparison
 * gives.
 */
#include "core/sitzung/satzliste.h"

#include <algorithm>

// m_eigene looks at the member, since the parameter has been moved from; this needs m_sortierung
// to be declared before it. At least one column is made because the other methods use m_spalten[0]
// unchecked.
Satzliste::Satzliste(std::size_t spalten, Gleichstand regel, Sortierung eigene)
    : m_regel(regel), m_sortierung(std::move(eigene)), m_eigene(static_cast<bool>(m_sortierung)),
      m_spalten(std::max<std::size_t>(spalten, 1)) {}

// Held lines are not sorted again: an order that ranks them differently has to come while the list
// is empty, or the binary searches miss records.
void Satzliste::setzeSortierung(Sortierung sortierung) {
    m_sortierung = std::move(sortierung);
}

int Satzliste::vergleiche(const std::string& a, const std::string& b) const {
    return m_sortierung ? m_sortierung(a, b) : a.compare(b);
}

std::pair<int, int> Satzliste::gleiche(const std::string& erste) const {
    const std::vector<std::string>& spalte = m_spalten[0];
    const auto von = std::lower_bound(spalte.begin(), spalte.end(), erste,
                                      [this](const std::string& zeile, const std::string& text) {
                                          return vergleiche(zeile, text) < 0;
                                      });
    // upper_bound hands over the sought text first and the line second, the reverse of
    // lower_bound, hence the swapped parameters.
    const auto bis = std::upper_bound(von, spalte.end(), erste,
                                      [this](const std::string& text, const std::string& zeile) {
                                          return vergleiche(zeile, text) > 0;
                                      });
    return {static_cast<int>(von - spalte.begin()), static_cast<int>(bis - spalte.begin())};
}

// Compares the texts exactly, as different texts may sort equal. The callers have checked that
// satz has one text per column.
int Satzliste::findeIn(std::pair<int, int> bereich, const Satz& satz) const {
    for (int i = bereich.first; i < bereich.second; ++i) {
        bool gleich = true;
        for (std::size_t s = 0; gleich && s < m_spalten.size(); ++s)
            gleich = m_spalten[s][static_cast<std::size_t>(i)] == satz[s];
        if (gleich)
            return i;
    }
    return -1;
}

Satzliste::Satz Satzliste::satz(int index) const {
    if (index < 0 || index >= anzahl())
        return {};
    Satz s;
    s.reserve(m_spalten.size());
    for (const auto& spalte : m_spalten)
        s.push_back(spalte[static_cast<std::size_t>(index)]);
    return s;
}

int Satzliste::finde(const Satz& satz) const {
    if (satz.size() != m_spalten.size())
        return -1;
    return findeIn(gleiche(satz[0]), satz);
}

int Satzliste::einfuegen(const Satz& satz) {
    if (satz.size() != m_spalten.size())
        return -1;
    // After the last record: no search (a table fills the lists in their order).
    if (!m_spalten[0].empty() && vergleiche(m_spalten[0].back(), satz[0]) < 0) {
        // A first text that sorts after the last one can be neither a duplicate nor a tie, so
        // appending keeps the order.
        for (std::size_t s = 0; s < m_spalten.size(); ++s)
            m_spalten[s].push_back(satz[s]);
        return anzahl() - 1;
    }
    const auto [von, bis] = gleiche(satz[0]);
    if (findeIn({von, bis}, satz) >= 0)
        return -1;
    // Behind all equal ones, which is already the place for the order of arrival.
    int index = bis;
    if (m_regel == Gleichstand::ZweiteSpalte && m_spalten.size() > 1) {
        // From the end of the equal ones, so that an equal second column goes after its kind.
        const std::vector<std::string>& zweite = m_spalten[1];
        // With second texts 10, 20, 30 in the block, a new 25 passes only the 30 and lands between
        // 20 and 30.
        while (index > von && vergleiche(zweite[static_cast<std::size_t>(index - 1)], satz[1]) > 0)
            --index;
    }
    for (std::size_t s = 0; s < m_spalten.size(); ++s)
        m_spalten[s].insert(m_spalten[s].begin() + index, satz[s]);
    return index;
}

bool Satzliste::entferne(int index) {
    if (index < 0 || index >= anzahl())
        return false;
    for (auto& spalte : m_spalten)
        spalte.erase(spalte.begin() + index);
    return true;
}

void Satzliste::leeren() {
    for (auto& spalte : m_spalten)
        spalte.clear();
}

bool Satzliste::setzeSpalten(std::vector<std::vector<std::string>> spalten) {
    if (spalten.size() != m_spalten.size())
        return false;
    // The counts match and this list has at least one column, so spalten[0] exists.
    for (const auto& spalte : spalten)
        if (spalte.size() != spalten[0].size())
            return false;
    // Only the shape has been checked; the order of the lines is the caller's duty.
    m_spalten = std::move(spalten);
    return true;
}

tabellentext::Tabelle Satzliste::tabelle(std::vector<std::string> kopf,
                                         const std::vector<std::size_t>& spalten) const {
    tabellentext::Tabelle t{std::move(kopf), {}};
    t.zeilen.reserve(m_spalten[0].size());
    for (std::size_t i = 0; i < m_spalten[0].size(); ++i) {
        std::vector<std::string> zeile;
        zeile.reserve(spalten.size());
        // The columns come in the order asked for; at() throws for a number the list does not
        // have.
        for (std::size_t s : spalten)
            zeile.push_back(m_spalten.at(s)[i]);
        t.zeilen.push_back(std::move(zeile));
    }
    return t;
}
