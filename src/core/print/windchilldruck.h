#pragma once

#include "core/print/druckflaeche.h"
#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"
#include "core/windchill/windchill.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the wind chill sheet prints: its lists as a three-column table, or the published
// chart as one page of a grid shaded by the frostbite risk bands, with a legend.
struct Windchillquelle {
    bool raster = false;
    std::vector<windchill::Satz> saetze; // the rows of the lists, top to bottom
};

namespace windchilldruck {

// Records the job prints: the rows of the lists, or the chart's cells.
std::int32_t saetze(const Windchillquelle& quelle);

// "Wandlex 'Windchill-Tabelle'" for the grid, else the table's title.
std::string dokumenttitel(const Windchillquelle& quelle);

// The lists as a table of three columns; reads `quelle` while it is used.
Drucktabelle tabelle(const Windchillquelle& quelle);

// The page geometry of the table of three columns; the grid takes the same orientation and
// table font and is always one page.
void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout);

// Where the grid stands: a head column and a head row, then 16 wind columns and 12 rows.
struct Raster {
    int schrift = 0; // points; smaller than the table font where the page is too narrow
    int links = 0;
    int oben = 0;
    int kopfBreite = 0;
    int zellBreite = 0;
    int zeilenHoehe = 0;
    int breite() const { return kopfBreite + windchill::TabellenSpalten * zellBreite; }
    int hoehe() const { return (windchill::TabellenZeilen + 1) * zeilenHoehe; }
};
// Leaves the grid's font on the canvas.
Raster messeRaster(Druckflaeche& drucker, const Drucklayout& layout);

// On a layout measured by messeSeite above. `fortschritt` hears each record's number.
bool DruckeWindchill(Druckflaeche& drucker, Drucklayout& layout, const Windchillquelle& quelle,
                     const std::function<void(std::int32_t)>& fortschritt = {});

} // namespace windchilldruck
