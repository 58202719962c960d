#pragma once

#include <string_view>

// The texts of the two-unit sheet.
namespace blatt_texte {

// Beside those it shares with the temperature sheet (core/common/blaetter_texte.h).
inline constexpr std::string_view KursAendern = "&Kurs ändern";
inline constexpr std::string_view KursAendernHinweis = "Ändert den Umrechenkurs";
inline constexpr std::string_view NormlisteEndung = "-&Normliste erstellen";

inline constexpr std::string_view RundungVor = "Durch das Anzeigen von maximal ";
inline constexpr std::string_view RundungNach =
    " Nachkommastellen kann es zu Rundungsfehlern in der Anzeige kommen.";

} // namespace blatt_texte
