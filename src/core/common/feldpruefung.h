#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The check of a value typed into a field of a sheet, and its messages.
namespace feldpruefung {

// When several apply, the later check decides: negative, no number, decimals, integer places.
enum class Fehler : int {
    Keiner = 0,
    KeineZahl = 1,
    ZuVieleNachkommastellen = 2,
    ZuVieleVorkommastellen = 3,
    Negativ = 4,
};

struct Regeln {
    std::int32_t nachkomma = 0; // decimals allowed
    int vorkomma = 0;           // integer places allowed
    bool negativErlaubt = false;
};

struct Ergebnis {
    long double wert = 0.0L; // also for a refused text: what the parser gave
    Fehler fehler = Fehler::Keiner;
};

// Reads the text of a field: its first 128 characters, leading blanks skipped.
Ergebnis pruefe(std::string_view feldtext, const Regeln& regeln);

// The message of a refused value; empty for an accepted one.
std::string meldung(Fehler fehler, const Regeln& regeln);

// The message of a computed value wider than the lists' `stellen` characters.
std::string zuBreit(int stellen);

} // namespace feldpruefung
