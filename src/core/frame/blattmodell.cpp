/*
 * Gives sheet models their common way to pick a record and order a table; the table defaults suit
 * a sheet without tables.
 */
#include "core/frame/blattmodell.h"

#include <algorithm>

namespace blatt {

bool Blattmodell::waehle(int index) {
    const Satzliste::Satz gewaehlt = saetze().satz(index);
    if (gewaehlt.empty())
        return false;
    uebernimm(gewaehlt);
    return true;
}

Tabelle aufsteigend(std::string meldung, std::vector<Satzliste::Satz> saetze, bool abwaerts,
                    std::size_t spalte) {
    // Records 3, 2, 1 made downwards become 1, 2, 3 with letzter 0; upwards it is the last index.
    Tabelle t{std::move(meldung), std::move(saetze), 0, spalte};
    if (abwaerts)
        std::reverse(t.saetze.begin(), t.saetze.end());
    else if (!t.saetze.empty())
        t.letzter = t.saetze.size() - 1;
    return t;
}

Tabellenwunsch Blattmodell::tabellenVorgabe(std::size_t einheit) const {
    return {"1", "500", "1", einheit};
}

Tabelle Blattmodell::baueTabelle(const Tabellenwunsch&) const {
    return {};
}

} // namespace blatt
