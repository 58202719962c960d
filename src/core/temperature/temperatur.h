#pragma once

#include "core/common/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Kelvin, Celsius and Fahrenheit: formulas, list texts, input checks, the sheet's layout per
// conversion code and the norm lists. Free of widgets; the temperature window wires it up.
namespace temperatur {

// Nearest 80-bit values; every formula multiplies by the fifth and the ninth, never divides.
inline constexpr long double Nullpunkt = 273.15L;
inline constexpr long double Fuenftel = 1.0L / 5.0L;
inline constexpr long double Neuntel = 1.0L / 9.0L;

// A list line: "%*.*f" with 2 decimals right-aligned in 10 characters.
inline constexpr int Listenbreite = 10;
inline constexpr int Nachkomma = 2;
// What fits into a list line before the decimal mark.
inline constexpr int MaxVorkomma = Listenbreite - Nachkomma - 1;

enum class Skala { Kelvin = 0, Celsius = 1, Fahrenheit = 2 };
inline constexpr std::array<Skala, 3> Skalen = {Skala::Kelvin, Skala::Celsius, Skala::Fahrenheit};

// The current input of the sheet: 1..3 the fields, 4..6 the lists of the three scales.
namespace fokus {
constexpr std::int32_t feld(Skala s) {
    return static_cast<std::int32_t>(s) + 1;
}
constexpr std::int32_t liste(Skala s) {
    return static_cast<std::int32_t>(s) + 4;
}
constexpr bool gueltig(std::int32_t f) {
    return f >= feld(Skala::Kelvin) && f <= liste(Skala::Fahrenheit);
}
constexpr bool istListe(std::int32_t f) {
    return f >= liste(Skala::Kelvin) && f <= liste(Skala::Fahrenheit);
}
// A list stands for the field of its scale.
constexpr std::int32_t alsFeld(std::int32_t f) {
    return istListe(f) ? f - 3 : f;
}
constexpr Skala skala(std::int32_t f) {
    return static_cast<Skala>((alsFeld(f) - 1) % 3);
}
} // namespace fokus

struct Werte {
    long double K = 0.0L;
    long double C = 0.0L;
    long double F = 0.0L;
};

// The start record of every opening: 273.15 K, 0 °C, 32 °F.
inline constexpr Werte Startwerte{Nullpunkt, 0.0L, 32.0L};

long double celsiusAusKelvin(long double k);
long double kelvinAusCelsius(long double c);
long double fahrenheitAusCelsius(long double c);
long double celsiusAusFahrenheit(long double f);

// The other two scales computed from the value of one.
Werte umrechnen(Skala eingabe, long double wert);

// A record as the three lists show it; each text is cut to 20 characters.
struct Satz {
    Kurztext<20> K;
    Kurztext<20> C;
    Kurztext<20> F;
    friend bool operator==(const Satz&, const Satz&) = default;
};

std::string listentext(long double wert);
Satz satzAus(const Werte& werte);

// Result kinds of a typed value; when several apply, the later check decides.
enum class Eingabeart {
    Angenommen = 0,
    KeineZahl = 1,
    ZuVieleNachkommastellen = 2,
    ZuVieleVorkommastellen = 3,
    NegativesKelvin = 4,
};

struct Eingabe {
    long double wert = 0.0L; // also for a refused text: what the parser gave
    Eingabeart art = Eingabeart::Angenommen;
};

// Reads the text of a scale's field: its first 128 characters, leading blanks skipped.
Eingabe liesEingabe(Skala skala, std::string_view feldtext);

// The message of a refused input kind; empty for an accepted one.
std::string meldung(Eingabeart art);

// Why a computed record cannot enter the lists.
struct Einfuegepruefung {
    bool unterNullpunkt = false; // computed Kelvin below 0
    bool zuBreit = false;        // a text longer than the list width
    bool abgelehnt() const { return unterNullpunkt || zuBreit; }
};

Einfuegepruefung pruefeSatz(const Werte& werte, const Satz& satz);
// The message that stays: the width message replaces the absolute-zero one.
std::string meldung(const Einfuegepruefung& pruefung);

// The normal text of the message label.
std::string_view grundtext(bool fahrenheitAn);

// What a variant of the sheet shows: its scales, whether the Fahrenheit hint stands in the
// message line, and its start input.
struct Variante {
    std::array<bool, 3> sichtbar{true, true, true}; // by Skala
    bool fahrenheitAn = true;
    std::int32_t fokus5 = fokus::feld(Skala::Celsius);
    bool zeigt(Skala s) const { return sichtbar[static_cast<std::size_t>(s)]; }
};

// The variant of the codes 41 to 44; any other code gets the full sheet of 41.
Variante varianteFuer(std::uint8_t typ);

// Norm lists: records 0..n of fixed steps in one scale.
int normSchritte(Skala skala);
Werte normSatz(Skala skala, int i);

} // namespace temperatur
