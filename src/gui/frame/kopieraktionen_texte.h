#pragma once

#include <string_view>

// The texts of the copy actions of the result lists.
namespace kopieraktionen_texte {

// The Alt keys are used by no other control of either sheet.
inline constexpr std::string_view Kopieren = "Datensatz k&opieren";
inline constexpr std::string_view AllesKopieren = "&Alle Datensätze kopieren";
inline constexpr std::string_view Csv = "Als &CSV-Datei speichern …";
inline constexpr std::string_view CsvTitel = "Als CSV-Datei speichern";
inline constexpr std::string_view CsvFilter = "CSV-Dateien (*.csv)";
inline constexpr std::string_view CsvEndung = "csv";
inline constexpr std::string_view Xlsx = "Als &Excel-Tabelle speichern …";
inline constexpr std::string_view XlsxTitel = "Als Excel-Tabelle speichern";
inline constexpr std::string_view XlsxFilter = "Excel-Tabellen (*.xlsx)";
inline constexpr std::string_view XlsxEndung = "xlsx";
inline constexpr std::string_view Gespeichert = "Die Datei „%1“ wurde gespeichert.";
// Brings the lists back as they were before the last change that replaced or removed records.
inline constexpr std::string_view Rueckgaengig = "&Rückgängig";

} // namespace kopieraktionen_texte
