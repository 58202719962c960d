#pragma once

#include "core/sitzung/sitzung.h"

#include <cstdint>
#include <string_view>

// The data sheets of the two-unit conversions, one row per conversion code.
namespace katalog {

enum class KursDialog {
    Keiner,   // fixed rate
    NurKurs,  // asks for the rate and the decimals
    MitNamen, // asks for the rate, the decimals, and the unit names and symbols
    Massstab, // asks for a scale and the units of plan and nature
};

struct Zeile {
    std::uint8_t typ;
    std::string_view titel;
    long double kurs;
    std::string_view art, name1, kurz1, name2, kurz2;
    std::int32_t nachkomma;
    std::int32_t fokus2; // start input; for rows with a dialog, set after the rate is known
    KursDialog dialog;
};

const Zeile* zeile(std::uint8_t typ);

// Loads the row of s.Typ into the data sheet (and Fokus2 for rows without a dialog).
// Returns the row, or nullptr for a code without a row, which leaves s untouched.
const Zeile* lade(Sitzung& s);

} // namespace katalog
