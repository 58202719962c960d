#pragma once

#include "core/sitzung/sitzung.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The scale calculation: a two-unit sheet whose unit 1 is the plan, map or model and whose
// unit 2 is nature, linked by a scale 1 : N (or N : 1 for an enlargement).
namespace massstab {

// The conversion code of the scale calculation.
inline constexpr std::uint8_t Typ = 53;

inline constexpr std::int64_t KleinsteZahl = 1;
inline constexpr std::int64_t GroessteZahl = 100'000'000;

using Einheit = Laengeneinheit;
// The units the plan offers, and those of nature.
inline constexpr std::array<Einheit, 3> Planeinheiten = {Einheit::Millimeter, Einheit::Zentimeter,
                                                         Einheit::Meter};
inline constexpr std::array<Einheit, 4> Natureinheiten = {Einheit::Millimeter, Einheit::Zentimeter,
                                                          Einheit::Meter, Einheit::Kilometer};
std::string_view name(Einheit einheit);
std::string_view zeichen(Einheit einheit);
// The power of ten of a unit in metres: -3, -2, 0, 3.
int zehnerpotenz(Einheit einheit);

// The common scales that the choice offers, as it shows them.
inline constexpr std::array<std::string_view, 12> Vorschlaege = {
    "1 : 5.000",   "1 : 10.000",  "1 : 25.000", "1 : 50.000",  "1 : 100.000", "1 : 200.000",
    "1 : 87 (H0)", "1 : 160 (N)", "1 : 45 (0)", "1 : 220 (Z)", "1 : 100",     "1 : 50"};

enum class Fehler { Keiner = 0, KeinMassstab = 1, AusserhalbDesBereichs = 2 };
struct Lesung {
    TMassstab massstab; // Zahl and Vergroesserung; the units are the defaults
    Fehler fehler = Fehler::Keiner;
};
// Reads "1:25000", "1 : 25.000", "25000", "10:1" or a choice such as "1 : 87 (H0)": one side
// 1, the other N from 1 to 100.000.000, with or without "." between groups of three digits.
Lesung lies(std::string_view text);
std::string meldung(Fehler fehler);
// What the scale dialog takes: the typed scale and the units by their place in
// Planeinheiten and Natureinheiten (an index outside keeps the default unit).
Lesung pruefe(std::string_view text, int planIndex, int naturIndex);
// The places of a scale's units in those lists.
int planIndex(const TMassstab& massstab);
int naturIndex(const TMassstab& massstab);

// "1 : 25.000" or "10 : 1".
std::string text(const TMassstab& massstab);

// 1 plan unit = Kurs nature units: N × 10^k (k from the units), or 10^k ÷ N for an
// enlargement, as one division of two exact whole numbers.
long double kurs(const TMassstab& massstab);

// The data sheet and decimals of the sheet for this scale.
void ladeDatenblatt(const TMassstab& massstab, TDatenblatt& blatt, std::int32_t& nachkomma);

// The texts the sheet shows for the scale.
struct Blatttexte {
    std::string fenstertitel; // "Maßstab 1 : 25.000 - Maßstabsberechnung"
    std::string hin;          // "1 Zentimeter auf der Karte = 250 Meter in der Natur"
    std::string zurueck;      // "1 Meter in der Natur = 0,004 Zentimeter auf der Karte"
    std::string feld1;        // "Länge auf der Karte in Zentimeter"
    std::string feld2;        // "Länge in der Natur in Meter"
    std::string kopf1;        // "Karte: cm"
    std::string kopf2;        // "Natur: m"
    std::string listen;       // above both lists
    std::string kopfzeile;    // "Maßstab 1 : 25.000": the printed pages' header
};
Blatttexte blatttexte(const TMassstab& massstab);

} // namespace massstab
