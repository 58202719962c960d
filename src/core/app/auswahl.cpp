/*
 * Holds the fixed tables of conversion kinds and their variants and decides which sheet a choice
 * leads to. The two zero-based list positions pass through typ() to a small code, and ziel() maps
 * that code to the sheet. The order of the table rows is therefore part of the code: moving or
 * inserting a row shifts the codes, and the case labels in ziel() have to follow.
 */
#include "core/app/auswahl.h"

#include <array>

namespace auswahl {
namespace {

constexpr std::array<Variante, 3> Waehrungen = {{
    {"DM <-> €uro   (Festkurs)", "Wandlex  'DM <-> €uro'"},
    {"DM <-> $   (mit Kursabfrage)", "Wandlex  'DM <-> $'"},
    {"frei wählbarer Umrechenkurs", "Wandlex mit frei wählbaren Kurs"},
}};
constexpr std::array<Variante, 4> Laengen = {{
    {"KM <-> Seemeile", "Wandlex  'KM <-> Seemeile'"},
    {"KM <-> US-Landmeile", "Wandlex  'KM <-> US-Landmeile'"},
    {"cm <-> Zoll", "Wandlex  'cm <-> Zoll'"},
    {"frei wählbarer Umrechenwert", "Wandlex mit frei wählbarer Umrechenwert"},
}};
constexpr std::array<Variante, 4> Geschwindigkeiten = {{
    {"km/h <-> m/s", "Wandlex  'km/h <-> Meter/s'"},
    {"km/h <-> Knoten", "Wandlex  'km/h <-> SEE-Meilen/Stunde'"},
    {"km/h <-> mph", "Wandlex  'km/h <-> US-Meilen/Stunde'"},
    {"frei wählbarer Umrechenwert", "Wandlex mit frei wählbarer Umrechenwert"},
}};
constexpr std::array<Variante, 5> Temperaturen = {{
    {"Kelvin <-> Celsius <-> Fahrenheit", "Wandlex  'Kelvin <-> Celsius <-> Fahrenheit'"},
    {"Kelvin <-> Celsius", "Wandlex  'Kelvin <-> Celsius'"},
    {"Kelvin <-> Fahrenheit", "Wandlex  'Kelvin <-> Fahrenheit'"},
    {"Celsius <-> Fahrenheit", "Wandlex  'Celsius <-> Fahrenheit'"},
    {"Gefühlte Temperatur (Windchill-Faktor)", "Kälteempfinden mit Windchill-Faktor"},
}};
constexpr std::array<Variante, 3> Sonstiges = {{
    {"PS <-> KW", "Wandlex  'PS <-> KW'"},
    {"Registertonnen <-> m³", "Registertonnen (auch BRT) <-> m³"},
    {"Maßstabsberechnung", "Maßstabsberechnung"},
}};

// The spans refer to the arrays above, whose static storage keeps the result of arten() valid for
// the whole run. The last number is a zero-based index: 1 for "Temperatur" means Kelvin <->
// Celsius.
constexpr std::array<Art, 5> Arten = {{
    {"Währungen", Waehrungen, 0},
    {"Längen", Laengen, 0},
    {"Geschwindigkeiten", Geschwindigkeiten, 0},
    {"Temperatur", Temperaturen, 1},
    {"Sonstiges", Sonstiges, 0},
}};

} // namespace

std::span<const Art> arten() {
    return Arten;
}

// Indices 3 and 4 give 10 * 4 + 5 = 45. Codes stay distinct only while a kind has few variants:
// (0, 10) would give 21, the same as (1, 0). A variant index of -1 gives a code ending in 0, which
// ziel() answers with KeinDatenblatt.
std::uint8_t typ(int artIndex, int variantenIndex) {
    return static_cast<std::uint8_t>(10 * (artIndex + 1) + (variantenIndex + 1));
}

Ziel ziel(std::uint8_t typ) {
    switch (typ) {
    case 11:
    case 12:
    case 13:
    case 21:
    case 22:
    case 23:
    case 24:
    case 31:
    case 32:
    case 33:
    case 34:
    case 51:
    case 52:
    case 53:
        return Ziel::Umrechenblatt;
    case 41:
    case 42:
    case 43:
    case 44:
        return Ziel::Temperaturblatt;
    case 45:
        return Ziel::Windchillblatt;
    default:
        return Ziel::KeinDatenblatt;
    }
}

} // namespace auswahl
