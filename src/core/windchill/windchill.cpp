/*
 * Computes felt temperatures from air temperature and wind, and supplies the checks, texts, chart
 * records and risk bands around the formula. A typed value is read by liesTemperatur or liesWind,
 * the wind is brought to km/h, pruefeBereich decides whether the formula applies, and only then is
 * gefuehlt meant to be called, since it checks nothing itself. The functions keep no state between
 * calls.
 */
#include "core/windchill/windchill.h"

#include "core/common/feldpruefung.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "core/windchill/windchill_texte.h"

#include <cmath>
#include <cstdlib>

namespace windchill {

namespace t = windchill_texte;

std::string_view zeichen(Windeinheit einheit) {
    switch (einheit) {
    case Windeinheit::KmH:
        return "km/h";
    case Windeinheit::MeterProSekunde:
        return "m/s";
    case Windeinheit::Knoten:
        return "Knoten";
    }
    return {};
}

long double faktor(Windeinheit einheit) {
    switch (einheit) {
    case Windeinheit::MeterProSekunde:
        return 3.6L;
    case Windeinheit::Knoten:
        return 1.852L;
    case Windeinheit::KmH:
        break;
    }
    return 1.0L;
}

long double inKmH(long double wind, Windeinheit einheit) {
    if (einheit == Windeinheit::KmH)
        return wind;
    // 10 m/s become 36 km/h and 10 knots 18.52 km/h.
    return wind * faktor(einheit);
}

long double gefuehlt(long double temperatur, long double windKmH) {
    // The power is needed twice and computed once. For 0 °C and 20 km/h it is about 1.615, so the
    // result is 13.12 - 18.36, about -5.2 °C.
    const long double potenz = std::pow(windKmH, Exponent);
    long double w = Temperaturfaktor * temperatur;
    w = Grundwert + w;
    const long double windteil = Windfaktor * potenz;
    w = w - windteil;
    long double mischteil = Mischfaktor * temperatur;
    mischteil = mischteil * potenz;
    return w + mischteil;
}

Bereich pruefeBereich(long double temperatur, long double windKmH) {
    // Both limits belong to the range: 10 °C and 4.8 km/h pass. The negated comparison also
    // refuses a wind that is not a number, which a plain "less than" would let through.
    return {temperatur > HoechsteTemperatur, !(windKmH >= KleinsterWind)};
}

std::string meldung(const Bereich& bereich) {
    std::string text;
    if (bereich.zuWarm)
        text = t::ZuWarm;
    if (bereich.zuWenigWind) {
        // The line break goes in only between two reasons, not before a single one.
        if (!text.empty())
            text += "\n\r";
        text += std::string(t::ZuWenigWindVor) + zahlformat::fest(KleinsterWind, 0, 1) +
                std::string(t::ZuWenigWindNach);
    }
    return text;
}

std::string listentext(long double wert) {
    return zahlformat::fest(wert, Listenbreite, Nachkomma);
}

Satz satzAus(long double temperatur, long double windKmH, long double gefuehlt) {
    return {listentext(temperatur), listentext(windKmH), listentext(gefuehlt)};
}

bool zuBreit(const Satz& satz) {
    constexpr auto breite = static_cast<std::size_t>(Listenbreite);
    // Formatting pads short numbers but does not cut long ones, and the record texts hold 20
    // characters, so a text over 10 is still seen here. The field rules alone do not prevent it:
    // -12345678.9 has 8 integer places but 11 characters.
    return text::zeichenAnzahl(satz.T.str()) > breite ||
           text::zeichenAnzahl(satz.V.str()) > breite || text::zeichenAnzahl(satz.W.str()) > breite;
}

namespace {
feldpruefung::Regeln regeln(bool negativErlaubt) {
    return {Nachkomma, MaxVorkomma, negativErlaubt};
}
} // namespace

Eingabe liesTemperatur(std::string_view feldtext) {
    const feldpruefung::Ergebnis e = feldpruefung::pruefe(feldtext, regeln(true));
    return {e.wert, static_cast<int>(e.fehler)};
}

Eingabe liesWind(std::string_view feldtext) {
    const feldpruefung::Ergebnis e = feldpruefung::pruefe(feldtext, regeln(false));
    return {e.wert, static_cast<int>(e.fehler)};
}

std::string meldung(int fehler) {
    return feldpruefung::meldung(static_cast<feldpruefung::Fehler>(fehler), regeln(false));
}

long double tabellenTemperatur(int zeile) {
    return 5.0L - 5.0L * static_cast<long double>(zeile);
}

long double tabellenWind(int spalte) {
    return 5.0L + 5.0L * static_cast<long double>(spalte);
}

Wert tabellensatz(int i) {
    Wert w;
    // Division gives the row and remainder the column: record 37 is row 2, column 5, thus -5 °C
    // and 30 km/h, which feels like about -13 °C.
    w.temperatur = tabellenTemperatur(i / TabellenSpalten);
    w.wind = tabellenWind(i % TabellenSpalten);
    w.gefuehlt = gefuehlt(w.temperatur, w.wind);
    return w;
}

int ganzeGrad(long double wert) {
    // Rounded as every shown value is: 18 significant digits, then half away from zero.
    // "-0" reads as 0.
    return std::atoi(zahlformat::fest(wert, 0, 0).c_str());
}

Gefahr gefahr(int grad) {
    // Tested from the coldest band up, so the first match is the right one; in reverse order -60
    // would already end at Hoch. Each limit belongs to the colder band: -39 is Hoch, -40 SehrHoch.
    if (grad <= -55)
        return Gefahr::Extrem;
    if (grad <= -48)
        return Gefahr::Schwer;
    if (grad <= -40)
        return Gefahr::SehrHoch;
    if (grad <= -28)
        return Gefahr::Hoch;
    return Gefahr::Gering;
}

int grauton(Gefahr gefahr) {
    switch (gefahr) {
    case Gefahr::Hoch:
        // From here each more severe band is 35 darker; the low one stays white.
        return 225;
    case Gefahr::SehrHoch:
        return 190;
    case Gefahr::Schwer:
        return 155;
    case Gefahr::Extrem:
        return 120;
    case Gefahr::Gering:
        break;
    }
    return 255;
}

std::string_view legende(Gefahr gefahr) {
    switch (gefahr) {
    case Gefahr::Hoch:
        return t::GefahrHoch;
    case Gefahr::SehrHoch:
        return t::GefahrSehrHoch;
    case Gefahr::Schwer:
        return t::GefahrSchwer;
    case Gefahr::Extrem:
        return t::GefahrExtrem;
    case Gefahr::Gering:
        break;
    }
    return {};
}

} // namespace windchill
