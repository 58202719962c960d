#pragma once

#include <string_view>

// The messages that the two-unit sheet and the temperature sheet share.
namespace blaetter_texte {

// Why a typed value or a computed record is refused.
inline constexpr std::string_view KeineZahl = "Die eingegebene Zeichenkette stellt keine Zahl dar.";
inline constexpr std::string_view NachkommaVor = "Die Zahl darf maximal nur ";
inline constexpr std::string_view NachkommaNach = " Nachkommastellen haben.";
inline constexpr std::string_view VorkommaVor = "Bitte geben Sie maximal nur ";
inline constexpr std::string_view VorkommaNach = " Vorkommastellen ein.";
inline constexpr std::string_view Negativ = "Es dürfen nur positive Zahlen eingegeben werden.";
inline constexpr std::string_view ZuBreitVor =
    "Die Zahlen können nicht in die unteren Listen eingefügt werden, da eine Zahl mehr als ";
inline constexpr std::string_view ZuBreitNach = " Stellen hat.";

} // namespace blaetter_texte
