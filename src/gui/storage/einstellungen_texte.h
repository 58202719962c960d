/*
 * Holds the parts from which einstellungen::schreibe builds its failure text: NichtGespeichert
 * opens it, followed by KeinOrt, by OrdnerFehlt with Grund, or by the file writer's own message.
 */
#pragma once

#include <string_view>

// The texts about the settings file.
namespace einstellungen_texte {

inline constexpr std::string_view NichtGespeichert =
    "Die Einstellungen (zuletzt benutzte Ordner, gewählter Drucker, letzte Tabellen) "
    "konnten nicht gespeichert werden; Wandlex arbeitet ohne sie weiter.";
inline constexpr std::string_view OrdnerFehlt = "Der Ordner „%1“ konnte nicht angelegt werden.";
inline constexpr std::string_view KeinOrt =
    "Es gibt keinen Ordner für die Einstellungen: weder HOME noch XDG_CONFIG_HOME nennt einen.";
inline constexpr std::string_view Grund = "Grund: ";

} // namespace einstellungen_texte
