#pragma once

#include <string_view>

// The texts that the two-unit sheet and the temperature sheet share.
namespace blaetter_texte {

inline constexpr std::string_view Berechnen = "&Berechnen";
inline constexpr std::string_view BerechnenHinweis =
    "Berechnet die Werte und fügt sie in die Liste ein";
inline constexpr std::string_view Drucken = "&Drucken";
inline constexpr std::string_view DruckenHinweis = "Daten ausdrucken";
inline constexpr std::string_view Loeschen = "Daten &löschen";
inline constexpr std::string_view LoeschenHinweis =
    "Löscht einen bzw. alle Datensätze aus der Liste";
inline constexpr std::string_view Normliste = "&Normliste erstellen";
inline constexpr std::string_view NormlisteHinweis = "Erstellt eine Normliste";
inline constexpr std::string_view Schliessen = "&Schließen";
inline constexpr std::string_view SchliessenHinweis = "zurück zum Hauptmenue";

// The panel that asks what to delete.
inline constexpr std::string_view LoeschFrage = " Was soll gelöscht werden ? ";
inline constexpr std::string_view NurAktueller = "Nur der aktuelle Datensatz";
inline constexpr std::string_view Alle = "Alle Datensätze";
inline constexpr std::string_view LoeschenAbbrechen = "Löschen abbrechen";
inline constexpr std::string_view NurAktuellerHinweis = "Aktuellen Datensatz löschen";
inline constexpr std::string_view AlleHinweis = "Alle Datensätze löschen";
inline constexpr std::string_view AbbrechenHinweis = "Abbrechen";
inline constexpr std::string_view Ok = "OK";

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
