#pragma once

#include <string_view>

// The texts of the two-unit sheet.
namespace blatt_texte {

inline constexpr std::string_view RundungVor = "Durch das Anzeigen von maximal ";
inline constexpr std::string_view RundungNach =
    " Nachkommastellen kann es zu Rundungsfehlern in der Anzeige kommen.";

} // namespace blatt_texte
