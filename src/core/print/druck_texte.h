/*
 * Supplies the German wording as constants, many of them pieces of a sentence with gaps for
 * numbers or names. A blank at the start or end of a piece belongs to the sentence, so trimming
 * one would run words together. "%1" marks a place to be filled in, and "\r" breaks the line.
 */
#pragma once

// The texts of the print options and of the printed pages.
namespace druck_texte {

// Page information.
inline constexpr const char* ProSeite1 = "Pro Seite können ";
// Blanks on both sides leave room for a number on either side of this piece, as in "Pro Seite
// können 2 Spalten mit je 50 Zeilen angezeigt werden."
inline constexpr const char* ProSeite2 = " Spalten mit je ";
inline constexpr const char* ProSeite3 = " Zeilen angezeigt werden.";
inline constexpr const char* JedeSeite1 = "Das bedeuted, daß auf jede Seite ";
inline constexpr const char* JedeSeite2 = " Datensätze angezeigt werden können";
// One record needs its own sentence, because noun and verb both change. Other counts go between
// Saetze1 and Saetze2, as in "Die 12 Datensätze der Liste werden auf 3 Seiten verteilt."
inline constexpr const char* EinSatz = "Der 1 Datensatz der Liste wird";
inline constexpr const char* Saetze1 = "Die ";
inline constexpr const char* Saetze2 = " Datensätze der Liste werden";
inline constexpr const char* Auf = " auf ";
// The singular counterpart of Seiten; both follow a page count.
inline constexpr const char* EineSeite = " Seite verteilt.";
inline constexpr const char* Seiten = " Seiten verteilt.";
inline constexpr const char* Pfeil = " => ";
inline constexpr const char* Datensaetze = " Datensätze";

// The captions of the options that the two-unit sheet's job gives.
inline constexpr const char* Normliste = "Normliste";
// Blattauftrag::angebot appends a unit's name directly, so the closing blank is needed.
inline constexpr const char* Nach = "... nach ";

// The question when a norm list's numbers are too long for the field.
inline constexpr const char* Kuerzung1 = "Auf Grund der momentanen Einstellungen (";
// The bracket opened here is closed in Kuerzung2, with the number of decimals between them.
inline constexpr const char* Kuerzung2 = " Nachkommastellen) können nur ";
inline constexpr const char* Kuerzung3 = " ausgegeben werden.";
inline constexpr const char* Kuerzung4 = "Die anderen Zahlen sind";
// No blank at the end, because Kuerzung5 begins with one; the character limit goes between
// Kuerzung5 and Kuerzung6.
inline constexpr const char* Kuerzung5 = " für die Ausgabe (max. ";
inline constexpr const char* Kuerzung6 = " Zeichen) zu lang.";
inline constexpr const char* Kuerzung7 = "Drücken Sie auf 'Ok',";
// The sentence has a gap between this piece and Kuerzung8 for what is to be printed.
inline constexpr const char* Kuerzung8 = " auszudrucken.";
inline constexpr const char* Kuerzung9 = "Oder beenden Sie den ";
inline constexpr const char* Kuerzung10 = "Ausdruck mit 'Abbruch'.";

// When nothing can be printed.
inline constexpr const char* KeinPlatz =
    "Bei dieser Schrifthöhe passt kein Datensatz auf eine Seite.\r"
    "Bitte wählen Sie eine kleinere Schrifthöhe.";
// Takes the number of decimals before NichtsPasst2 and the character limit before NichtsPasst3.
inline constexpr const char* NichtsPasst1 = "Auf Grund der momentanen Einstellungen (";
inline constexpr const char* NichtsPasst2 =
    " Nachkommastellen) kann kein Datensatz ausgegeben werden.\r"
    "Alle Zahlen der Normliste sind für die Ausgabe (max. ";
inline constexpr const char* NichtsPasst3 = " Zeichen) zu lang.";
inline constexpr const char* NichtGestartet = "Der Ausdruck konnte nicht begonnen werden.";
// The pages of a job for a queue could not be written; %1 is the folder.
inline constexpr const char* SeitenNichtGeschrieben =
    "Der Ausdruck wurde nicht gedruckt: seine Seiten ließen sich nicht im Ordner „%1“ ablegen.";
// In lower case and without a full stop, so it reads as a reason after other words and not as a
// sentence of its own.
inline constexpr const char* SeitenUnvollstaendig =
    "die Datei der Seiten blieb unvollständig (ist der Datenträger voll?)";
// The closing "\r" puts whatever is appended on a line of its own.
inline constexpr const char* PdfGespeichert =
    "Es ist kein Drucker eingerichtet.\rDer Ausdruck wurde als PDF-Datei gespeichert:\r";
inline constexpr const char* PdfErstellt = "Der Ausdruck wurde als PDF-Datei gespeichert:\r";
// What the print server said of a job; %1 is the queue.
inline constexpr const char* Angehalten =
    "Der Ausdruck wartet in der Warteschlange „%1“, die angehalten ist.";
inline constexpr const char* NichtGedruckt =
    "Der Ausdruck wurde nicht gedruckt: die Warteschlange „%1“ hat ihn nicht angenommen.";
inline constexpr const char* KeineAntwort =
    "Der Druckserver der Warteschlange „%1“ antwortet nicht; es wurde nichts gedruckt.";
// Unlike KeineAntwort, this leaves open whether the job was accepted. KeineAntwort fits only where
// it is certain that nothing was printed.
inline constexpr const char* OhneBescheid =
    "Der Druckserver der Warteschlange „%1“ antwortet nicht; ob er den Ausdruck angenommen "
    "hat, ist unbekannt.";
inline constexpr const char* Grund = "Grund: ";
inline constexpr const char* PdfTitel = "Als PDF speichern";
inline constexpr const char* PdfFilter = "PDF-Dateien (*.pdf)";

// The printed page.
inline constexpr const char* Programmname = "Wandlex";
inline constexpr const char* Vermerk = "Gedruckt mit Wandlex";
inline constexpr const char* GedrucktAm = "Gedruckt am ";
// This and Kopfschrift are font names, not wording, so they must not be translated.
inline constexpr const char* Titelschrift = "Times New Roman";
inline constexpr const char* Kopfschrift = "Arial";
inline constexpr const char* Art = "Art: ";
// The rate is given for one of a unit, whose name fits after the closing blank.
inline constexpr const char* Kurs = "Kurs: 1 ";

} // namespace druck_texte
