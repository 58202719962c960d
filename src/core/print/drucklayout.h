#pragma once

#include "core/print/druckflaeche.h"

#include <array>
#include <cstdint>
#include <string>

// Page geometry of a print job, in device units. Computed by the print options, adapted
// for the last page by the job.
struct Drucklayout {
    std::int32_t SeitenBreite = 0;
    std::int32_t SeitenHoehe = 0;
    std::int32_t ZeilenHoehe = 0;
    std::int32_t SpaltenBreite = 0;
    std::int32_t ZeilenProSpalte = 0;
    std::int32_t SpaltenProSeite = 0;
    std::int32_t SeitenAnzahl = 0;
    std::int32_t SatzAnzahl = 0;
    std::int32_t SeiteNr = 0;
    std::int32_t ZeileNr = 0;
    std::int32_t SpalteNr = 0;
    // Columns side by side in one framed group: 2 for a unit pair, 3 for three scales.
    std::int32_t SpaltenJeGruppe = 2;

    // Records per page.
    std::int32_t proSeite() const { return ZeilenProSpalte * SpaltenProSeite; }
};

namespace drucklayout {

constexpr int Tabellenanfang = 450;
constexpr int Paarabstand = 30;
constexpr int Spaltenzugabe = 8;
constexpr int Feldbreite = 17;
constexpr const char* Muster = "12345678901234567";
constexpr const char* Tabellenschrift = "Courier New";

// The point sizes of the font choice, as it lists them; StandardSchrift is 10 pt.
const std::array<int, 7>& schriftgroessen();
constexpr int StandardSchrift = 3;
// The point size at `index` of that list; 10 pt for an index outside it.
int schriftgroesse(int index);

// Orientation, page size, row and column sizes, rows per group and groups of `spalten`
// columns per page. Leaves the table font on the canvas.
void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout, int spalten = 2);

// Pages needed for the records; 0 when a page holds none.
std::int32_t seitenFuer(std::int32_t saetze, std::int32_t proSeite);

// " 1 =>   120 Datensätze"
std::string seitenLabel(std::int32_t seiten, std::int32_t proSeite);
// " 9 =>   501 Datensätze": pages of a list of known length.
std::string seitenLabelFuer(std::int32_t seiten, std::int32_t saetze);

// Sets SatzAnzahl and SeitenAnzahl for the chosen list and returns the page information.
std::string seitenInfo(Drucklayout& layout, bool normliste, std::int32_t normSeiten,
                       std::int32_t listenZeilen);
// The same for a norm list of a fixed number of records (the temperature scales).
std::string seitenInfoFuerNormliste(Drucklayout& layout, std::int32_t saetze);

} // namespace drucklayout
