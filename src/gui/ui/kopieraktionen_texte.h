#pragma once

#include <string_view>

// The texts of the copy actions of the result lists.
namespace kopieraktionen_texte {

inline constexpr std::string_view Kopieren = "Datensatz &kopieren";
inline constexpr std::string_view AllesKopieren = "&Alle Datensätze kopieren";
inline constexpr std::string_view Csv = "Als &CSV-Datei speichern …";
inline constexpr std::string_view CsvTitel = "Als CSV-Datei speichern";
inline constexpr std::string_view CsvFilter = "CSV-Dateien (*.csv)";
inline constexpr std::string_view CsvEndung = ".csv";

} // namespace kopieraktionen_texte
