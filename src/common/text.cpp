/*
 * Steps through UTF-8 text one character at a time and accepts malformed bytes too. zeichenAnzahl
 * and kappen both advance by zeichenLaenge, so counting and cutting agree on where a character
 * ends.
 */
#include "common/text.h"

namespace text {

// Needs pos < s.size(). The result is at least 1, even for a stray continuation byte, so the
// callers' loops advance. A cut-off sequence counts only the bytes present: E2 82 at the end gives
// 2.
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
    while (laenge <= folge && pos + laenge < s.size() &&
           (static_cast<unsigned char>(s[pos + laenge]) & 0xC0) == 0x80)
        ++laenge;
    return laenge;
}

std::size_t zeichenAnzahl(std::string_view s) {
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += zeichenLaenge(s, pos))
        ++anzahl;
    return anzahl;
}

std::string kappen(std::string_view s, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < s.size(); ++i)
        pos += zeichenLaenge(s, pos);
    return std::string(s.substr(0, pos));
}

} // namespace text
