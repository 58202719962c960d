#pragma once

#include <string_view>

// The temperature sheet's texts. "\n\r" is the line feed and carriage return pair that
// the labels show as one line break.
namespace temperatur_texte {

inline constexpr std::string_view Titel = "Temperatur-Wandlex";

inline constexpr std::string_view FeldKelvin = "Temperatur in Kelvin";
inline constexpr std::string_view FeldCelsius = "Temperatur in Celsius";
inline constexpr std::string_view FeldFahrenheit = "Temperatur in Fahrenheit";

inline constexpr std::string_view KopfKelvin = "°K   Kelvin";
inline constexpr std::string_view KopfCelsius = "°C   Clesius";
inline constexpr std::string_view KopfFahrenheit = "°F   Fahrenheit";

inline constexpr std::string_view Berechnen = "&Berechnen";
inline constexpr std::string_view BerechnenHinweis =
    "Berechnet die Werte und fügt sie in die Liste ein";
inline constexpr std::string_view Drucken = "&Drucken";
inline constexpr std::string_view DruckenHinweis = "Daten ausdrucken";
inline constexpr std::string_view Loeschen = "Daten &löschen";
inline constexpr std::string_view LoeschenHinweis =
    "Löscht einen bzw. alle Datensätze aus der Liste";
inline constexpr std::string_view Schliessen = "&Schließen";
inline constexpr std::string_view SchliessenHinweis = "zurück zum Hauptmenue";
inline constexpr std::string_view Normliste = "&Normliste erstellen";
inline constexpr std::string_view NormlisteHinweis = "Erstellt eine Normliste";

inline constexpr std::string_view NormlisteKelvin = "Kelvin-&Normliste erstellen";
inline constexpr std::string_view NormlisteCelsius = "Celsius-&Normliste erstellen";
inline constexpr std::string_view NormlisteFahrenheit = "Fahrenheit-&Normliste erstellen";

inline constexpr std::string_view LoeschFrage = " Was soll gelöscht werden ? ";
inline constexpr std::string_view NurAktueller = "Nur der aktuelle Datensatz";
inline constexpr std::string_view Alle = "Alle Datensätze";
inline constexpr std::string_view LoeschenAbbrechen = "Löschen abbrechen";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view HinweisNurAktueller = "Aktuellen Datensatz löschen";
inline constexpr std::string_view HinweisAlle = "Alle Datensätze löschen";
inline constexpr std::string_view HinweisAbbrechen = "Abbrechen";

inline constexpr std::string_view Rundungshinweis =
    "\n\rDie Fahrenheit-Angabe ist auf 2 Nachkommastellen gerundet.";

inline constexpr std::string_view KeineZahl = "Die eingegebene Zeichenkette stellt keine "
                                              "Zahl dar.";
inline constexpr std::string_view VorkommaAnfang = "Bitte geben Sie maximal nur ";
inline constexpr std::string_view VorkommaEnde = " Vorkommastellen ein.";
inline constexpr std::string_view NachkommaAnfang = "Die Zahl darf maximal nur ";
inline constexpr std::string_view NachkommaEnde = " Nachkommastellen haben.";
inline constexpr std::string_view NurPositiv = "Es dürfen nur positive Zahlen eingegeben "
                                               "werden.";
inline constexpr std::string_view UnterNullpunkt = "Es existiert keine Temperaturen unter"
                                                   "\n\r"
                                                   "dem absoluten Nullpunkt ! "
                                                   "\n\r"
                                                   "Und der liegt bei"
                                                   "\n\r"
                                                   "0°K = -273.15°C";
inline constexpr std::string_view BreiteAnfang =
    "Die Zahlen können nicht in die unteren Listen eingefügt werden, da eine Zahl mehr als ";
inline constexpr std::string_view BreiteEnde = " Stellen hat.";

// Names and symbols of the scales, by Kelvin, Celsius, Fahrenheit: in printed headings,
// copied tables and file names.
inline constexpr std::string_view NameKelvin = "Kelvin";
inline constexpr std::string_view NameCelsius = "Celsius";
inline constexpr std::string_view NameFahrenheit = "Fahrenheit";
inline constexpr std::string_view ZeichenKelvin = "°K";
inline constexpr std::string_view ZeichenCelsius = "°C";
inline constexpr std::string_view ZeichenFahrenheit = "°F";
inline constexpr std::string_view Skalentrenner = " <-> ";
inline constexpr std::string_view Temperaturen = "Temperaturen";
inline constexpr std::string_view NormlisteVon = "-Normliste";

} // namespace temperatur_texte
