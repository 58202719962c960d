#pragma once

// Independent readings and roundings that the fuzzer holds the number text routines to.
// Nothing here calls the routines under test.

#include <cstdint>
#include <string>
#include <string_view>

namespace orakel {

// A number text read by its grammar alone: of its first 128 characters, an optional "-",
// then (for a field: after leading blanks) at least one character, each a digit or a
// decimal mark (",", ".", ";" or `trenner` where that is one character other than a digit
// or "-"), with at most one mark.
struct Lesung {
    bool gueltig = false;
    bool minus = false;
    bool marke = false;
    unsigned zeichen = 0;   // digits and mark
    unsigned nachkomma = 0; // digits after the mark
    unsigned vorkomma = 0;  // digits before the mark; a mark without digits after it counts too
    std::string ziffern;    // all digits, in order
};
Lesung lies(std::string_view text, std::string_view trenner, bool feld);

// The value the digits stand for, correctly rounded to 80 bits (round to nearest, ties to
// even), with the sign of the text (also on zero).
long double genau(const Lesung& l);

// The reader's order of operations (v := v * 10 + digit for every digit, then one division
// by 10^n, 10^n formed by n multiplications by 10, then * -1) rounds nothing while the whole
// number of all digits stays below 2^64 and 10^n is exact (n <= 27): then the value read is
// exactly genau(). Otherwise each of its 2k + n + 1 operations (k digits) may round once, by
// at most half an ulp: the value read lies within (2k + n + 1) * 2^-64 of the exact value,
// relatively, and genau() within 2^-64 of it.
bool exakt(const Lesung& l);
long double relativeSchranke(const Lesung& l);

// A number text as a field shows it after reading: no leading zeros, the mark written as
// `trenner`, exactly the text's decimals, "-" only before a value other than zero.
std::string kanonisch(const Lesung& l, std::string_view trenner);

// Significant digits of the text: its digits without the leading zeros.
std::size_t signifikanteStellen(const Lesung& l);

// Fixed point as a German user rounds: the exact binary value to 18 significant digits
// (to nearest, ties to even), that decimal half away from zero at `nachkomma` decimals;
// "-" before every negative value, also one that rounds to zero; right-aligned in `breite`
// characters, `trenner` for the point. For finite values from 1e-25 to 1e25 and zero.
std::string festText(long double wert, int breite, int nachkomma, std::string_view trenner);

// A whole number with "." between groups of exactly three digits, left-padded with blanks:
// the text reads back to `zahl` and is `breite` characters long where it fits into that.
bool gruppiertRichtig(std::string_view text, std::int32_t zahl, std::int32_t breite);

} // namespace orakel
