#pragma once

#include "core/print/druckflaeche.h"
#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"
#include "core/temperature/temperatur.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the temperature sheet prints: its lists as they are, or the norm list of one scale
// made on the fly; always the scales that the sheet's variant shows.
struct Temperaturquelle {
    std::uint8_t Typ = 41;
    bool normliste = false;
    temperatur::Skala normSkala = temperatur::Skala::Kelvin;
    std::vector<temperatur::Satz> saetze; // the rows of the lists, top to bottom
};

namespace temperaturdruck {

// Records of a scale's norm list (its steps and the first).
std::int32_t normSaetze(temperatur::Skala skala);
// Records the job prints.
std::int32_t saetze(const Temperaturquelle& quelle);

// Reads `quelle` while it is used: keep the source alive as long as the table.
Drucktabelle tabelle(const Temperaturquelle& quelle);

// The page geometry for the variant's number of columns.
void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout, std::uint8_t typ);

// On a layout measured by messeSeite above for the same variant.
bool DruckeTemperaturen(Druckflaeche& drucker, Drucklayout& layout, const Temperaturquelle& quelle,
                        const std::function<void(std::int32_t)>& fortschritt = {});

} // namespace temperaturdruck
