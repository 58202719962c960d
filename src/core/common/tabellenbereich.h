#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The range of a table that the user asks for: from Von to Bis in steps of Schritt, each
// typed as a sheet's field reads it. Value i is Von + i × Schritt, counted in whole units of
// the last decimal the sheet shows, so that steps of 0,1 do not drift: the tenth step from 0
// is exactly 1, the value that typing "1" gives.
namespace tabellenbereich {

inline constexpr int MaxZeilen = 10000;

struct Regeln {
    std::int32_t nachkomma = 0;  // decimals the sheet shows
    int vorkomma = 0;            // integer places a field takes
    bool negativErlaubt = false; // for Von and Bis; a step may always point down
};

struct Bereich {
    long long von = 0;     // in units of 10^-nachkomma
    long long schritt = 0; // likewise
    int zeilen = 0;
    std::int32_t nachkomma = 0;
    // Von + i × Schritt, for 0 <= i < zeilen: the exact decimal rounded once to 80 bits.
    long double wert(int i) const;
};

struct Pruefung {
    std::string meldung; // empty when the range can be made
    Bereich bereich;
    bool ok() const { return meldung.empty(); }
};

// The first refusal, in this order: Von, Bis and Schritt as fields; a step of 0; a step
// against the direction from Von to Bis; more than MaxZeilen rows.
Pruefung pruefe(std::string_view von, std::string_view bis, std::string_view schritt,
                const Regeln& regeln);

// A count of rows with "." between groups of three digits: "12.345".
std::string mitPunkten(long long zahl);

} // namespace tabellenbereich
