/*
 * Holds the main window's German wording as compile-time constants, which TForm1 converts with
 * texte::q where it hands them to Qt. The views hold encoded bytes, so the size of a text with
 * umlauts is not its number of letters.
 */
#pragma once

#include <array>
#include <string_view>

// The main window's texts.
namespace form1_texte {

inline constexpr std::string_view Titel = "Wandlexen                  - Umrechnen leicht gemacht -";
inline constexpr std::string_view Ueberschrift = "Daten - Wandlex";
inline constexpr std::string_view Zweck =
    "Das Programm dient zur schnellen Wandlex von Daten und Werten in andere Einheiten.";
// The letter after "&" is the access key. The captions here and in Arten share one window and use
// ten different letters (A, B, I, H, U, W, L, G, T, S); a new caption should keep them distinct.
inline constexpr std::string_view Auswahl = "&Auswahl";
inline constexpr std::string_view Beenden = "&Beenden";
inline constexpr std::string_view Info = "&Info";
inline constexpr std::string_view InfoHinweis = "Infos zum Programm";
inline constexpr std::string_view Hinweis = "&Hinweis";
inline constexpr std::string_view Umrechnen = "&Umrechnen";
// The caption of Auswahl_2 for each kind of Auswahl_1, in its order.
inline constexpr std::array<std::string_view, 5> Arten = {
    "&Währungen", "&Längen", "&Geschwindigkeiten", "&Temperaturen", "&Sonstige"};

inline constexpr std::string_view Beenden_Frage =
    "Das Porgramm wird beendet.\rIst das beabsichtigt ?";

// Ends without a line break, since VersionZeile brings its own two before the version number is
// appended.
inline constexpr std::string_view Programminfo =
    "Das Programm dient zum einfachen Umrechnen von Werten.\r"
    "Es können Geldbeträge, Längen, Geschwindigkeiten usw. umgewandelt und ausgedruckt werden."
    "\r\r"
    "Wandlex wird von seinen Entwicklern gepflegt.\r"
    "Fragen und Hinweise nimmt das Wandlex-Team gern entgegen.";
// Follows the program info, with the version.
inline constexpr std::string_view VersionZeile = "\r\rVersion ";

inline constexpr std::string_view HinweisTitel = "Hinweis zur Weitergabe";
// The compiler joins the pieces with nothing between them, so each piece but the last ends in a
// space or in "\r".
inline constexpr std::string_view HinweisText =
    "Wandlex ist freie Software unter der MIT-Lizenz: Sie dürfen das Programm frei und "
    "kostenlos benutzen, weitergeben und verändern, auch verändert weitergeben, solange der "
    "Urheberrechtsvermerk und der Lizenztext beiliegen.\r\r"
    "Die Ergebnisse werden sorgfältig berechnet, doch für ihre Richtigkeit und für Schäden, die "
    "aus der Benutzung entstehen, wird keine Haftung übernommen.";

} // namespace form1_texte
