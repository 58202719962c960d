#pragma once

#include <string_view>

// The texts of the help window.
namespace hilfe_texte {

inline constexpr std::string_view Titel = "Hilfe";
inline constexpr std::string_view Textname = "Hilfetext";
// Between "Hilfe" and the page's heading in the title bar.
inline constexpr std::string_view Trenner = ": ";

} // namespace hilfe_texte
