/*
 * Gives the window of the bank's rates, and the button in the rate dialog that opens it, their
 * German texts as inline constants, so that the files including it share one copy of each.
 */
#pragma once

#include <string_view>

// The texts of "EZB-Referenzkurse".
namespace ezbkurse_texte {

inline constexpr std::string_view Titel = "EZB-Referenzkurse";
// In Qt an ampersand makes the next letter the Alt shortcut. K, B, Ü and N are taken here, so a
// new text for this window needs another letter.
inline constexpr std::string_view Liste = "&Kurse der EZB:";
inline constexpr std::string_view Waehrung = "Währung";
inline constexpr std::string_view Code = "Code";
inline constexpr std::string_view Kurs = "Kurs";
inline constexpr std::string_view EinEuro = "1 Euro = ";
inline constexpr std::string_view Basis = "&Basis:";
inline constexpr std::string_view Euro = "Euro";
inline constexpr std::string_view Uebernehmen = "&Übernehmen";
inline constexpr std::string_view UebernehmenHinweis =
    "Den gewählten Kurs in die Kursanpassung übernehmen";
inline constexpr std::string_view Laden = "&Neu laden";
inline constexpr std::string_view LadenHinweis = "Die Kurse noch einmal von der EZB laden";
inline constexpr std::string_view Abbrechen = "Abbrechen";
inline constexpr std::string_view AbbrechenHinweis = "Schließen, ohne etwas zu übernehmen";

// Names that screen readers read.
inline constexpr std::string_view StandName = "Herkunft der Kurse";

// The rate dialog's button that opens the window.
inline constexpr std::string_view KursLaden = "&EZB-Kurse …";
inline constexpr std::string_view KursLadenHinweis = "Die heutigen Referenzkurse der EZB laden";

} // namespace ezbkurse_texte
