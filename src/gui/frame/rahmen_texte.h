#pragma once

#include <string_view>

// The captions and hints that every sheet shares.
namespace rahmen_texte {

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

// After the unit of the norm list on the norm list button.
inline constexpr std::string_view NormlisteEndung = "-&Normliste erstellen";

} // namespace rahmen_texte
