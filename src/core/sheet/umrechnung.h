#pragma once

#include "core/sitzung/sitzung.h"

#include <cstdint>
#include <string>
#include <string_view>

// The arithmetic and the texts of the two-unit sheet, free of any window.
namespace umrechnung {

// Width of a list line, and the longest line that the lists take.
constexpr int MaxStellen = 17;
constexpr std::size_t ZeilenKapazitaet = 20;
constexpr int NormlisteGroesse = 500;

// Decimal room r: the decimals plus their mark.
int dezimalraum(std::int32_t nachkomma);
int maxVorkommastellen(std::int32_t nachkomma);

// A value as a list line: "%*.*f" in 17 characters with the user's separator.
std::string zeile(long double wert, std::int32_t nachkomma);
bool passtInListe(std::string_view zeile);

enum Fehler : int {
    KeinFehler = 0,
    KeineZahl = 1,
    ZuVieleNachkommastellen = 2,
    ZuVieleVorkommastellen = 3,
    Negativ = 4,
};

struct Eingabe {
    int fehler = KeinFehler;
    long double wert = 0.0L;
};

// Reads a typed value; a later check overrides an earlier one (precedence 3, 2, 1, 4).
Eingabe liesEingabe(std::string_view text, std::int32_t nachkomma);
std::string fehlertext(int fehler, std::int32_t nachkomma);
std::string zuLangText();
std::string rundungsHinweis(std::int32_t nachkomma);

// The two rate lines "1 <unit 1> = <rate> <unit 2>" and "1 <unit 2> = <1 / rate> <unit 1>".
struct Kurszeilen {
    std::string hin, zurueck;
};
Kurszeilen kurszeilen(std::uint8_t typ, const TDatenblatt& blatt);

std::string einheitText(std::string_view art, std::string_view name);

long double nachEinheit2(long double wert1, long double kurs);
long double nachEinheit1(long double wert2, long double kurs);

struct Satz {
    long double wert1 = 0.0L;
    long double wert2 = 0.0L;
};
// Record n of the norm list on unit 1 or unit 2.
Satz normsatz(int n, bool basisEinheit1, long double kurs);

} // namespace umrechnung
