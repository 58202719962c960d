#pragma once

#include "core/temperature/temperatur.h"

#include <array>

// Where the scales of a variant stand on the temperature sheet: the shown ones fill the
// field rows from the top and the list columns from the left, two columns in the middle.
namespace form5_platz {

struct Platz {
    bool sichtbar = true;
    int feldOben = 0;    // field at left FeldLinks; its label LabelVersatz pixels lower
    int spalteLinks = 0; // column head and list; the radio button RadioVersatz further right
};

inline constexpr int FeldLinks = 8;
inline constexpr int LabelLinks = 96;
inline constexpr int LabelVersatz = 4;
inline constexpr int RadioVersatz = 37;

// By scale: Kelvin, Celsius, Fahrenheit.
std::array<Platz, 3> plaetze(const temperatur::Variante& variante);

} // namespace form5_platz
