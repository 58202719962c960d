#pragma once

#include "app/sitzung.h"
#include "print/druckflaeche.h"
#include "print/drucklayout.h"
#include "print/normliste.h"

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

namespace druckjob {

std::string Kurszeile(std::uint8_t typ, const TDatenblatt& blatt, bool nachEinheit1);
Kopftexte kopftexte(const Druckquelle& quelle);

// Record i (from 1), each text cut to 20 characters.
Satztexte satz(const Druckquelle& quelle, std::int32_t i);

// Rows and pairs for the last page, for `rest` records including the one to be placed.
void LetzteSeite(Drucklayout& layout, std::int32_t rest);

void Seitenkopf(Druckflaeche& drucker, const Drucklayout& layout, const std::string& untertitel,
                const std::string& kurszeile);
void Spaltenkoepfe(Druckflaeche& drucker, const Drucklayout& layout, std::int32_t paare,
                   std::int32_t luecke, std::int32_t x, const std::string& links,
                   const std::string& rechts);
void SpaltenRahmen(Druckflaeche& drucker, const Drucklayout& layout, std::int32_t x,
                   std::int32_t zeilen);

// Prints SatzAnzahl records over SeitenAnzahl pages, on the table font the canvas holds.
// `fortschritt` hears the number of each record as it is placed. False when nothing was
// printed (no records, no room, or the document could not be opened).
bool DruckeDaten(Druckflaeche& drucker, Drucklayout& layout, const Druckquelle& quelle,
                 const std::function<void(std::int32_t)>& fortschritt = {});

} // namespace druckjob
