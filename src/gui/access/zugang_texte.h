#pragma once

#include <string_view>

// Names for screen readers that both sheets give their controls.
namespace zugang_texte {

inline constexpr std::string_view ErgebnisseIn = "Ergebnisse in ";
inline constexpr std::string_view NormlisteIn = "Normliste in ";
inline constexpr std::string_view NormlisteFortschritt = "Fortschritt der Normliste";

} // namespace zugang_texte
