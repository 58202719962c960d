/*
 * Prints wind chill data either as a three-column table or as a shaded one-page grid. The table
 * goes through the general table printer, which asks for its records one by one. The grid is drawn
 * here: messeRaster first picks a type size and cell sizes that suit the page, then the cells, the
 * lines and the legend all take their positions from that one Raster. The layout and the table
 * font must have been set by messeSeite beforehand, since the grid starts from the font it finds
 * on the canvas.
 */
#include "core/print/windchilldruck.h"

#include "core/common/text.h"
#include "core/print/druck_texte.h"
#include "core/print/druckvermerk.h"
#include "core/windchill/windchill_texte.h"

#include <algorithm>
#include <string>

namespace windchilldruck {

namespace t = windchill_texte;
using windchill::Gefahr;

namespace {

// Satzgrenze is above the field width of 17, so a text of 18 to 20 characters still prints whole.
constexpr std::size_t Satzgrenze = 20;
constexpr std::size_t Zeilengrenze = 50;
constexpr int Polster = 16;      // room beside a cell's text
constexpr int Zeilenzugabe = 20; // room above and below it
constexpr int Legendenabstand = 60;

// Blanks on the left bring a short text to the field width: 5 characters get 12 blanks.
std::string feld(const std::string& zeile) {
    const std::size_t laenge = text::zeichenAnzahl(zeile);
    const auto breite = static_cast<std::size_t>(drucklayout::Feldbreite);
    const std::string voll = laenge < breite ? std::string(breite - laenge, ' ') + zeile : zeile;
    return text::kappen(voll, Satzgrenze);
}

std::string untertitel(std::string_view art) {
    return text::kappen(std::string(druck_texte::Art) + std::string(art), Zeilengrenze);
}

std::string titel(std::string_view art) {
    return std::string(druck_texte::Programmname) + " '" + std::string(art) + "'";
}

// The text centred in a cell of the grid, on the cell's grey.
void zelle(Druckflaeche& drucker, int x, int y, int breite, int hoehe, const std::string& inhalt,
           int grau) {
    // 255 stands for an unshaded cell, which needs no fill.
    if (grau < 255)
        drucker.fuelleRechteck(x, y, breite, hoehe, grau);
    // The text background takes the cell's grey, so the text does not stand in a lighter box; it
    // goes back to 255 afterwards for whatever is drawn next.
    drucker.setzeTexthintergrund(grau);
    drucker.textAus(x + (breite - drucker.textBreite(inhalt)) / 2,
                    y + (hoehe - drucker.textHoehe(inhalt)) / 2, inhalt);
    drucker.setzeTexthintergrund(255);
}

void linie(Druckflaeche& drucker, int x1, int y1, int x2, int y2) {
    drucker.bewegeZu(x1, y1);
    drucker.linieZu(x2, y2);
}

void rahmen(Druckflaeche& drucker, int x, int y, int breite, int hoehe) {
    drucker.bewegeZu(x, y);
    drucker.linieZu(x, y + hoehe);
    drucker.linieZu(x + breite, y + hoehe);
    drucker.linieZu(x + breite, y);
    drucker.linieZu(x, y);
}

void gitter(Druckflaeche& drucker, const Raster& r) {
    // The head row and 12 data rows make 13 bands, which need 14 lines, z from 0 to 13.
    for (int z = 0; z <= windchill::TabellenZeilen + 1; ++z)
        linie(drucker, r.links, r.oben + z * r.zeilenHoehe, r.links + r.breite(),
              r.oben + z * r.zeilenHoehe);
    linie(drucker, r.links, r.oben, r.links, r.oben + r.hoehe());
    // The left edge is drawn above; these are the 17 lines around the 16 wind columns, the first
    // of them closing the head column.
    for (int s = 0; s <= windchill::TabellenSpalten; ++s) {
        const int x = r.links + r.kopfBreite + s * r.zellBreite;
        linie(drucker, x, r.oben, x, r.oben + r.hoehe());
    }
    // A double line under the heads and beside them, as under the tables' headings.
    linie(drucker, r.links, r.oben + r.zeilenHoehe - 2, r.links + r.breite(),
          r.oben + r.zeilenHoehe - 2);
    linie(drucker, r.links + r.kopfBreite - 2, r.oben, r.links + r.kopfBreite - 2,
          r.oben + r.hoehe());
    // The outer frame stands 2 units outside the grid on each side, hence 4 more in width and
    // height.
    rahmen(drucker, r.links - 2, r.oben - 2, r.breite() + 4, r.hoehe() + 4);
}

void legende(Druckflaeche& drucker, const Raster& r) {
    int y = r.oben + r.hoehe() + Legendenabstand;
    drucker.textAus(r.links, y, std::string(t::Legende));
    for (Gefahr g : {Gefahr::Hoch, Gefahr::SehrHoch, Gefahr::Schwer, Gefahr::Extrem}) {
        // Moving down before drawing puts the first box one row below the legend's heading.
        y += r.zeilenHoehe;
        // The box is 8 units lower than the row, which keeps neighbouring boxes apart.
        const int feldHoehe = r.zeilenHoehe - 8;
        drucker.fuelleRechteck(r.links, y, r.zellBreite, feldHoehe, windchill::grauton(g));
        rahmen(drucker, r.links, y, r.zellBreite, feldHoehe);
        const std::string zeile(windchill::legende(g));
        drucker.textAus(r.links + r.zellBreite + Polster,
                        y + (feldHoehe - drucker.textHoehe(zeile)) / 2, zeile);
    }
}

bool druckeRaster(Druckflaeche& drucker, Drucklayout& layout,
                  const std::function<void(std::int32_t)>& fortschritt) {
    layout.SeiteNr = 1;
    layout.SeitenAnzahl = 1;
    layout.SatzAnzahl = windchill::TabellenSaetze;
    drucker.setzeTitel(titel(t::Rasterart));
    // When the job does not start, nothing has been drawn and beende is not called.
    if (!drucker.beginne())
        return false;
    druckjob::Seitenkopf(drucker, layout, untertitel(t::Rasterart),
                         text::kappen(t::Rasterzeile, Zeilengrenze));
    druckvermerk::zeichne(drucker, layout, druckvermerk::druckdatum(datum::heute()), {});
    // The font is noted before messeRaster, which may shrink it, so that the end of the job can
    // restore it.
    const std::string name = drucker.schriftname();
    const int groesse = drucker.schriftgroesse();
    const Raster r = messeRaster(drucker, layout);

    zelle(drucker, r.links, r.oben, r.kopfBreite, r.zeilenHoehe, std::string(t::RasterEcke), 255);
    for (int s = 0; s < windchill::TabellenSpalten; ++s)
        zelle(drucker, r.links + r.kopfBreite + s * r.zellBreite, r.oben, r.zellBreite,
              r.zeilenHoehe, std::to_string(windchill::ganzeGrad(windchill::tabellenWind(s))), 255);
    for (int i = 0; i < windchill::TabellenSaetze; ++i) {
        if (fortschritt)
            fortschritt(i + 1);
        // Cells run along each row: with 16 columns, i = 35 is row 2, column 3, both counted from
        // 0. The head row moves the data down by one, so row 2 is drawn at three row heights below
        // the top.
        const int z = i / windchill::TabellenSpalten;
        const int s = i % windchill::TabellenSpalten;
        const int y = r.oben + (z + 1) * r.zeilenHoehe;
        // The temperature head is drawn once per row, together with the row's first cell.
        if (s == 0)
            zelle(drucker, r.links, y, r.kopfBreite, r.zeilenHoehe,
                  std::to_string(windchill::ganzeGrad(windchill::tabellenTemperatur(z))), 255);
        // The shade is chosen from the whole degree that is printed, so a number and its risk band
        // agree.
        const int grad = windchill::ganzeGrad(windchill::tabellensatz(i).gefuehlt);
        zelle(drucker, r.links + r.kopfBreite + s * r.zellBreite, y, r.zellBreite, r.zeilenHoehe,
              std::to_string(grad), windchill::grauton(windchill::gefahr(grad)));
    }
    // The lines come after the cells, because the grey fills would otherwise cover them.
    gitter(drucker, r);
    legende(drucker, r);
    drucker.setzeSchriftname(name);
    drucker.setzeSchriftgroesse(groesse);
    drucker.beende();
    return true;
}

} // namespace

std::int32_t saetze(const Windchillquelle& quelle) {
    return quelle.raster ? windchill::TabellenSaetze
                         : static_cast<std::int32_t>(quelle.saetze.size());
}

std::string dokumenttitel(const Windchillquelle& quelle) {
    return titel(quelle.raster ? t::Rasterart : t::Druckart);
}

Drucktabelle tabelle(const Windchillquelle& quelle) {
    Drucktabelle tab;
    tab.Untertitel = untertitel(t::Druckart);
    tab.Kurszeile = text::kappen(t::Druckzeile, Zeilengrenze);
    tab.koepfe = {std::string(t::KopfTemperatur), std::string(t::KopfWind),
                  std::string(t::KopfGefuehlt)};
    tab.Dokumenttitel = titel(t::Druckart);
    tab.Druckdatum = druckvermerk::druckdatum(datum::heute());
    tab.satz = [&quelle](std::int32_t i) {
        // Records count from 1. A number below 1 or past the last row gives an empty record, and
        // with an empty list that is so for every number.
        const auto index = static_cast<std::size_t>(i - 1);
        if (i < 1 || index >= quelle.saetze.size())
            return std::vector<std::string>{};
        const windchill::Satz& s = quelle.saetze[index];
        return std::vector<std::string>{feld(s.T.str()), feld(s.V.str()), feld(s.W.str())};
    };
    return tab;
}

void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout) {
    drucklayout::messeSeite(drucker, ausrichtung, schriftIndex, layout, 3);
}

Raster messeRaster(Druckflaeche& drucker, const Drucklayout& layout) {
    Raster r;
    r.schrift = drucker.schriftgroesse();
    const std::string ecke(t::RasterEcke);
    // The widest cells: three characters ("-81"); smaller type until the grid fits the page.
    for (;;) {
        // The widths are measured anew after each step down in size, as the text width depends on
        // the font. The loop ends at 1 point even if the grid is still too wide.
        r.kopfBreite = std::max(drucker.textBreite(ecke), drucker.textBreite("-50")) + Polster;
        r.zellBreite = drucker.textBreite("-88") + Polster;
        if (r.breite() <= layout.SeitenBreite || r.schrift <= 1)
            break;
        --r.schrift;
        drucker.setzeSchriftgroesse(r.schrift);
    }
    // Wider cells where the page has room, up to twice the narrowest.
    const int frei = (layout.SeitenBreite - r.kopfBreite) / windchill::TabellenSpalten;
    // With a page of 3000 and a head column of 200, frei is 175; cells that need 100 grow to 175,
    // while 250 would be held at 200. If even the smallest type was too wide, the cells keep their
    // narrowest width.
    r.zellBreite = std::clamp(frei, r.zellBreite, 2 * r.zellBreite);
    r.zeilenHoehe = drucker.textHoehe("-88") + Zeilenzugabe;
    // Centres the grid with its final cell width; a grid wider than the page starts at 0 instead
    // of at a negative position.
    r.links = std::max(0, (layout.SeitenBreite - r.breite()) / 2);
    r.oben = drucklayout::Tabellenanfang;
    return r;
}

bool DruckeWindchill(Druckflaeche& drucker, Drucklayout& layout, const Windchillquelle& quelle,
                     const std::function<void(std::int32_t)>& fortschritt) {
    // The grid ignores saetze, since its cells are computed from the chart itself.
    if (quelle.raster)
        return druckeRaster(drucker, layout, fortschritt);
    return druckjob::DruckeTabelle(drucker, layout, tabelle(quelle), fortschritt);
}

} // namespace windchilldruck
