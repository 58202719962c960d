/*
 * Holds the German wording of the print options window as constants, so the code that builds the
 * window, asks the print server or draws the paper picture carries no wording of its own. The
 * literals are plain char pointers that callers turn into Qt strings with texte::q(). Where a text
 * contains %1, the caller must put in the printer, queue or path before showing it.
 */
#pragma once

#include "core/print/druck_texte.h"

// The captions of the print options window.
namespace form4_texte {

inline constexpr const char* Titel = "Daten ausdrucken";
inline constexpr const char* Datenstamm = " Welcher Datenstamm ? ";
inline constexpr const char* AktuelleDaten = "Aktuelle Daten der Liste";
inline constexpr const char* Normliste = druck_texte::Normliste; // until the job gives its own
inline constexpr const char* Sortierung = " Sortierung ... ";
inline constexpr const char* NachEinheit1 = "... nach Einheit 1";
inline constexpr const char* NachEinheit2 = "... nach Einheit 2";
inline constexpr const char* Schrifthoehe = " Schrifthöhe ? ";
inline constexpr const char* PapierFormat = " Papier-Format ";
inline constexpr const char* Hochformat = "Hochfoamat";
inline constexpr const char* Querformat = "Querformat";
inline constexpr const char* Normlistenausdruck = " Normlistenausdruck ";
inline constexpr const char* WievieleSeiten = "Wieviele Seiten ?";
inline constexpr const char* Label2Entwurf = "10  => 5.678 Datensätze";
inline constexpr const char* SeitenInfo = " Seiten-Info ";
// In Qt an ampersand makes the next letter the Alt key: this one takes Alt+D, which is why the
// printer button below has its ampersand before the r.
inline constexpr const char* Drucken = "&Drucken";
inline constexpr const char* Abbruch = "&Abbruch";
// Not a caption: papierbild::male() draws this letter on the white sheet of the paper picture.
inline constexpr const char* Papier = "A";
// Alt keys that no other control of the window uses.
inline constexpr const char* Drucker = "D&rucker …";
inline constexpr const char* Vorschau = "&Vorschau";
inline constexpr const char* Pdf = "&PDF …";

// What "&Drucken" will use, as its tooltip.
inline constexpr const char* ZielDrucker = "Druckt auf „%1“.";
inline constexpr const char* ZielDatei = "Speichert den Ausdruck als PDF-Datei:\n%1";
inline constexpr const char* ZielOhneDrucker =
    "Es ist kein Drucker eingerichtet: speichert den Ausdruck als PDF-Datei im Ordner\n%1";

// While the print server is asked.
inline constexpr const char* FrageServer = "Der Druckserver wird nach den Druckern gefragt …";
// pruefeDruckserver() shows this for each outcome but an answer in time, so also after a cancelled
// wait.
inline constexpr const char* ServerStumm =
    "Der Druckserver antwortet nicht. Ohne ihn lassen sich die Drucker nicht abfragen; bitte "
    "versuchen Sie es später noch einmal.";
inline constexpr const char* FrageVorher = "Der Druckserver der Warteschlange „%1“ wird gefragt …";
// Text of the waiting box after a job; meldeMitServer() puts the queue's name in for %1.
inline constexpr const char* FrageNachher =
    "Der Druckserver der Warteschlange „%1“ wird nach dem Ausdruck gefragt …";
inline constexpr const char* Uebergabe = "Der Ausdruck wird an die Warteschlange „%1“ übergeben …";

// Names that screen readers read.
inline constexpr const char* SchrifthoeheName = "Schrifthöhe in Punkt";
inline constexpr const char* SeitenName = "Seiten der Normliste";
inline constexpr const char* SeiteMehr = "Eine Seite mehr";
inline constexpr const char* SeiteWeniger = "Eine Seite weniger";
inline constexpr const char* DruckFortschritt = "Fortschritt des Drucks";

} // namespace form4_texte
