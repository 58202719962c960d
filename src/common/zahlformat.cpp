/*
 * Turns numbers into text with the user's decimal separator, either with a given width and number
 * of decimals or in a general form of up to 15 significant digits. The C library does the
 * rounding; the code here then swaps the decimal point or lays out the digits itself. The
 * separator is one shared value, so setting it changes the output of later calls everywhere.
 * kurszahl joins both forms: it measures the general text and prints the number again to that
 * measure.
 */
#include "common/zahlformat.h"

#include "common/zahltext.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace zahlformat {
namespace {

std::string& trennerSpeicher() {
    static std::string trenner = ",";
    return trenner;
}

// Formats twice: the first call only measures, the second fills a buffer with one extra byte for
// the terminating null. An error or an empty result gives an empty string.
template <typename... Args> std::string druckeC(const char* format, Args... args) {
    const int laenge = std::snprintf(nullptr, 0, format, args...);
    if (laenge <= 0)
        return {};
    std::vector<char> puffer(static_cast<std::size_t>(laenge) + 1);
    std::snprintf(puffer.data(), puffer.size(), format, args...);
    return std::string(puffer.data(), static_cast<std::size_t>(laenge));
}

// snprintf writes the C library's decimal point; put the user's separator in its place.
std::string mitTrenner(std::string s) {
    const char* lc = std::localeconv()->decimal_point;
    const char punkt = (lc && lc[0]) ? lc[0] : '.';
    // Only the first point is replaced, as a formatted number has at most one; without decimals
    // nothing is found and the text stays as it is.
    const auto pos = s.find(punkt);
    if (pos != std::string::npos)
        s.replace(pos, 1, trennerSpeicher());
    return s;
}

struct Ziffern {
    std::string ziffern; // significant digits, trailing zeros dropped (at least one)
    int exponent = 0;    // decimal exponent of the first digit
    bool negativ = false;
};

// Needs a finite value, because the scan relies on the 'e' of the exponent; both callers deal with
// infinity and NaN first. 1234.5 prints as 1.23450000000000e+03 and gives the digits "12345" with
// exponent 3.
Ziffern signifikant(long double wert) {
    // "%.14Le" rounds the exact binary value to 15 significant digits.
    const std::string e = druckeC("%.14Le", wert);
    Ziffern z;
    std::size_t i = 0;
    if (e[i] == '-') {
        z.negativ = true;
        ++i;
    }
    for (; i < e.size() && e[i] != 'e'; ++i)
        if (e[i] >= '0' && e[i] <= '9')
            z.ziffern.push_back(e[i]);
    z.exponent = std::atoi(e.c_str() + i + 1);
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0')
        z.ziffern.pop_back();
    return z;
}

// True from 0.0001 up to just below 1e15, where the number is written without an exponent.
bool festform(int exponent) {
    return exponent >= -4 && exponent < 15;
}

} // namespace

void setzeDezimaltrenner(std::string trenner) {
    trennerSpeicher() = std::move(trenner);
}
const std::string& dezimaltrenner() {
    return trennerSpeicher();
}

// breite is a minimum: shorter numbers get blanks on the left, longer ones are not cut.
std::string fest(long double wert, int breite, int nachkomma) {
    return mitTrenner(druckeC("%*.*Lf", breite, nachkomma, wert));
}

std::string ganz(long long wert, int breite) {
    return druckeC("%*lld", breite, wert);
}

// Judges the exponent after rounding, as allgemein() does, so both agree even for a value that
// rounds up to 1e15.
bool allgemeinMitExponent(long double wert) {
    if (wert == 0.0L || !std::isfinite(wert))
        return false;
    return !festform(signifikant(wert).exponent);
}

std::string allgemein(long double wert) {
    if (wert == 0.0L)
        return "0";
    if (std::isnan(wert))
        return "NAN";
    if (std::isinf(wert))
        return wert < 0 ? "-INF" : "INF";
    const Ziffern z = signifikant(wert);
    const std::string& trenner = trennerSpeicher();
    std::string s = z.negativ ? "-" : "";
    const auto n = static_cast<int>(z.ziffern.size());
    if (festform(z.exponent)) {
        if (z.exponent < 0) {
            s += '0';
            s += trenner;
            // 0.00123 has exponent -3, so two zeros go before the digits "123": 0,00123.
            s.append(static_cast<std::size_t>(-z.exponent - 1), '0');
            s += z.ziffern;
        } else if (n <= z.exponent + 1) {
            s += z.ziffern;
            // 1200 has the digits "12" and exponent 3; the dropped zeros, here two, are put back.
            s.append(static_cast<std::size_t>(z.exponent + 1 - n), '0');
        } else {
            const auto ganz = static_cast<std::size_t>(z.exponent + 1);
            s.append(z.ziffern, 0, ganz);
            s += trenner;
            s.append(z.ziffern, ganz);
        }
        return s;
    }
    s += z.ziffern.front();
    if (n > 1) {
        s += trenner;
        s.append(z.ziffern, 1);
    }
    s += 'E';
    s += std::to_string(z.exponent);
    return s;
}

std::string kurszahl(long double wert) {
    std::string text = allgemein(wert);
    if (allgemeinMitExponent(wert))
        return text;
    bool gueltig = false;
    std::uint8_t zeichen = 0;
    std::uint8_t nachkomma = 0;
    // The character count and decimals found in the general text become the width and precision
    // for fest(). Text with an exponent has already been returned, and text that is not accepted
    // is returned unchanged.
    ZahlAusText(text, gueltig, zeichen, nachkomma);
    if (!gueltig)
        return text;
    return fest(wert, zeichen, nachkomma);
}

} // namespace zahlformat
