/*
 * Copies the state of a record list and keeps such copies as an undo stack, limited by the number
 * of states and by their records together, with m_saetze adjusted at each push and pop so that the
 * limit needs no recount.
 */
#include "core/sitzung/verlauf.h"

namespace listenstand {

Listenstand von(const Satzliste& saetze, int auswahl, bool tabelle,
                std::optional<Listenbezug> bezug) {
    Listenstand stand;
    stand.spalten.reserve(saetze.spalten());
    for (std::size_t s = 0; s < saetze.spalten(); ++s)
        stand.spalten.push_back(saetze.spalte(s));
    // An index outside the records is kept as -1, no selection.
    stand.auswahl = auswahl >= 0 && auswahl < saetze.anzahl() ? auswahl : -1;
    stand.tabelle = tabelle;
    stand.bezug = std::move(bezug);
    return stand;
}

} // namespace listenstand

void Verlauf::merke(Listenstand stand) {
    if (!m_staende.empty() && m_staende.back() == stand)
        return;
    // Counted before the move below takes the columns away.
    m_saetze += static_cast<std::size_t>(stand.anzahl());
    m_staende.push_back(std::move(stand));
    // The latest state stays, however large.
    while (m_staende.size() > 1 && (m_staende.size() > MaxSchritte || m_saetze > MaxSaetze)) {
        m_saetze -= static_cast<std::size_t>(m_staende.front().anzahl());
        m_staende.pop_front();
    }
}

std::optional<Listenstand> Verlauf::zurueck(const Listenstand& jetzt) {
    while (!m_staende.empty()) {
        Listenstand stand = std::move(m_staende.back());
        m_staende.pop_back();
        m_saetze -= static_cast<std::size_t>(stand.anzahl());
        // A state without a bezug is judged by its lines alone. Differences in selection or table
        // flag do not count, and states passed over are dropped for good.
        if (stand.spalten != jetzt.spalten || (stand.bezug && stand.bezug != jetzt.bezug))
            return stand;
    }
    return std::nullopt;
}
