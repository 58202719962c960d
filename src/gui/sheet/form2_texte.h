#pragma once

#include <string_view>

// The captions of the two-unit sheet, beside those of every sheet (gui/frame/rahmen_texte.h).
namespace form2_texte {

inline constexpr std::string_view KursAendern = "&Kurs ändern";
inline constexpr std::string_view KursAendernHinweis = "Ändert den Umrechenkurs";
// The scale calculation changes its scale instead (core/sheet/massstab_texte.h).

} // namespace form2_texte
