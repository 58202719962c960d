#pragma once

#include "core/common/datum.h"

#include <string>
#include <string_view>

// What the bank's rates dialog says about where its rates come from, and why a download
// failed.
namespace ezbstand {

// Older than this many days, the rates are flagged with their age.
constexpr int FrischeTage = 4;

enum class Quelle { Geladen, Gespeichert };

// "EZB-Referenzkurse vom 18.12.2026 – 7 Tage alt, eben geladen".
std::string stand(const Datum& tag, const Datum& heute, Quelle quelle);

enum class Fehler {
    KeineVerbindung,
    NameUnbekannt,
    Zertifikat,
    Zeitlimit,
    HttpStatus,
    Format,
    ZuGross,
    Umleitung,
    NurHttps,
    Zertifikatsdatei,
    Abgebrochen,
    Netz,
};

// "Laden fehlgeschlagen: <why> (<detail>) – <address>".
std::string fehler(Fehler art, std::string_view detail, std::string_view adresse);

// The line under a failure: the kept rates that stay listed, or that there are none.
std::string gespeichert(const Datum* tag, const Datum& heute);

// "Wird geladen: <address> …".
std::string laedt(std::string_view adresse);

// The rates arrived but could not be kept.
std::string nichtGespeichert(std::string_view meldung);

} // namespace ezbstand
