/*
 * Holds the German wording of the scale dialog, its refusals and the labels of the sheet. Several
 * constants are fragments that massstab.cpp joins with numbers, unit names and symbols, so their
 * leading and trailing blanks are part of the result.
 */
#pragma once

#include <string_view>

// The texts of the scale calculation and of its dialog.
namespace massstab_texte {

inline constexpr std::string_view DialogTitel = "Maßstab";
inline constexpr std::string_view Frage = "Welcher Maßstab gilt für Karte, Plan oder Modell?";
// "&" marks the letter that works as the access key; the three input labels use M, K and N, so
// none clashes.
inline constexpr std::string_view WahlLabel = "&Maßstab";
inline constexpr std::string_view PlanLabel = "Einheit auf der &Karte";
inline constexpr std::string_view NaturLabel = "Einheit in der &Natur";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Abbrechen = "Abbrechen";
inline constexpr std::string_view Aendern = "&Maßstab ändern";
inline constexpr std::string_view AendernHinweis = "Ändert den Maßstab und die Einheiten";

inline constexpr std::string_view Massstab = "Maßstab ";
// Written on output only; lies accepts the colon with or without blanks and so can read this form
// back.
inline constexpr std::string_view Trenner = " : ";
inline constexpr std::string_view Fenstertitel = " - Maßstabsberechnung";
inline constexpr std::string_view AufDerKarte = " auf der Karte";
inline constexpr std::string_view InDerNatur = " in der Natur";
inline constexpr std::string_view ArtKarte = "Länge auf der Karte in ";
inline constexpr std::string_view ArtNatur = "Länge in der Natur in ";
// The general form for the data sheet; the two input fields show ArtKarte and ArtNatur instead.
inline constexpr std::string_view Art = "Länge in ";
// Above both lists.
inline constexpr std::string_view Listen = "Längen auf der Karte und in der Natur";
inline constexpr std::string_view KopfKarte = "Karte: ";
inline constexpr std::string_view KopfNatur = "Natur: ";

// Why a typed scale is refused.
inline constexpr std::string_view KeinMassstab =
    "Bitte geben Sie einen Maßstab wie \"1 : 25.000\", \"1:25000\", \"25000\" oder \"10:1\" ein.";
// The limits repeat KleinsteZahl and GroessteZahl in words and must change with them.
inline constexpr std::string_view Bereich =
    "Die Maßzahl des Maßstabs muss zwischen 1 und 100.000.000 liegen.";

} // namespace massstab_texte
