#pragma once

#include "core/common/text.h"
#include "core/common/zahltext.h"
#include "core/sitzung/satzliste.h"
#include "core/sitzung/verlauf.h"

#include <cstdint>
#include <string>

// The current data sheet: 1 unit 1 = Kurs unit 2; Kurs 0 means no rate yet.
struct TDatenblatt {
    long double Kurs = 0.0L;
    std::string Art;
    Kurztext<20> Name1;
    Kurztext<10> Kurz1;
    Kurztext<20> Name2;
    Kurztext<10> Kurz2;
    // The origin of a rate taken from the bank's file; empty for a rate typed by hand.
    std::string KursStand{};
};

// The scale of the scale calculation: 1 : Zahl, or Zahl : 1 for an enlargement, from a
// length on the plan in one unit to a length in nature in another. Zahl 0 means no scale yet.
enum class Laengeneinheit { Millimeter = 0, Zentimeter = 1, Meter = 2, Kilometer = 3 };
struct TMassstab {
    std::int64_t Zahl = 0;
    bool Vergroesserung = false;
    Laengeneinheit Plan = Laengeneinheit::Zentimeter;
    Laengeneinheit Natur = Laengeneinheit::Meter;
    friend bool operator==(const TMassstab&, const TMassstab&) = default;
};

// Where the two-unit sheet takes its input from: the field or the list of a unit.
namespace fokus2 {
constexpr std::int32_t FeldEinheit1 = 1;
constexpr std::int32_t FeldEinheit2 = 2;
constexpr std::int32_t ListeEinheit1 = 3;
constexpr std::int32_t ListeEinheit2 = 4;
constexpr bool istEinheit1(std::int32_t f) {
    return f == FeldEinheit1 || f == ListeEinheit1;
}
constexpr bool istEinheit2(std::int32_t f) {
    return f == FeldEinheit2 || f == ListeEinheit2;
}
} // namespace fokus2

// What the windows share: the chosen conversion, the data sheet loaded for it and the records
// of the two sheets. One instance lives as long as the application; tests make their own.
struct Sitzung {
    std::uint8_t Typ = 0;
    TDatenblatt Datenblatt;
    std::int32_t Nachkomma = 0;
    std::int32_t Fokus2 = 0;
    bool KursAenderbar = false;
    TMassstab Massstab;
    // Unit 1 and unit 2 of the two-unit sheet.
    Satzliste Blattsaetze{2, Satzliste::Gleichstand::ZweiteSpalte};
    // Kelvin, Celsius and Fahrenheit of the temperature sheet, whichever of them it shows.
    Satzliste Temperatursaetze{3, Satzliste::Gleichstand::Ankunft};
    // Air temperature, wind in km/h and felt temperature of the wind chill sheet, by air
    // temperature and then wind.
    Satzliste Windchillsaetze{
        3, Satzliste::Gleichstand::ZweiteSpalte,
        [](const std::string& a, const std::string& b) { return VergleicheNachWert(a, b); }};
    // The lists hold a table that the user made (and what was added to it since).
    bool BlattTabelle = false;
    bool TemperaturTabelle = false;
    // What the lists of each variant held before their changes, for undo; it outlives the
    // sheet's window, so that a variant opened again can bring back what it had.
    Verlaeufe Listenverlauf;
};
