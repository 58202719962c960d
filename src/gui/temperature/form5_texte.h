#pragma once

#include <string_view>

// The captions of the temperature sheet, beside those of every sheet (gui/frame/rahmen_texte.h).
namespace form5_texte {

inline constexpr std::string_view Titel = "Temperatur-Wandlex";

inline constexpr std::string_view FeldKelvin = "Temperatur in Kelvin";
inline constexpr std::string_view FeldCelsius = "Temperatur in Celsius";
inline constexpr std::string_view FeldFahrenheit = "Temperatur in Fahrenheit";

inline constexpr std::string_view KopfKelvin = "°K   Kelvin";
inline constexpr std::string_view KopfCelsius = "°C   Clesius";
inline constexpr std::string_view KopfFahrenheit = "°F   Fahrenheit";

} // namespace form5_texte
