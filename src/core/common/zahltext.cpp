/*
 * Reads typed number texts into 80-bit values and writes whole numbers back as grouped text.
 * ZahlAusText does the reading for the whole file: ZahlAusFeld strips blanks before it and counts
 * integer places after it, GanzzahlAusText narrows its value to 32 bits, and VergleicheNachWert
 * orders texts by what ZahlAusFeld finds. The only outside state is the user's decimal separator,
 * which is asked for again at each reading.
 */
#include "core/common/zahltext.h"

#include "core/common/text.h"
#include "core/common/zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// With at most 128 characters, both counts fit the std::uint8_t results, whose largest value is
// 255.
constexpr std::size_t MaxZeichen = 128;

bool istDezimalzeichen(char c) {
    return c == ',' || c == '.' || c == ';';
}

// The first MaxZeichen characters: the reader looks at exactly these, whatever follows.
std::string_view ersteZeichen(std::string_view text) {
    std::size_t pos = 0;
    // Steps by whole characters, so the cut falls between two of them and the view may be longer
    // than 128 bytes.
    for (std::size_t i = 0; i < MaxZeichen && pos < text.size(); ++i)
        pos += text::zeichenLaenge(text, pos);
    return text.substr(0, pos);
}

// The user's own decimal separator, as the fields and lists show it, where it is none of
// the three marks: one character that is neither a digit nor the minus sign.
bool istTrenner(std::string_view zeichen) {
    const std::string& trenner = zahlformat::dezimaltrenner();
    // The reader hands in one character at a time, so an empty or longer separator could not be
    // matched sensibly.
    if (zeichen != trenner || text::zeichenAnzahl(trenner) != 1)
        return false;
    // With "-" as separator, "1-5" would read as 1.5.
    return !(trenner.size() == 1 &&
             ((trenner[0] >= '0' && trenner[0] <= '9') || trenner[0] == '-'));
}
} // namespace

// Example: "-12,50" gathers 1250 with two decimals, divides by 100 and gives -12.5. Zeichenzahl is
// then 5, because the mark counts but the minus does not.
long double ZahlAusText(std::string_view text, bool& Gueltig, std::uint8_t& Zeichenzahl,
                        std::uint8_t& Nachkommastellen) {
    const std::string_view t = ersteZeichen(text);

    long double wert = 0.0L;
    unsigned zeichen = 0;
    unsigned nachkomma = 0;
    bool minus = false;
    bool zeichenGesehen = false;
    bool gueltig = true;
    std::size_t pos = 0;

    if (!t.empty() && t[0] == '-') {
        minus = true;
        pos = 1;
    }
    // An empty text and a lone "-" have no digits to read.
    if (pos >= t.size())
        gueltig = false;

    while (pos < t.size()) {
        const std::size_t laenge = text::zeichenLaenge(t, pos);
        const char c = t[pos];
        ++zeichen;
        if (laenge == 1 && c >= '0' && c <= '9') {
            if (zeichenGesehen)
                ++nachkomma;
            wert = wert * 10.0L;
            wert = wert + static_cast<long double>(c - '0');
        } else if ((laenge == 1 && istDezimalzeichen(c)) || istTrenner(t.substr(pos, laenge))) {
            if (zeichenGesehen)
                gueltig = false;
            zeichenGesehen = true;
        } else {
            gueltig = false;
        }
        pos += laenge;
    }

    // The outputs are set on failure too, so callers never see counts from a half-read text.
    if (!gueltig) {
        Gueltig = false;
        Zeichenzahl = 0;
        Nachkommastellen = 0;
        return 0.0L;
    }
    if (zeichenGesehen) {
        long double zehnHoch = 1.0L;
        for (unsigned i = 0; i < nachkomma; ++i)
            zehnHoch = zehnHoch * 10.0L;
        wert = wert / zehnHoch;
    }
    if (minus)
        wert = wert * -1.0L;
    Gueltig = true;
    Zeichenzahl = static_cast<std::uint8_t>(zeichen);
    Nachkommastellen = static_cast<std::uint8_t>(nachkomma);
    return wert;
}

Feldzahl ZahlAusFeld(std::string_view feldtext) {
    // The cut comes before the blanks are skipped, so leading blanks use up part of the 128
    // characters.
    std::string_view rest = ersteZeichen(feldtext);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    Feldzahl z;
    z.wert = ZahlAusText(rest, z.gueltig, z.zeichen, z.nachkomma);
    // No record of "-0,00" beside "0,00".
    if (z.wert == 0.0L)
        z.wert = 0.0L;
    // "12,50" has 5 characters and 2 decimals, which leaves 5 - 2 - 1 = 2 places. "12," has no
    // decimals and gives 3.
    z.vorkomma = z.nachkomma > 0 ? int{z.zeichen} - int{z.nachkomma} - 1 : int{z.zeichen};
    return z;
}

// Only digits after the mark make code 2: "12,0" is refused, while "12," passes as 12.
std::int32_t GanzzahlAusText(std::string_view text, std::uint8_t& Fehlercode) {
    bool gueltig = false;
    std::uint8_t zeichen = 0;
    std::uint8_t nachkomma = 0;
    const long double wert = ZahlAusText(text, gueltig, zeichen, nachkomma);
    if (!gueltig) {
        Fehlercode = 1;
        return 0;
    }
    if (nachkomma > 0) {
        Fehlercode = 2;
        return 0;
    }
    Fehlercode = 0;
    // Whole numbers beyond the 32-bit range saturate instead of overflowing.
    constexpr auto unten = static_cast<long double>(std::numeric_limits<std::int32_t>::min());
    // Both limits are exact in 64 significand bits. They are compared before the cast, because
    // converting a value out of range is undefined.
    constexpr auto oben = static_cast<long double>(std::numeric_limits<std::int32_t>::max());
    if (wert <= unten)
        return std::numeric_limits<std::int32_t>::min();
    if (wert >= oben)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::nearbyint(wert));
}

// Builds the text from the last digit forward, with k counting the digits of the current group.
// The fourth digit first puts a point and starts a new group, so 1234567 becomes "1.234.567". The
// minus is not counted, so -123 stays "-123". ZahlAusText would read such a point as a decimal
// mark.
std::string ZahlMitPunkten(std::int32_t zahl, std::int32_t breite) {
    const std::string dezimal = std::to_string(zahl);
    std::string ergebnis;
    int k = 0;
    for (auto it = dezimal.rbegin(); it != dezimal.rend(); ++it) {
        if (*it == '-') {
            ergebnis.insert(ergebnis.begin(), '-');
            continue;
        }
        if (++k == 4) {
            ergebnis.insert(ergebnis.begin(), '.');
            k = 1;
        }
        ergebnis.insert(ergebnis.begin(), *it);
    }
    const auto ziel = static_cast<std::size_t>(std::min<std::int32_t>(breite, 128));
    // A negative width turns into a huge ziel, so breite is tested first. Padding stops at 128,
    // and a longer text is not cut.
    if (breite > 0 && ergebnis.size() < ziel)
        ergebnis.insert(0, ziel - ergebnis.size(), ' ');
    return ergebnis;
}

// Different spellings of one value, such as "1,5" and "1.50", compare as equal.
int VergleicheNachWert(std::string_view a, std::string_view b) {
    const Feldzahl za = ZahlAusFeld(a);
    const Feldzahl zb = ZahlAusFeld(b);
    if (za.gueltig != zb.gueltig)
        return za.gueltig ? -1 : 1;
    if (!za.gueltig)
        return a.compare(b);
    if (za.wert < zb.wert)
        return -1;
    return za.wert > zb.wert ? 1 : 0;
}
