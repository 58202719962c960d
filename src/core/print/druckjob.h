#pragma once

#include "core/print/druckflaeche.h"
#include "core/print/drucklayout.h"
#include "core/print/normliste.h"
#include "core/sitzung/sitzung.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a print job prints: the sheet's two lists as they are, or a norm list made on the fly.
struct Druckquelle {
    std::uint8_t Typ = 0;
    TDatenblatt Datenblatt;
    std::int32_t Nachkomma = 0;
    bool normliste = false;
    bool nachEinheit1 = true;
    std::vector<std::string> liste1; // lines of the unit 1 list, top to bottom
    std::vector<std::string> liste2;
    TMassstab Massstab; // of the scale calculation, whose header names it
};

// The texts a job builds once at its start.
struct Kopftexte {
    std::string Kopfzeile;
    std::string Kurszeile;
    std::string Untertitel;
    std::string linkerKopf;
    std::string rechterKopf;
    std::string Dokumenttitel;
};

// What a job prints, whatever its source: the header texts and the records. Both jobs of
// the program share one layout; they differ in the columns per group and these texts.
struct Drucktabelle {
    std::string Untertitel;
    std::string Kurszeile;           // the second header line
    std::vector<std::string> koepfe; // one heading per column of a group
    std::string Dokumenttitel;
    std::string Druckdatum; // "Gedruckt am …", on every page
    std::string Herkunft;   // the origin of the rate, where it has one
    // The texts of record i (from 1), one per column.
    std::function<std::vector<std::string>(std::int32_t)> satz;
};

namespace druckjob {

std::string Kurszeile(std::uint8_t typ, const TDatenblatt& blatt, bool nachEinheit1);
Kopftexte kopftexte(const Druckquelle& quelle);

// Record i (from 1), each text cut to 20 characters.
Satztexte satz(const Druckquelle& quelle, std::int32_t i);

// Rows and pairs for the last page, for `rest` records including the one to be placed.
void LetzteSeite(Drucklayout& layout, std::int32_t rest);

void Seitenkopf(Druckflaeche& drucker, const Drucklayout& layout, const std::string& untertitel,
                const std::string& kurszeile);
// The headings of every column group of the page at the table top.
void Spaltenkoepfe(Druckflaeche& drucker, const Drucklayout& layout, std::int32_t gruppen,
                   std::int32_t luecke, std::int32_t x, const std::vector<std::string>& koepfe);
void SpaltenRahmen(Druckflaeche& drucker, const Drucklayout& layout, std::int32_t x,
                   std::int32_t zeilen);

// Prints SatzAnzahl records over SeitenAnzahl pages in groups of SpaltenJeGruppe columns, on
// the table font the canvas holds. `fortschritt` hears the number of each record as it is
// placed. False when nothing was printed (no records, no room, or the document could not be
// opened).
bool DruckeTabelle(Druckflaeche& drucker, Drucklayout& layout, const Drucktabelle& tabelle,
                   const std::function<void(std::int32_t)>& fortschritt = {});

// The two-unit sheet's job: its lists or a norm list in column pairs. The table reads
// `quelle` while it is used.
Drucktabelle tabelle(const Druckquelle& quelle);
bool DruckeDaten(Druckflaeche& drucker, Drucklayout& layout, const Druckquelle& quelle,
                 const std::function<void(std::int32_t)>& fortschritt = {});

} // namespace druckjob
