/*
 * Gives the fuzzer a second opinion on number texts, built from plain digit strings and single C
 * library conversions. lies() turns a text into a Lesung, and genau, exakt, relativeSchranke,
 * signifikanteStellen and kanonisch work from that record alone, so they rely on its counts
 * matching its digit string. festText goes the other way, from a value to its fixed text, and
 * gruppiertRichtig judges a grouped whole number. Nothing is shared between calls: the decimal
 * separator is handed in each time it is needed.
 */
#include "orakel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orakel {
namespace {

// Counts characters, not bytes, and includes leading blanks and the sign. Whatever follows the
// 128th is ignored, not refused.
constexpr unsigned MaxZeichen = 128;

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// One character by the rules of UTF-8: one byte, or a lead byte with its continuation bytes.
bool einZeichen(std::string_view s) {
    if (s.size() == 1)
        return true;
    // Reads the first byte, so the caller must rule out an empty text. The separator D9 AB has a
    // lead byte in the two-byte range and one continuation byte, so it passes.
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t laenge = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 0;
    if (laenge != s.size())
        return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return false;
    return true;
}

bool trennerIstMarke(std::string_view trenner) {
    if (trenner.empty() || !einZeichen(trenner))
        return false;
    return !(trenner.size() == 1 && (istZiffer(trenner[0]) || trenner[0] == '-'));
}

// A text of zeros only becomes empty, which callers take as the value zero.
std::string ohneFuehrendeNullen(const std::string& s) {
    const auto erste = s.find_first_not_of('0');
    return erste == std::string::npos ? std::string() : s.substr(erste);
}

} // namespace

Lesung lies(std::string_view text, std::string_view trenner, bool feld) {
    Lesung l;
    const bool eigeneMarke = trennerIstMarke(trenner);
    std::size_t pos = 0;
    unsigned gezaehlt = 0; // characters looked at so far, of at most 128
    if (feld)
        while (gezaehlt < MaxZeichen && pos < text.size() && text[pos] == ' ') {
            ++pos;
            ++gezaehlt;
        }
    if (gezaehlt < MaxZeichen && pos < text.size() && text[pos] == '-') {
        l.minus = true;
        ++pos;
        ++gezaehlt;
    }
    bool gut = true;
    // Every character up to the 128th is ASCII or the separator, or the text is refused
    // there: so the characters before any other one are counted exactly.
    while (gezaehlt < MaxZeichen && pos < text.size()) {
        const char c = text[pos];
        if (istZiffer(c)) {
            l.ziffern += c;
            // The counter depends on whether the mark has been seen: "12,5" gives vorkomma 2 and
            // nachkomma 1.
            ++(l.marke ? l.nachkomma : l.vorkomma);
            ++pos;
        } else if (c == ',' || c == '.' || c == ';' ||
                   (eigeneMarke && text.substr(pos).starts_with(trenner))) {
            gut = gut && !l.marke;
            l.marke = true;
            // A separator of several bytes moves the position by its full length but counts as one
            // character below.
            pos += (c == ',' || c == '.' || c == ';') ? 1 : trenner.size();
        } else {
            gut = false;
            break;
        }
        ++gezaehlt;
        ++l.zeichen;
    }
    l.gueltig = gut && l.zeichen > 0;
    // "12," has zeichen 3 and so vorkomma 3, not 2. A lone "," is valid too, with no digits at
    // all.
    if (l.marke && l.nachkomma == 0)
        l.vorkomma = l.zeichen;
    // A refused text leaves no trace of its sign or digits, so all refused readings are alike.
    if (!l.gueltig)
        l = Lesung{};
    return l;
}

long double genau(const Lesung& l) {
    // "12,50" becomes "1250e-2", which strtold rounds once. The sign is applied afterwards, so
    // that "-0" yields a negative zero.
    const std::string text =
        (l.ziffern.empty() ? std::string("0") : l.ziffern) + "e-" + std::to_string(l.nachkomma);
    const long double wert = std::strtold(text.c_str(), nullptr);
    return l.minus ? -wert : wert;
}

bool exakt(const Lesung& l) {
    const std::string n = ohneFuehrendeNullen(l.ziffern);
    // The limit is 2^64. With equal length and no leading zeros, comparing the strings compares
    // the numbers.
    const bool ganzExakt = n.size() < 20 || (n.size() == 20 && n < "18446744073709551616");
    return ganzExakt && l.nachkomma <= 27;
}

long double relativeSchranke(const Lesung& l) {
    const auto operationen = 2.0L * static_cast<long double>(l.ziffern.size()) +
                             static_cast<long double>(l.nachkomma) + 1.0L;
    return (operationen + 1.0L) * std::ldexp(1.0L, -64);
}

std::size_t signifikanteStellen(const Lesung& l) {
    return ohneFuehrendeNullen(l.ziffern).size();
}

std::string kanonisch(const Lesung& l, std::string_view trenner) {
    // The last nachkomma digits are the decimals: "007,50" holds the digits 00750, split into 007
    // and 50, and is shown as "7,50".
    const std::string vorn =
        ohneFuehrendeNullen(l.ziffern.substr(0, l.ziffern.size() - l.nachkomma));
    std::string s = l.minus && !ohneFuehrendeNullen(l.ziffern).empty() ? "-" : "";
    s += vorn.empty() ? "0" : vorn;
    if (l.nachkomma > 0) {
        s += trenner;
        s += l.ziffern.substr(l.ziffern.size() - l.nachkomma);
    }
    return s;
}

std::string festText(long double wert, int breite, int nachkomma, std::string_view trenner) {
    // The exact binary value: below 130 significant digits in the range taken here.
    char e[320];
    // Yields 251 digits, so the remainder after the first 18 is never empty and rest[0] can be
    // read.
    std::snprintf(e, sizeof e, "%.250Le", wert);
    std::string ziffern;
    const char* p = e;
    if (*p == '-')
        ++p;
    for (; *p != 'e'; ++p)
        if (istZiffer(*p))
            ziffern += *p;
    int exponent = std::atoi(p + 1);

    // To 18 significant digits, to nearest, ties to even.
    std::string d18 = ziffern.substr(0, 18);
    const std::string rest = ziffern.substr(18);
    const bool mehrAlsHalb =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool genauHalb = rest[0] == '5' && !mehrAlsHalb;
    if (mehrAlsHalb || (genauHalb && (d18.back() - '0') % 2 == 1)) {
        unsigned long long z = std::stoull(d18) + 1;
        d18 = std::to_string(z);
        // 999999999999999999 plus 1 has 19 digits. Dropping the final zero and raising the
        // exponent keeps the value and the 18 digits.
        if (d18.size() == 19) {
            d18.pop_back();
            ++exponent;
        }
    }

    // That decimal is d18 * 10^(exponent - 17); shown: floor(d18 * 10^s + 1/2) units of
    // 10^-nachkomma, s = exponent - 17 + nachkomma.
    const int s = exponent - 17 + nachkomma;
    std::string einheiten;
    if (s >= 0) {
        einheiten = ohneFuehrendeNullen(d18 + std::string(static_cast<std::size_t>(s), '0'));
    } else if (s < -19) {
        einheiten = ""; // below a twentieth of a unit
    } else {
        unsigned __int128 teiler = 1;
        for (int i = 0; i < -s; ++i)
            teiler *= 10;
        // Adding half the divisor before the truncating division rounds halves up. For 2.5 without
        // decimals s is -17, and (2.5e17 + 0.5e17) / 1e17 gives 3. The sign is left out here, so
        // -2.5 becomes "-3".
        const unsigned __int128 q =
            (static_cast<unsigned __int128>(std::stoull(d18)) + teiler / 2) / teiler;
        einheiten = ohneFuehrendeNullen(std::to_string(static_cast<unsigned long long>(q)));
    }
    const auto n = static_cast<std::size_t>(nachkomma);
    // Leaves at least one digit before the mark: 5 units at two decimals become "005" and then
    // "0,05".
    if (einheiten.size() < n + 1)
        einheiten.insert(0, n + 1 - einheiten.size(), '0');
    std::string text = std::signbit(wert) ? "-" : "";
    text += einheiten.substr(0, einheiten.size() - n);
    // Counted apart from text.size(), because a separator of several bytes fills only one place of
    // the width.
    std::size_t zeichen = text.size();
    if (n > 0) {
        text += trenner;
        text += einheiten.substr(einheiten.size() - n);
        zeichen += 1 + n;
    }
    if (breite > 0 && zeichen < static_cast<std::size_t>(breite))
        text.insert(0, static_cast<std::size_t>(breite) - zeichen, ' ');
    return text;
}

bool gruppiertRichtig(std::string_view text, std::int32_t zahl, std::int32_t breite) {
    const auto erste = text.find_first_not_of(' ');
    if (erste == std::string_view::npos)
        return false;
    std::string_view kern = text.substr(erste);
    const std::size_t blanks = erste;
    // A width of 1 or less asks for no padding, and a text longer than the width must stand
    // without blanks. The sign and the dots count towards the length.
    const std::size_t soll = breite > 1 && static_cast<std::size_t>(breite) > kern.size()
                                 ? static_cast<std::size_t>(breite) - kern.size()
                                 : 0;
    if (blanks != soll)
        return false;
    if (zahl < 0) {
        if (kern.empty() || kern[0] != '-')
            return false;
        kern.remove_prefix(1);
    }
    std::string ziffern;
    std::size_t gruppe = 0;
    bool erstegruppe = true;
    for (const char c : kern) {
        if (c == '.') {
            // The first group may have one to three digits, later ones exactly three: "1.234"
            // passes, "1.23" and "1234" do not.
            if (gruppe == 0 || gruppe > 3 || (!erstegruppe && gruppe != 3))
                return false;
            erstegruppe = false;
            gruppe = 0;
        } else if (istZiffer(c)) {
            ziffern += c;
            ++gruppe;
        } else {
            return false;
        }
    }
    // No dot closes the last group, so it is checked here.
    if (gruppe == 0 || gruppe > 3 || (!erstegruppe && gruppe != 3))
        return false;
    // Widened before negating, since the magnitude of the smallest 32-bit number does not fit into
    // 32 bits. Comparing texts also refuses leading zeros.
    const long long betrag = zahl < 0 ? -static_cast<long long>(zahl) : zahl;
    return ziffern == std::to_string(betrag);
}

} // namespace orakel
