#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Wandlex computes in 80-bit extended precision (64-bit significand)");

// Reads a typed number: an optional leading "-", then digits with at most one decimal
// mark ("," "." or ";", or the user's decimal separator that the number texts show, see
// zahlformat::dezimaltrenner). Only the first 128 characters are looked at. A text that is
// no number gives 0 with Gueltig false and both counts 0. The digits, mark or not, are
// gathered into one whole number v (v := v * 10 + digit, each step rounded to 80 bits),
// which is then divided once by 10^n (n the decimals; 10^n formed by n multiplications by
// 10) and last multiplied by -1 for a leading "-".
long double ZahlAusText(std::string_view text, bool& Gueltig, std::uint8_t& Zeichenzahl,
                        std::uint8_t& Nachkommastellen);

// A number typed into a field of a sheet: its first 128 characters, leading blanks skipped
// (the sheets put right-aligned texts into their fields). "-0" is read as 0.
struct Feldzahl {
    long double wert = 0.0L;
    bool gueltig = false;
    std::uint8_t zeichen = 0;   // digits and decimal mark
    std::uint8_t nachkomma = 0; // digits after the decimal mark
    int vorkomma = 0;           // integer places; a trailing mark counts as one of them
};
Feldzahl ZahlAusFeld(std::string_view feldtext);

// Orders two number texts by their values (below, equal to or above 0): texts that are no
// number stand after the numbers, among themselves by their bytes.
int VergleicheNachWert(std::string_view a, std::string_view b);

// Whole numbers: Fehlercode 0 whole, 1 no number, 2 digits after the decimal mark.
std::int32_t GanzzahlAusText(std::string_view text, std::uint8_t& Fehlercode);

// A whole number with "." between groups of three digits, padded left with blanks to width.
std::string ZahlMitPunkten(std::int32_t zahl, std::int32_t breite);
