/*
 * Turns the rate dialog's field texts into a TEntwurf, names one field to correct, and writes a
 * rate back as text for its field. PruefeEntwurf runs each check it reaches and lets later
 * failures overwrite earlier ones, so the order of the checks is their priority. kursText looks
 * for a text that liesZahl reads back to the identical value, which matters because the origin of
 * a rate is kept only on exact equality.
 */
#include "core/rate/entwurf.h"

#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace entwurf {
namespace {

// Fixed point with `stellen` significant digits (at most 15), trailing zeros dropped.
std::string festMitStellen(long double wert, int stellen) {
    char e[64];
    // The exponent comes from the already rounded scientific form: 0.00012345 with 3 digits prints
    // as 1.23e-04, which gives 2 + 4 = 6 decimals and 0.000123. The value must be finite, since
    // "inf" has no 'e' to find; kursText sorts such values out beforehand.
    std::snprintf(e, sizeof e, "%.*Le", stellen - 1, wert);
    const int exponent = std::atoi(std::strchr(e, 'e') + 1);
    const int nachkomma = exponent >= stellen - 1 ? 0 : stellen - 1 - exponent;
    std::string s = zahlformat::fest(wert, 0, nachkomma);
    const std::string& trenner = zahlformat::dezimaltrenner();
    // Without decimals the zeros belong to the whole number, and 100 would shrink to 1.
    if (nachkomma > 0) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (s.size() >= trenner.size() && s.ends_with(trenner))
            s.resize(s.size() - trenner.size());
    }
    return s;
}

long double liesZahl(std::string_view text) {
    bool gueltig = false;
    std::uint8_t zeichen = 0;
    std::uint8_t nachkomma = 0;
    return ZahlAusText(text, gueltig, zeichen, nachkomma);
}

} // namespace

Pruefung PruefeEntwurf(const Felder& felder, bool nurKurs, TEntwurf& entwurf) {
    Pruefung p;
    auto fehler = [&p](int code, int feld) {
        p.Fehlercode = code;
        p.Fehlerfeld = feld;
    };

    entwurf.Kurs = liesZahl(felder.kurs);
    if (entwurf.Kurs != entwurf.HerkunftKurs)
        entwurf.Herkunft.clear();
    std::uint8_t fehlercode = 0;
    entwurf.Nachkomma = GanzzahlAusText(felder.nachkomma, fehlercode);

    if (fehlercode != 0)
        fehler(1, 2);
    if (entwurf.Nachkomma > MaxNachkomma)
        fehler(2, 2);
    if (entwurf.Kurs == 0.0L)
        fehler(3, 1);
    if (entwurf.Kurs > GroessterKurs)
        fehler(6, 1);
    if (nurKurs)
        return p;

    entwurf.Name1 = felder.name1;
    entwurf.Kurz1 = felder.kurz1;
    entwurf.Name2 = felder.name2;
    entwurf.Kurz2 = felder.kurz2;
    // From the last field to the first, so the foremost empty one is reported: with Kurz2 and
    // Name1 both empty the result is code 4, field 3. An empty name also outranks an error in the
    // rate.
    if (entwurf.Kurz2.empty())
        fehler(5, 6);
    if (entwurf.Name2.empty())
        fehler(4, 5);
    if (entwurf.Kurz1.empty())
        fehler(5, 4);
    if (entwurf.Name1.empty())
        fehler(4, 3);
    return p;
}

std::string meldung(int fehlercode) {
    switch (fehlercode) {
    case 1:
        return "Die eingegebenen Zeichen stellen keine gültige Zahl dar.";
    case 2:
        return "Es können maximal " + std::to_string(MaxNachkomma) +
               " Nachkommastellen angezeigt werden.";
    case 3:
        return "Der Umrechenkurs darf nicht '0' sein.";
    case 4:
        return "Kein Einheiten-Name eingegeben.";
    case 5:
        return "Kein Einheiten-Kurzzeichen eingegeben.";
    case 6:
        return "Der Umrechenkurs darf nicht größer als 1 : " +
               std::to_string(static_cast<long long>(GroessterKurs)) + " sein.";
    default:
        return {};
    }
}

std::string kursText(long double kurs) {
    // Whatever fits into the field (11 characters) lies below 10^11; the general form
    // writes small rates with an exponent, which the number reader does not take.
    if (!zahlformat::allgemeinMitExponent(kurs) || !std::isfinite(kurs) || std::fabs(kurs) >= 1e11L)
        return zahlformat::allgemein(kurs);
    // The fewest digits that survive the round trip win; 15 digits are the fallback and are not
    // compared again.
    for (int stellen = 1; stellen < 15; ++stellen) {
        std::string s = festMitStellen(kurs, stellen);
        if (liesZahl(s) == kurs)
            return s;
    }
    return festMitStellen(kurs, 15);
}

} // namespace entwurf
