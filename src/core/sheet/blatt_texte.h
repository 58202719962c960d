#pragma once

#include <string_view>

// The texts of the two-unit sheet.
namespace blatt_texte {

inline constexpr std::string_view Berechnen = "&Berechnen";
inline constexpr std::string_view BerechnenHinweis =
    "Berechnet die Werte und fügt sie in die Liste ein";
inline constexpr std::string_view KursAendern = "&Kurs ändern";
inline constexpr std::string_view KursAendernHinweis = "Ändert den Umrechenkurs";
inline constexpr std::string_view Drucken = "&Drucken";
inline constexpr std::string_view DruckenHinweis = "Daten ausdrucken";
inline constexpr std::string_view Loeschen = "Daten &löschen";
inline constexpr std::string_view LoeschenHinweis =
    "Löscht einen bzw. alle Datensätze aus der Liste";
inline constexpr std::string_view Normliste = "&Normliste erstellen";
inline constexpr std::string_view NormlisteEndung = "-&Normliste erstellen";
inline constexpr std::string_view NormlisteHinweis = "Erstellt eine Normliste";
inline constexpr std::string_view Schliessen = "&Schließen";
inline constexpr std::string_view SchliessenHinweis = "zurück zum Hauptmenue";

inline constexpr std::string_view LoeschGruppe = " Was soll gelöscht werden ? ";
inline constexpr std::string_view NurAktueller = "Nur der aktuelle Datensatz";
inline constexpr std::string_view Alle = "Alle Datensätze";
inline constexpr std::string_view Abbrechen = "Löschen abbrechen";
inline constexpr std::string_view NurAktuellerHinweis = "Aktuellen Datensatz löschen";
inline constexpr std::string_view AlleHinweis = "Alle Datensätze löschen";
inline constexpr std::string_view AbbrechenHinweis = "Abbrechen";
inline constexpr std::string_view Ok = "OK";

inline constexpr std::string_view RundungVor = "Durch das Anzeigen von maximal ";
inline constexpr std::string_view RundungNach =
    " Nachkommastellen kann es zu Rundungsfehlern in der Anzeige kommen.";

inline constexpr std::string_view ZuLangVor =
    "Die Zahlen können nicht in die unteren Listen eingefügt werden, da eine Zahl mehr als ";
inline constexpr std::string_view ZuLangNach = " Stellen hat.";

inline constexpr std::string_view KeineZahl = "Die eingegebene Zeichenkette stellt keine Zahl dar.";
inline constexpr std::string_view NachkommaVor = "Die Zahl darf maximal nur ";
inline constexpr std::string_view NachkommaNach = " Nachkommastellen haben.";
inline constexpr std::string_view VorkommaVor = "Bitte geben Sie maximal nur ";
inline constexpr std::string_view VorkommaNach = " Vorkommastellen ein.";
inline constexpr std::string_view Negativ = "Es dürfen nur positive Zahlen eingegeben werden.";

} // namespace blatt_texte
