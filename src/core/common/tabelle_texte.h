#pragma once

#include <string_view>

// Why a table that the user asks for cannot be made.
namespace tabelle_texte {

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
