/*
 * Steps through UTF-8 byte strings by character and cuts them to a number of characters.
 * zeichenLaenge gives the step for the loops here; it is at least 1, so they end on malformed
 * bytes too. kappen decodes with zeichenAn to see whether a character continues the one before it.
 */
#include "core/common/text.h"

#include "core/common/anhaengsel.h"

namespace text {
namespace {

constexpr char32_t Ersatzzeichen = 0xFFFD;
constexpr char32_t Verbinder = 0x200D; // zero width joiner

bool istRegionalbuchstabe(char32_t z) {
    return z >= 0x1F1E6 && z <= 0x1F1FF;
}

} // namespace

std::size_t zeichenLaenge(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t folge = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        folge = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        folge = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        folge = 3;
    std::size_t laenge = 1;
    // Stops before a byte that is no continuation, so a broken sequence does not swallow the next
    // lead byte.
    while (laenge <= folge && pos + laenge < s.size() &&
           (static_cast<unsigned char>(s[pos + laenge]) & 0xC0) == 0x80)
        ++laenge;
    return laenge;
}

char32_t zeichenAn(std::string_view s, std::size_t pos) {
    const std::size_t laenge = zeichenLaenge(s, pos);
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (laenge == 1)
        return lead < 0x80 ? char32_t{lead} : Ersatzzeichen;
    const char32_t maske = laenge == 2 ? 0x1F : laenge == 3 ? 0x0F : 0x07;
    const std::size_t erwartet = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // E2 82 at the end of s has length 2 where its lead byte asks for 3.
    if (laenge != erwartet)
        return Ersatzzeichen;
    char32_t z = lead & maske;
    for (std::size_t i = 1; i < laenge; ++i)
        z = (z << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    return z;
}

std::size_t zeichenAnzahl(std::string_view s) {
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += zeichenLaenge(s, pos))
        ++anzahl;
    return anzahl;
}

std::string kappen(std::string_view s, std::size_t n) {
    std::size_t pos = 0;
    std::size_t anfang = 0; // where the character as the user sees it began
    char32_t vorher = 0;
    bool regionalOffen = false; // a flag's first half waits for its second
    // Whether z belongs to the character that ends with `vorher`.
    auto gehoertDazu = [&](char32_t z) {
        if (pos == 0)
            return false;
        if (istAnhaengsel(z) || vorher == Verbinder)
            return true;
        return istRegionalbuchstabe(z) && regionalOffen;
    };
    for (std::size_t i = 0; i < n && pos < s.size(); ++i) {
        const char32_t z = zeichenAn(s, pos);
        const bool dazu = gehoertDazu(z);
        if (!dazu)
            anfang = pos;
        // The second letter closes a flag, so a third in a row opens a new one.
        regionalOffen = istRegionalbuchstabe(z) && !(dazu && regionalOffen);
        vorher = z;
        pos += zeichenLaenge(s, pos);
    }
    // For a two-letter flag and n = 1, pos is 4 and the second letter belongs to the first: pos
    // returns to 0 and the result is empty.
    if (pos < s.size() && gehoertDazu(zeichenAn(s, pos)))
        pos = anfang;
    return std::string(s.substr(0, pos));
}

} // namespace text
