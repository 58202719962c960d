#pragma once

#include <string>

// Number texts as the user sees them. Every format writes the decimal separator of the
// user's number settings, which the application sets once at start; it is "," until then.
namespace zahlformat {

void setzeDezimaltrenner(std::string trenner);
const std::string& dezimaltrenner();

// Fixed point with `nachkomma` decimals, right-aligned in `breite` characters. The value is
// rounded as a German user rounds: its binary value first to 18 significant decimal
// digits, then half away from zero at the last shown decimal (0.25 gives "0,3", and
// 1.5 * 1.01, just below 1.515 in binary, gives "1,52").
std::string fest(long double wert, int breite, int nachkomma);

// "%*d": a whole number right-aligned in `breite` characters.
std::string ganz(long long wert, int breite = 0);

// General float-to-text: 15 significant digits, trailing zeros dropped; fixed point for
// magnitudes from 0.0001 to below 10^15, else "d,dddE-5" with the exponent unpadded.
std::string allgemein(long double wert);

// True when allgemein() writes the value in exponent form.
bool allgemeinMitExponent(long double wert);

// A rate as the rate lines show it: fixed point with as many decimals as its general text
// has; that text itself where it uses an exponent or a separator the number reader does
// not know.
std::string kurszahl(long double wert);

} // namespace zahlformat
