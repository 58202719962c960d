#include "core/common/zahlformat.h"

#include "core/common/zahltext.h"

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
    const auto pos = s.find(punkt);
    if (pos != std::string::npos)
        s.replace(pos, 1, trennerSpeicher());
    return s;
}

struct Ziffern {
    std::string ziffern; // significant digits
    int exponent = 0;    // decimal exponent of the first digit
    bool negativ = false;
};

// The exact binary value rounded to `stellen` significant digits ("%.*Le").
Ziffern gerundet(long double wert, int stellen) {
    const std::string e = druckeC("%.*Le", stellen - 1, wert);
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
    return z;
}

// 15 significant digits, trailing zeros dropped (at least one digit stays).
Ziffern signifikant(long double wert) {
    Ziffern z = gerundet(wert, 15);
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0')
        z.ziffern.pop_back();
    return z;
}

// The decimal value of a number: its binary value rounded to 18 significant digits, so
// that a product such as 1.5 * 1.01, whose binary value lies just below 1.515, counts
// as the 1.515 it stands for.
Ziffern dezimalwert(long double wert) {
    return gerundet(wert, 18);
}

// Fixed point with the C library's "." and `nachkomma` decimals, the decimal value rounded
// half away from zero (kaufmännisches Runden). A negative value keeps its "-" even where it
// rounds to zero, as "%.*f" writes it.
std::string kaufmaennisch(long double wert, int nachkomma) {
    const Ziffern d = dezimalwert(wert);
    const int n = nachkomma;
    // The digits that stand for the places 10^exponent down to 10^-n.
    const long long behalten = static_cast<long long>(d.exponent) + 1 + n;
    std::string ziffern; // the shown value times 10^n, without leading zeros
    if (wert == 0.0L || behalten < 0) {
        ziffern = "0";
    } else if (behalten >= static_cast<long long>(d.ziffern.size())) {
        ziffern = d.ziffern;
        ziffern.append(static_cast<std::size_t>(behalten) - d.ziffern.size(), '0');
    } else {
        const auto k = static_cast<std::size_t>(behalten);
        ziffern = d.ziffern.substr(0, k);
        if (d.ziffern[k] >= '5') {
            std::size_t i = ziffern.size();
            while (i > 0 && ziffern[i - 1] == '9')
                ziffern[--i] = '0';
            if (i == 0)
                ziffern.insert(ziffern.begin(), '1');
            else
                ++ziffern[i - 1];
        }
        // push_back rather than assigning "0": GCC 12 warns falsely (-Wrestrict) on the latter.
        if (ziffern.empty())
            ziffern.push_back('0');
    }
    const auto stellen = static_cast<std::size_t>(n);
    if (ziffern.size() <= stellen)
        ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    std::string s = std::signbit(wert) ? "-" : "";
    s.append(ziffern, 0, ziffern.size() - stellen);
    if (n > 0) {
        s += '.';
        s.append(ziffern, ziffern.size() - stellen);
    }
    return s;
}

std::string rechtsbuendig(std::string s, int breite) {
    if (breite > 0 && s.size() < static_cast<std::size_t>(breite))
        s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
    return s;
}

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

std::string fest(long double wert, int breite, int nachkomma) {
    if (!std::isfinite(wert) || nachkomma < 0)
        return mitTrenner(druckeC("%*.*Lf", breite, nachkomma, wert));
    std::string s = rechtsbuendig(kaufmaennisch(wert, nachkomma), breite);
    const auto pos = s.find('.');
    if (pos != std::string::npos)
        s.replace(pos, 1, trennerSpeicher());
    return s;
}

std::string ganz(long long wert, int breite) {
    return druckeC("%*lld", breite, wert);
}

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
            s.append(static_cast<std::size_t>(-z.exponent - 1), '0');
            s += z.ziffern;
        } else if (n <= z.exponent + 1) {
            s += z.ziffern;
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
    ZahlAusText(text, gueltig, zeichen, nachkomma);
    if (!gueltig)
        return text;
    return fest(wert, zeichen, nachkomma);
}

} // namespace zahlformat
