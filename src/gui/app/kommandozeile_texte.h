/*
 * Keeps the German wording of the command line's answers as compile-time constants, apart from the
 * code that picks them. %1 and %2 mark the places for values. Each text brings its own line break,
 * so several can be written one after the other without adding one.
 */
#pragma once

#include <string_view>

// The texts of the command line: usage, version and errors.
namespace kommandozeile_texte {

// The last line depends on the platform, and each branch closes the statement itself; a line for a
// new option belongs above the #ifdef so that both builds show it.
inline constexpr std::string_view Hilfe =
    "Aufruf: wandlex [Option]\n"
    "\n"
    "Rechnet Währungen, Längen, Geschwindigkeiten, Temperaturen, Leistung und Volumen\n"
    "in andere Einheiten um, hält die Ergebnisse in sortierten Listen und druckt sie.\n"
    "Ohne Option öffnet wandlex sein Hauptfenster.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe und endet\n"
    "  -v, --version  zeigt Namen und Version und endet\n"
    "\n"
#ifdef _WIN32
    // Windows has no manual pages; every window has its help page.
    "Mehr dazu in der Hilfe: F1 in jedem Fenster von Wandlex\n";
#else
    "Mehr dazu in der Handbuchseite: man wandlex\n";
#endif

// "wandlex 1.0.0"
inline constexpr std::string_view Version = "wandlex %1\n";

inline constexpr std::string_view UnbekannteOption = "wandlex: unbekannte Option „%1“\n";
inline constexpr std::string_view UeberzaehligesArgument =
    "wandlex: unerwartetes Argument „%1“ (wandlex nimmt keine Dateien oder Werte an)\n";
inline constexpr std::string_view OhneWert = "wandlex: die Option „%1“ nimmt keinen Wert an\n";
inline constexpr std::string_view Fehlerhaft = "wandlex: fehlerhafter Aufruf\n";
// The two literals join into one, so this prints as a single line.
inline constexpr std::string_view Hinweis = "Aufruf: wandlex [--help] [--version]; "
                                            "mehr mit „wandlex --help“\n";

inline constexpr std::string_view Schreibfehler = "wandlex: Schreibfehler: %1\n";

inline constexpr std::string_view KeinDisplay =
    "wandlex: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)\n";
// %1 takes the name of a variable and %2 its value: DISPLAY and :5 give "(DISPLAY=„:5“ nennt
// keine, die antwortet)".
inline constexpr std::string_view DisplayOhneServer =
    "wandlex: keine grafische Anzeige gefunden (%1=„%2“ nennt keine, die antwortet)\n";
inline constexpr std::string_view PlattformFehlt =
    "wandlex: keine grafische Anzeige gefunden (die Qt-Plattform „%1“ ließ sich nicht starten)\n";

inline constexpr std::string_view HeimRelativ =
    "wandlex: HOME ist kein absoluter Pfad: „%1“; bitte einen vollständigen Pfad setzen\n";

inline constexpr std::string_view Symbol = "Fenstersymbol: %1 von %2 Bildpunkten sichtbar\n";

} // namespace kommandozeile_texte
