#pragma once

#include "core/common/tabellenbereich.h"
#include "core/sitzung/satzliste.h"
#include "core/sitzung/sitzung.h"

#include <string>
#include <string_view>
#include <vector>

// The table of the two-unit sheet: the values of a range in unit 1 or unit 2, each with its
// converted value in the other unit, as the sheet's list lines.
namespace blatttabelle {

struct Anfrage {
    std::string von, bis, schritt; // as typed
    bool einheit1 = true;          // the unit the range is given in
};

struct Tabelle {
    std::string meldung;                 // why it cannot be made; empty when it can
    std::vector<Satzliste::Satz> saetze; // in the order of the range, from Von
    bool abwaerts = false;               // the range runs from a larger value down
    bool ok() const { return meldung.empty(); }
};

// The field rules of the sheet with `nachkomma` decimals.
tabellenbereich::Regeln regeln(std::int32_t nachkomma);

// Checks the range and every record before any is made: a record with a line wider than
// the lists refuses the whole table.
Tabelle baue(const Anfrage& anfrage, const TDatenblatt& blatt, std::int32_t nachkomma);

} // namespace blatttabelle
