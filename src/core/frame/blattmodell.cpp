#include "core/frame/blattmodell.h"

namespace blatt {

bool Blattmodell::waehle(int index) {
    const Satzliste::Satz gewaehlt = saetze().satz(index);
    if (gewaehlt.empty())
        return false;
    uebernimm(gewaehlt);
    return true;
}

Tabellenwunsch Blattmodell::tabellenVorgabe(std::size_t einheit) const {
    return {"1", "500", "1", einheit};
}

Tabelle Blattmodell::baueTabelle(const Tabellenwunsch&) const {
    return {};
}

} // namespace blatt
