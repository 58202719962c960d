#pragma once

#include <string_view>

// The texts of "Kursanpassung".
namespace form3_texte {

inline constexpr std::string_view Titel = "Kursanpassung";
inline constexpr std::string_view Fertig = "Fertig";
inline constexpr std::string_view FertigHinweis = "Werte übernehmen";
inline constexpr std::string_view Abbrechen = "Abbrechen";
inline constexpr std::string_view AbbrechenHinweis = "Schließen";
inline constexpr std::string_view Kursgruppe = " Umrechenkurs eingeben ";
inline constexpr std::string_view Nachkommafrage = "Anzahl Nachkommastellen in der Anzeige :";
inline constexpr std::string_view Info = " Info ";
inline constexpr std::string_view Fehler = " Fehler ";
inline constexpr std::string_view Namensgruppe = " Namen und Kurzzeichen der Einheiten ";
inline constexpr std::string_view Name1 = "Name der 1. Einheit :";
inline constexpr std::string_view Kurz1 = "Kurzzeichen der 1. Einheit :";
inline constexpr std::string_view Name2 = "Name der 2. Einheit :";
inline constexpr std::string_view Kurz2 = "Kurzzeichen der 2. Einheit :";

inline constexpr std::string_view Infotext =
    "'Anzahl Nachkommastellen' gibt an, auf wieviele Nachkommastellen die Anzeige gerundet "
    "werden soll.  Die Berechnung wird aber mit dem obigen Kurs durchgeführt.";

// Names that screen readers read.
inline constexpr std::string_view KursName = "Umrechenkurs";
// "Umrechenkurs in Deutsche Mark je US-Dollar": how many of the second unit one of the first
// is worth.
inline constexpr std::string_view KursIn = " in ";
inline constexpr std::string_view KursJe = " je ";

} // namespace form3_texte
