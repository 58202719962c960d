#pragma once

#include <optional>
#include <string>
#include <string_view>

// Calendar days of the Gregorian calendar, free of any clock but the one heute() reads.
struct Datum {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    friend auto operator<=>(const Datum&, const Datum&) = default;
};

namespace datum {

bool gueltig(const Datum& d);
// Days since 1970-01-01 (negative before).
long long tagnummer(const Datum& d);
Datum ausTagnummer(long long n);
// Today on the machine's local clock.
Datum heute();

// Exactly "YYYY-MM-DD" of a real day; nothing else.
std::optional<Datum> ausIso(std::string_view text);
// "18.12.2026".
std::string text(const Datum& d);

} // namespace datum
