#pragma once

#include "core/common/datum.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bank's daily file of euro reference rates, read strictly: one day, every currency
// once, every rate a plain decimal above 0. Anything else is refused whole.
namespace ezbdatei {

// The most that is read of an answer or of the kept file.
constexpr std::size_t MaxGroesse = 256 * 1024;
constexpr std::size_t MaxStellen = 10;
// The first day the bank published.
constexpr Datum ErsterTag{1999, 1, 4};

inline constexpr std::string_view GesmesNamensraum = "http://www.gesmes.org/xml/2002-08-01";
inline constexpr std::string_view KursNamensraum =
    "http://www.ecb.int/vocabulary/2002-08-01/eurofxref";

struct Kurs {
    std::string code; // three capital letters
    std::string text; // the file's digits, with the point
    long double wert = 0.0L;
};

struct Tageskurse {
    Datum tag;
    std::vector<Kurs> kurse; // in the file's order
    const Kurs* finde(std::string_view code) const;
};

struct Lesung {
    std::optional<Tageskurse> kurse;
    std::string grund; // German, why the file was refused; empty when read
};

// Reads `datei` as it arrived; a day after the day after `heute` is refused.
Lesung lies(std::string_view datei, const Datum& heute);

// A rate text: digits, optionally a point and digits, above 0, at most 10 significant
// digits. Its value, one rounded division of the digits by a power of ten.
std::optional<long double> kurswert(std::string_view text);

} // namespace ezbdatei
