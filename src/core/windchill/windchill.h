#pragma once

#include "core/common/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The felt temperature by the wind chill formula of 2001, its range, the list texts, the
// published chart and its frostbite bands. Free of widgets; the wind chill window wires it up.
namespace windchill {

// W = 13.12 + 0.6215 T - 11.37 v^0.16 + 0.3965 T v^0.16 (T in °C, v in km/h at 10 m);
// each constant the nearest 80-bit value.
inline constexpr long double Grundwert = 13.12L;
inline constexpr long double Temperaturfaktor = 0.6215L;
inline constexpr long double Windfaktor = 11.37L;
inline constexpr long double Mischfaktor = 0.3965L;
inline constexpr long double Exponent = 0.16L;

// The formula is defined for T <= 10 °C and v >= 4.8 km/h.
inline constexpr long double HoechsteTemperatur = 10.0L;
inline constexpr long double KleinsterWind = 4.8L;

// A list line: "%*.*f" with 1 decimal right-aligned in 10 characters.
inline constexpr int Listenbreite = 10;
inline constexpr int Nachkomma = 1;
inline constexpr int MaxVorkomma = Listenbreite - Nachkomma - 1;

// The units the wind field takes; the formula gets km/h.
enum class Windeinheit { KmH = 0, MeterProSekunde = 1, Knoten = 2 };
inline constexpr std::array<Windeinheit, 3> Windeinheiten = {
    Windeinheit::KmH, Windeinheit::MeterProSekunde, Windeinheit::Knoten};
std::string_view zeichen(Windeinheit einheit);
// 1 unit = faktor km/h: 3.6 for m/s and 1.852 for knots, as the speed sheets convert.
long double faktor(Windeinheit einheit);
// One multiplication; km/h is taken as it is.
long double inKmH(long double wind, Windeinheit einheit);

// v^0.16 first, then from the left: 13.12 + 0.6215 T, - 11.37 v^0.16, + (0.3965 T) v^0.16.
long double gefuehlt(long double temperatur, long double windKmH);

struct Bereich {
    bool zuWarm = false;      // T above 10 °C
    bool zuWenigWind = false; // v below 4.8 km/h
    bool gueltig() const { return !zuWarm && !zuWenigWind; }
};
Bereich pruefeBereich(long double temperatur, long double windKmH);
// Why the formula does not apply; both lines when neither value fits. Empty inside.
std::string meldung(const Bereich& bereich);

// A record as the three lists show it; each text is cut to 20 characters.
struct Satz {
    Kurztext<20> T;
    Kurztext<20> V;
    Kurztext<20> W;
    friend bool operator==(const Satz&, const Satz&) = default;
};
std::string listentext(long double wert);
Satz satzAus(long double temperatur, long double windKmH, long double gefuehlt);
// A record that does not fit the lists' width.
bool zuBreit(const Satz& satz);

// Field checks as on the temperature sheet: 1 decimal, 8 integer places; the wind must not
// be negative.
struct Eingabe {
    long double wert = 0.0L;
    int fehler = 0; // feldpruefung::Fehler
};
Eingabe liesTemperatur(std::string_view feldtext);
Eingabe liesWind(std::string_view feldtext);
std::string meldung(int fehler);

// The published chart: air temperature +5 to -50 °C in steps of 5, wind 5 to 80 km/h in
// steps of 5.
inline constexpr int TabellenZeilen = 12;
inline constexpr int TabellenSpalten = 16;
inline constexpr int TabellenSaetze = TabellenZeilen * TabellenSpalten;
long double tabellenTemperatur(int zeile); // zeile 0 is +5 °C
long double tabellenWind(int spalte);      // spalte 0 is 5 km/h

struct Wert {
    long double temperatur = 0.0L;
    long double wind = 0.0L;
    long double gefuehlt = 0.0L;
};
// Record i (0 to 191) of the chart, row by row.
Wert tabellensatz(int i);

// Whole degrees as the charts print them: half away from zero, never "-0".
int ganzeGrad(long double wert);

// Frostbite risk of a felt temperature in whole degrees (Environment Canada's bands).
enum class Gefahr { Gering = 0, Hoch = 1, SehrHoch = 2, Schwer = 3, Extrem = 4 };
Gefahr gefahr(int grad);
// The grey of a band's shading, 255 white to 0 black.
int grauton(Gefahr gefahr);
// The legend line of a band; empty for the low one.
std::string_view legende(Gefahr gefahr);

} // namespace windchill
