/*
 * Converts between Kelvin, Celsius and Fahrenheit, checks typed values and computed records, and
 * sets up the sheet variants and norm lists. Celsius is the hub: Kelvin and Fahrenheit reach each
 * other only through it. The value from liesEingabe suits umrechnen, whose Werte feed satzAus, and
 * pruefeSatz needs both the numbers and the texts made from them. Nothing is stored between calls.
 */
#include "core/temperature/temperatur.h"

#include "core/common/feldpruefung.h"
#include "core/common/zahlformat.h"
#include "core/temperature/temperatur_texte.h"

namespace temperatur {

namespace t = temperatur_texte;

long double celsiusAusKelvin(long double k) {
    return k - Nullpunkt;
}

long double kelvinAusCelsius(long double c) {
    return c + Nullpunkt;
}

// Multiplies before scaling down: 100 °C goes over 900 and 180 to 212. Joining the factors could
// change the rounding in the last bits.
long double fahrenheitAusCelsius(long double c) {
    long double f = c * 9.0L;
    f = f * Fuenftel;
    return f + 32.0L;
}

long double celsiusAusFahrenheit(long double f) {
    long double c = f - 32.0L;
    c = c * 5.0L;
    return c * Neuntel;
}

// The entered scale keeps its value untouched and is never computed back, so rounding shows only
// in the other two.
Werte umrechnen(Skala eingabe, long double wert) {
    Werte w;
    switch (eingabe) {
    case Skala::Kelvin:
        w.K = wert;
        w.C = celsiusAusKelvin(w.K);
        w.F = fahrenheitAusCelsius(w.C);
        break;
    case Skala::Celsius:
        w.C = wert;
        w.K = kelvinAusCelsius(w.C);
        w.F = fahrenheitAusCelsius(w.C);
        break;
    case Skala::Fahrenheit:
        w.F = wert;
        w.C = celsiusAusFahrenheit(w.F);
        w.K = kelvinAusCelsius(w.C);
        break;
    }
    return w;
}

std::string listentext(long double wert) {
    return zahlformat::fest(wert, Listenbreite, Nachkomma);
}

Satz satzAus(const Werte& werte) {
    return Satz{listentext(werte.K), listentext(werte.C), listentext(werte.F)};
}

namespace {
// Below 0 only Kelvin is refused; the fields take what fits a list line.
feldpruefung::Regeln regeln(Skala skala) {
    // The digits before the mark are limited to 10 - 2 - 1 = 7.
    return {Nachkomma, MaxVorkomma, skala != Skala::Kelvin};
}
} // namespace

// The kinds of input stand in the same order as the field check's faults.
static_assert(static_cast<int>(Eingabeart::ZuVieleVorkommastellen) ==
              static_cast<int>(feldpruefung::Fehler::ZuVieleVorkommastellen));
static_assert(static_cast<int>(Eingabeart::NegativesKelvin) ==
              static_cast<int>(feldpruefung::Fehler::Negativ));

Eingabe liesEingabe(Skala skala, std::string_view feldtext) {
    const feldpruefung::Ergebnis e = feldpruefung::pruefe(feldtext, regeln(skala));
    // The cast carries the number over, so both enums have to keep the same order.
    return {e.wert, static_cast<Eingabeart>(e.fehler)};
}

std::string meldung(Eingabeart art) {
    // The rules of any scale give the same texts: the negative one names no scale.
    return feldpruefung::meldung(static_cast<feldpruefung::Fehler>(art), regeln(Skala::Kelvin));
}

Einfuegepruefung pruefeSatz(const Werte& werte, const Satz& satz) {
    Einfuegepruefung p;
    // Tests the number and not the text, so -0.001 K is refused although it rounds to zero. An
    // input of -460 °F passes the field check's sign rule but gives about -0.18 K and is caught
    // here.
    p.unterNullpunkt = werte.K < 0.0L;
    constexpr auto breite = static_cast<std::size_t>(Listenbreite);
    // The list width is only a minimum when formatting: 10000000.00 has 11 characters and is too
    // wide. The cut at 20 characters lies above the limit and does not hide this.
    p.zuBreit = text::zeichenAnzahl(satz.K.str()) > breite ||
                text::zeichenAnzahl(satz.C.str()) > breite ||
                text::zeichenAnzahl(satz.F.str()) > breite;
    return p;
}

std::string meldung(const Einfuegepruefung& pruefung) {
    if (pruefung.zuBreit)
        return feldpruefung::zuBreit(Listenbreite);
    if (pruefung.unterNullpunkt)
        return std::string(t::UnterNullpunkt);
    return {};
}

std::string_view grundtext(bool fahrenheitAn) {
    return fahrenheitAn ? t::Rundungshinweis : std::string_view{};
}

Variante varianteFuer(std::uint8_t typ) {
    // Each entry below gives the visible scales in the order of Skala, the Fahrenheit hint and the
    // start field. Code 43 hides Celsius and therefore starts with Kelvin.
    const std::int32_t kelvin = fokus::feld(Skala::Kelvin);
    const std::int32_t celsius = fokus::feld(Skala::Celsius);
    switch (typ) {
    case 42:
        return {{true, true, false}, false, celsius};
    case 43:
        return {{true, false, true}, true, kelvin};
    case 44:
        return {{false, true, true}, true, celsius};
    default:
        return {{true, true, true}, true, celsius};
    }
}

// The last index and not the count, as records start at 0: Kelvin has 501 records from 0 to 500,
// Celsius runs from -20 to 60 and Fahrenheit from -10 to 150 in half degrees.
int normSchritte(Skala skala) {
    switch (skala) {
    case Skala::Kelvin:
        return 500;
    case Skala::Celsius:
        return 160;
    case Skala::Fahrenheit:
        return 320;
    }
    return 0;
}

// Each record is computed from its index instead of adding up steps, so no error accumulates:
// Celsius with i = 41 gives 20.5 - 20 = 0.5.
Werte normSatz(Skala skala, int i) {
    const auto schritt = static_cast<long double>(i);
    switch (skala) {
    case Skala::Kelvin:
        return umrechnen(skala, schritt);
    case Skala::Celsius:
        return umrechnen(skala, schritt * 0.5L + -20.0L);
    case Skala::Fahrenheit:
        return umrechnen(skala, schritt * 0.5L + -10.0L);
    }
    return {};
}

} // namespace temperatur
