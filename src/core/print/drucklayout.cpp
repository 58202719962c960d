/*
 * Works out how many rows and column groups fit a page and words the result for the print options.
 * messeSeite() fills a Drucklayout from the canvas; the two seitenInfo functions then set
 * SatzAnzahl and SeitenAnzahl on it and return the text, so they need a measured layout.
 */
#include "core/print/drucklayout.h"

#include "core/common/zahltext.h"
#include "core/print/druck_texte.h"

#include <array>

namespace drucklayout {

namespace t = druck_texte;

const std::array<int, 7>& schriftgroessen() {
    static constexpr std::array<int, 7> groessen{6, 8, 9, 10, 11, 12, 14};
    return groessen;
}

// An index out of range falls back to StandardSchrift, which must therefore itself be a valid
// index into the sizes.
int schriftgroesse(int index) {
    const std::array<int, 7>& groessen = schriftgroessen();
    if (index < 0 || index >= static_cast<int>(groessen.size()))
        return groessen[StandardSchrift];
    return groessen[static_cast<std::size_t>(index)];
}

// The order matters: the page size follows the orientation, and the text measures follow the font.
// The table font stays set, as DruckeTabelle() prints with it.
void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout, int spalten) {
    layout.SpaltenJeGruppe = spalten > 0 ? spalten : 2;
    drucker.setzeAusrichtung(ausrichtung);
    layout.SeitenBreite = drucker.seitenBreite();
    layout.SeitenHoehe = drucker.seitenHoehe();
    drucker.setzeSchriftname(Tabellenschrift);
    drucker.setzeSchriftgroesse(schriftgroesse(schriftIndex));
    // This height serves for every row. Two rows are held back below, one of them for the
    // headings: 2000 units under the table top at 50 a row give (2000 - 100) / 50 = 38.
    layout.ZeilenHoehe = drucker.textHoehe(Muster);
    layout.SpaltenBreite = drucker.textBreite(Muster) + Spaltenzugabe;
    // A font without height would make every row 0 high: no row fits then.
    layout.ZeilenProSpalte =
        layout.ZeilenHoehe > 0
            ? (layout.SeitenHoehe - Tabellenanfang - 2 * layout.ZeilenHoehe) / layout.ZeilenHoehe
            : 0;
    // n groups need just n - 1 gaps, so one gap is added to the page width. If Paarabstand were
    // 100, groups of 600 on a page of 2000 would give 2100 / 700 = 3.
    layout.SpaltenProSeite = (layout.SeitenBreite + Paarabstand) /
                             (layout.SpaltenJeGruppe * layout.SpaltenBreite + Paarabstand);
    if (layout.ZeilenProSpalte < 0)
        layout.ZeilenProSpalte = 0;
    if (layout.SpaltenProSeite < 0)
        layout.SpaltenProSeite = 0;
}

// Rounds up: 240 records at 120 a page take 2 pages, 241 take 3, none take 0. LetzteSeite() also
// uses it to get rows from groups.
std::int32_t seitenFuer(std::int32_t saetze, std::int32_t proSeite) {
    if (proSeite <= 0)
        return 0;
    return saetze / proSeite + (saetze % proSeite != 0 ? 1 : 0);
}

// Counts every page as full; seitenLabelFuer() takes the real number of records instead.
std::string seitenLabel(std::int32_t seiten, std::int32_t proSeite) {
    return ZahlMitPunkten(seiten, 2) + t::Pfeil + ZahlMitPunkten(seiten * proSeite, 5) +
           t::Datensaetze;
}

std::string seitenLabelFuer(std::int32_t seiten, std::int32_t saetze) {
    return ZahlMitPunkten(seiten, 2) + t::Pfeil + ZahlMitPunkten(saetze, 5) + t::Datensaetze;
}

namespace {

std::string proSeiteText(const Drucklayout& layout) {
    return t::ProSeite1 + ZahlMitPunkten(layout.SpaltenProSeite, 3) + t::ProSeite2 +
           ZahlMitPunkten(layout.ZeilenProSpalte, 3) + t::ProSeite3 + "\r" + t::JedeSeite1 +
           ZahlMitPunkten(layout.proSeite(), 2) + t::JedeSeite2 + "\r\r";
}

} // namespace

// Here the pages follow from the records; in seitenInfo() a norm list works the other way round.
std::string seitenInfoFuerNormliste(Drucklayout& layout, std::int32_t saetze) {
    layout.SatzAnzahl = saetze;
    layout.SeitenAnzahl = seitenFuer(saetze, layout.proSeite());
    return proSeiteText(layout);
}

std::string seitenInfo(Drucklayout& layout, bool normliste, std::int32_t normSeiten,
                       std::int32_t listenZeilen) {
    const std::int32_t p = layout.proSeite();
    std::string text = proSeiteText(layout);
    if (normliste) {
        // The pages asked for are filled to the end: 3 pages of 120 make 360 records.
        layout.SeitenAnzahl = normSeiten;
        layout.SatzAnzahl = normSeiten * p;
        return text;
    }
    layout.SatzAnzahl = listenZeilen;
    layout.SeitenAnzahl = seitenFuer(layout.SatzAnzahl, p);
    if (layout.SatzAnzahl == 1)
        text += t::EinSatz;
    else
        text += t::Saetze1 + ZahlMitPunkten(layout.SatzAnzahl, 1) + t::Saetze2;
    text += t::Auf + ZahlMitPunkten(layout.SeitenAnzahl, 1);
    text += layout.SeitenAnzahl == 1 ? t::EineSeite : t::Seiten;
    return text;
}

} // namespace drucklayout
