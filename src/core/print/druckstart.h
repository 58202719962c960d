#pragma once

#include "core/print/drucklayout.h"

#include <cstdint>
#include <string>

// What "Drucken" does with the current choice: print, ask to print fewer norm-list records,
// or refuse.
namespace druckstart {

enum class Entscheidung {
    Drucken,     // everything fits
    Nachfragen,  // only the first n norm-list records fit: ask
    NichtsPasst, // not even record 1 fits
    KeinPlatz,   // a page holds no record
};

struct Pruefung {
    Entscheidung entscheidung = Entscheidung::Drucken;
    std::int32_t saetze = 0; // records that fit
    std::int32_t seiten = 0; // pages for them
    std::string meldung;     // the question or the refusal
};

Pruefung pruefe(const Drucklayout& layout, bool normliste, long double kurs, std::int32_t nachkomma,
                bool nachEinheit1);

} // namespace druckstart
