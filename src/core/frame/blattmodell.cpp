#include "core/frame/blattmodell.h"

namespace blatt {

bool Blattmodell::waehle(int index) {
    const Satzliste::Satz gewaehlt = saetze().satz(index);
    if (gewaehlt.empty())
        return false;
    uebernimm(gewaehlt);
    return true;
}

} // namespace blatt
