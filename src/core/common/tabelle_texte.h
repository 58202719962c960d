#pragma once

#include <string_view>

// The texts of the table that both sheets make on request, and of its dialog.
namespace tabelle_texte {

inline constexpr std::string_view Knopf = "&Tabelle …";
inline constexpr std::string_view KnopfHinweis =
    "Erstellt eine Tabelle von einem Wert bis zu einem anderen in Schritten nach Wahl";

inline constexpr std::string_view Titel = "Tabelle";
inline constexpr std::string_view Von = "&Von:";
inline constexpr std::string_view Bis = "&Bis:";
inline constexpr std::string_view Schritt = "&Schritt:";
inline constexpr std::string_view Einheit = "&Einheit:";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view OkHinweis = "Erstellt die Tabelle in den Listen";
inline constexpr std::string_view Hinweis =
    "Die Tabelle läuft von „Von“ bis „Bis“ in Schritten von „Schritt“ und hat höchstens "
    "10.000 Zeilen.";

// The field a message is about, before the field check's own text.
inline constexpr std::string_view FeldVon = "Von: ";
inline constexpr std::string_view FeldBis = "Bis: ";
inline constexpr std::string_view FeldSchritt = "Schritt: ";

inline constexpr std::string_view SchrittNull = "Der Schritt darf nicht 0 sein.";
inline constexpr std::string_view SchrittAufwaerts =
    "Der Schritt muss positiv sein, da „Bis“ größer als „Von“ ist.";
inline constexpr std::string_view SchrittAbwaerts =
    "Der Schritt muss negativ sein, da „Bis“ kleiner als „Von“ ist.";
inline constexpr std::string_view ZeilenVor = "Die Tabelle hätte ";
inline constexpr std::string_view ZeilenMitte = " Zeilen; möglich sind höchstens ";
inline constexpr std::string_view ZeilenNach = ".";

// A record of the table that cannot enter the lists.
inline constexpr std::string_view Bei = "Bei ";
inline constexpr std::string_view ZuBreitVor = " hätte eine Zahl mehr als ";
inline constexpr std::string_view ZuBreitNach = " Stellen; sie passt nicht in die Listen.";
inline constexpr std::string_view UnterNullpunkt =
    " läge die Temperatur unter dem absoluten Nullpunkt.";

} // namespace tabelle_texte
