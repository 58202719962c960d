#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <string>
#include <string_view>

// The rate dialog's working copy of the data sheet.
struct TEntwurf {
    long double Kurs = 0.0L;
    std::int32_t Nachkomma = 0;
    Kurztext<20> Name1;
    Kurztext<10> Kurz1;
    Kurztext<20> Name2;
    Kurztext<10> Kurz2;
    // Where the rate came from ("EZB-Referenzkurs vom …"), while it is the rate taken.
    std::string Herkunft{};
    long double HerkunftKurs = 0.0L;
};

namespace entwurf {

constexpr long double GroessterKurs = 1000000.0L;
constexpr std::int32_t MaxNachkomma = 7;
constexpr int KursLaenge = 11;
constexpr int NachkommaLaenge = 1;

// The texts of the dialog's six fields, rate field first.
struct Felder {
    std::string kurs, nachkomma, name1, kurz1, name2, kurz2;
};

// 0 for none; `feld` is the number 1..6 of the field that has to be corrected.
struct Pruefung {
    int Fehlercode = 0;
    int Fehlerfeld = 0;
};

// Reads the fields into `entwurf` and checks them; the last failing check decides. With
// `nurKurs` the names are neither read nor checked. A rate other than the one taken with
// its origin drops the origin.
Pruefung PruefeEntwurf(const Felder& felder, bool nurKurs, TEntwurf& entwurf);

// The message of an error code (1..6).
std::string meldung(int fehlercode);

// The rate as the rate field shows it: the general 15-digit form, but in fixed point for
// every rate the field can hold, so that reading the field again gives the same rate.
std::string kursText(long double kurs);

} // namespace entwurf
