/*
 * Holds the German texts for the table button and its dialog as compile-time constants in UTF-8,
 * which the dialog converts to Qt strings when it uses them.
 */
#pragma once

#include <string_view>

// The captions of "Tabelle …" and of its dialog.
namespace tabellendialog_texte {

inline constexpr std::string_view Knopf = "&Tabelle …";
inline constexpr std::string_view KnopfHinweis =
    "Erstellt eine Tabelle von einem Wert bis zu einem anderen in Schritten nach Wahl";

inline constexpr std::string_view Titel = "Tabelle";
// The letter after & is the Alt key; the four labels use V, B, S and E, so they don't clash.
inline constexpr std::string_view Von = "&Von:";
inline constexpr std::string_view Bis = "&Bis:";
inline constexpr std::string_view Schritt = "&Schritt:";
inline constexpr std::string_view Einheit = "&Einheit:";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view OkHinweis = "Erstellt die Tabelle in den Listen";
// The row limit is plain text here, and the dialog doesn't check it; it must agree with the code
// that makes the table.
inline constexpr std::string_view Hinweis =
    "Die Tabelle läuft von „Von“ bis „Bis“ in Schritten von „Schritt“ und hat höchstens "
    "10.000 Zeilen.";

} // namespace tabellendialog_texte
