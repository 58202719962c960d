#pragma once

#include <string_view>

// The temperature sheet's texts. "\n\r" is the line feed and carriage return pair that
// the labels show as one line break.
namespace temperatur_texte {

inline constexpr std::string_view Rundungshinweis =
    "\n\rDie Fahrenheit-Angabe ist auf 2 Nachkommastellen gerundet.";

inline constexpr std::string_view UnterNullpunkt = "Es existiert keine Temperaturen unter"
                                                   "\n\r"
                                                   "dem absoluten Nullpunkt ! "
                                                   "\n\r"
                                                   "Und der liegt bei"
                                                   "\n\r"
                                                   "0°K = -273.15°C";

// Names and symbols of the scales, by Kelvin, Celsius, Fahrenheit: in printed headings,
// copied tables and file names.
inline constexpr std::string_view NameKelvin = "Kelvin";
inline constexpr std::string_view NameCelsius = "Celsius";
inline constexpr std::string_view NameFahrenheit = "Fahrenheit";
inline constexpr std::string_view ZeichenKelvin = "°K";
inline constexpr std::string_view ZeichenCelsius = "°C";
inline constexpr std::string_view ZeichenFahrenheit = "°F";
inline constexpr std::string_view Skalentrenner = " <-> ";
inline constexpr std::string_view Temperaturen = "Temperaturen";
inline constexpr std::string_view NormlisteVon = "-Normliste";

} // namespace temperatur_texte
