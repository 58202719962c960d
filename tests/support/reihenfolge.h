#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

// Tests that an arithmetic keeps its promised order of operations, 80-bit value by value:
// values are searched where another order, or a reciprocal in place of a division, gives
// other bits, so that a test can tell the orders apart.
namespace reihenfolge {

using Formel = std::function<long double(long double)>;

// Equal to the last bit, the sign of zero included.
inline bool bitgleich(long double a, long double b) {
    // The 64-bit significand and the 16-bit sign and exponent; the rest is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

// Values as the user types them: n / 10^nachkomma for whole n in [von, bis], read as the
// reader does (the digits as one whole number, then one division). The same every run.
inline std::vector<long double> getippte(long long von, long long bis, int nachkomma, int anzahl) {
    long double teiler = 1.0L;
    for (int i = 0; i < nachkomma; ++i)
        teiler = teiler * 10.0L;
    const auto spanne = static_cast<unsigned long long>(bis - von) + 1;
    std::vector<long double> r;
    unsigned long long zufall = 0x2545F4914F6CDD1DULL;
    for (int i = 0; i < anzahl; ++i) {
        zufall = zufall * 6364136223846793005ULL + 1442695040888963407ULL;
        const long long n = von + static_cast<long long>((zufall >> 11) % spanne);
        r.push_back(static_cast<long double>(n) / teiler);
    }
    return r;
}

// The first value where `anders` differs from `richtig` in any bit.
inline std::optional<long double> unterschied(const Formel& richtig, const Formel& anders,
                                              const std::vector<long double>& werte) {
    for (const long double w : werte)
        if (!bitgleich(richtig(w), anders(w)))
            return w;
    return std::nullopt;
}

} // namespace reihenfolge
