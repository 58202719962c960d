/*
 * Holds the German wording of the wind chill sheet as constants: captions, hints, list names,
 * range messages, print headings and the legend of the risk bands. The views point to string
 * literals, so they stay valid for the whole run and nobody has to free them. Several texts repeat
 * numbers that the calculation defines elsewhere, and those have to be changed together.
 */
#pragma once

#include <string_view>

// The wind chill sheet's texts. "\n\r" is the line feed and carriage return pair that the
// labels show as one line break.
namespace windchill_texte {

inline constexpr std::string_view Titel = "Gefühlte Temperatur (Windchill-Faktor)";

inline constexpr std::string_view FeldTemperatur = "Lufttemperatur in °C";
inline constexpr std::string_view FeldWind = "Wind in";
inline constexpr std::string_view FeldGefuehlt = "Gefühlte Temperatur in °C";
inline constexpr std::string_view WindEinheit = "Einheit der Windgeschwindigkeit";

inline constexpr std::string_view KopfTemperatur = "Luft °C";
inline constexpr std::string_view KopfWind = "Wind km/h";
inline constexpr std::string_view KopfGefuehlt = "Gefühlt °C";

// The ampersand is the usual mark for an access key in captions, here the T.
inline constexpr std::string_view Tabelle = "Windchill-&Tabelle erstellen";
inline constexpr std::string_view TabelleHinweis =
    "Füllt die Listen mit der veröffentlichten Windchill-Tabelle";

// The single decimal named here is windchill::Nachkomma.
inline constexpr std::string_view Grundtext =
    "Windchill nach der Formel von 2001, Wind in 10 m Höhe."
    "\n\r"
    "Die Werte sind auf 1 Nachkommastelle gerundet.";

// What screen readers read for the lists.
inline constexpr std::string_view ListeTemperatur = "Lufttemperaturen in Grad Celsius";
inline constexpr std::string_view ListeWind = "Windgeschwindigkeiten in Kilometer pro Stunde";
inline constexpr std::string_view ListeGefuehlt = "Gefühlte Temperaturen in Grad Celsius";
inline constexpr std::string_view WindIn = "Windgeschwindigkeit in ";
inline constexpr std::string_view Fortschritt = "Fortschritt der Windchill-Tabelle";

// The range of the formula.
inline constexpr std::string_view ZuWarm =
    "Die Windchill-Formel gilt nur für Lufttemperaturen bis 10 °C.";
// windchill::meldung puts the smallest wind, with 1 decimal, between this text and the next; the
// space at the end here and the one at the start there keep the number apart from the words.
inline constexpr std::string_view ZuWenigWindVor =
    "Die Windchill-Formel gilt nur für Windgeschwindigkeiten ab ";
inline constexpr std::string_view ZuWenigWindNach = " km/h.";

// Names, symbols and headings in copied tables, file names and printed pages.
inline constexpr std::string_view NameTemperatur = "Lufttemperatur in Grad Celsius";
inline constexpr std::string_view NameWind = "Windgeschwindigkeit in Kilometer pro Stunde";
inline constexpr std::string_view NameGefuehlt = "gefühlte Temperatur in Grad Celsius";
inline constexpr std::string_view ZeichenTemperatur = "°C";
inline constexpr std::string_view ZeichenWind = "km/h";
// The added word tells this column from the air temperature, which is in °C too, in the heading of
// a copied table.
inline constexpr std::string_view ZeichenGefuehlt = "°C gefühlt";
inline constexpr std::string_view Dateiname = "Windchill";
inline constexpr std::string_view Druckart = "Gefühlte Temperatur (Windchill)";
inline constexpr std::string_view Druckzeile = "Lufttemperatur °C - Wind km/h - gefühlt °C";
inline constexpr std::string_view Rasterart = "Windchill-Tabelle";
inline constexpr std::string_view Rasterzeile = "gefühlte Temperatur in °C, Wind in 10 m Höhe";
inline constexpr std::string_view RasterQuelle = "Windchill-Tabelle als Raster";
inline constexpr std::string_view NachTemperatur = "... nach Lufttemperatur";
inline constexpr std::string_view NachWind = "... nach Windgeschwindigkeit";
// 192 is 12 temperatures times 16 winds, the value of windchill::TabellenSaetze; the text does not
// follow if the chart's size changes.
inline constexpr std::string_view RasterInfo =
    "Die Windchill-Tabelle (192 Werte) wird als Raster mit den Stufen der "
    "Erfrierungsgefahr auf 1 Seite gedruckt.";
// The doubled backslash is a single character in the text.
inline constexpr std::string_view RasterEcke = "°C \\ km/h";

// The frostbite risk bands of the printed chart, from the mildest.
inline constexpr std::string_view Legende = "Erfrierungsgefahr bei längerem Aufenthalt im Freien:";
// The limits in these four lines repeat those in windchill::gefahr. They leave no gap between -39
// and -40 because the bands are chosen from whole degrees.
inline constexpr std::string_view GefahrHoch =
    "-28 bis -39: hoch, Erfrierungen in 10 bis 30 Minuten";
inline constexpr std::string_view GefahrSehrHoch =
    "-40 bis -47: sehr hoch, Erfrierungen in 5 bis 10 Minuten";
inline constexpr std::string_view GefahrSchwer =
    "-48 bis -54: schwer, Erfrierungen in 2 bis 5 Minuten";
inline constexpr std::string_view GefahrExtrem =
    "-55 und kälter: extrem, Erfrierungen in weniger als 2 Minuten";

} // namespace windchill_texte
