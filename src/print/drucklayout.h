#pragma once

#include "print/druckflaeche.h"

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

// Point sizes of the font choice, by index; index 3 is 10 pt.
int schriftgroesse(int index);

// Orientation, page size, row and column sizes, rows per pair and pairs per page.
// Leaves the table font on the canvas.
void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout);

// Pages needed for the records; 0 when a page holds none.
std::int32_t seitenFuer(std::int32_t saetze, std::int32_t proSeite);

// " 1 =>   120 Datensätze"
std::string seitenLabel(std::int32_t seiten, std::int32_t proSeite);

// Sets SatzAnzahl and SeitenAnzahl for the chosen list and returns the page information.
std::string seitenInfo(Drucklayout& layout, bool normliste, std::int32_t normSeiten,
                       std::int32_t listenZeilen);

} // namespace drucklayout
