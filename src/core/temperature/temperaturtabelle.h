#pragma once

#include "core/common/tabellenbereich.h"
#include "core/sitzung/satzliste.h"
#include "core/temperature/temperatur.h"

#include <string>
#include <vector>

// The table of the temperature sheet: the values of a range in one scale, each with the
// other two computed by the sheet's formulas, as the three lists' texts.
namespace temperaturtabelle {

struct Anfrage {
    std::string von, bis, schritt; // as typed
    temperatur::Skala skala = temperatur::Skala::Celsius;
};

struct Tabelle {
    std::string meldung;                 // why it cannot be made; empty when it can
    std::vector<Satzliste::Satz> saetze; // Kelvin, Celsius, Fahrenheit; from Von on
    bool abwaerts = false;               // the range runs from a larger value down
    bool ok() const { return meldung.empty(); }
};

// The field rules of a scale: 2 decimals, 7 integer places, below 0 but in Kelvin.
tabellenbereich::Regeln regeln(temperatur::Skala skala);

// Checks the range and every record before any is made: a record below absolute zero or
// wider than the lists refuses the whole table.
Tabelle baue(const Anfrage& anfrage);

} // namespace temperaturtabelle
