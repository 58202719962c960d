/*
 * Checks the note that each printed page carries: the print day at the top left and, for a rate
 * with a known source, that source at the top right. Every test prints to a recording printer and
 * searches the recorded texts, comparing the number of hits with the number of pages. The
 * conversion lists, temperature pages and windchill pages are covered by their own print
 * functions, each after its layout has been measured and given a page count.
 */
#include "core/common/datum.h"
#include "core/print/druckaufnahme.h"
#include "core/print/druckjob.h"
#include "core/print/temperaturdruck.h"
#include "core/print/windchilldruck.h"
#include "seitenbefehle.h"
#include "support/druckbeispiel.h"

#include <gtest/gtest.h>

namespace {

using seitenbefehle::texteMit;

std::string gedrucktAm() {
    // The expected text is built from today's date, so it moves with the clock and needs no fixed
    // day.
    return "Gedruckt am " + datum::text(datum::heute());
}

TEST(Druckvermerk, jedeSeiteTraegtDenDrucktagUndDieHerkunftDesKurses) {
    Druckquelle q = druckbeispiel::euroListe(250);
    q.Typ = 12;
    // KursStand is the text expected as the source of the rate. The 250 records take 3 pages,
    // which shows that the note is repeated and not limited to the first page.
    q.Datenblatt.KursStand = "EZB-Referenzkurs vom 18.12.2026";
    Druckaufnahme drucker;
    Drucklayout layout = druckbeispiel::layoutFuer(drucker, 250);
    ASSERT_TRUE(druckjob::DruckeDaten(drucker, layout, q));
    ASSERT_EQ(drucker.seiten(), 3);
    const auto tage = texteMit(drucker.befehle(), gedrucktAm());
    const auto herkunft = texteMit(drucker.befehle(), "EZB-Referenzkurs vom 18.12.2026");
    ASSERT_EQ(tage.size(), 3u);
    ASSERT_EQ(herkunft.size(), 3u);
    for (const auto& b : tage) {
        EXPECT_EQ(b.x, 0);
        EXPECT_EQ(b.y, 40);
        EXPECT_EQ(b.groesse, 8);
        EXPECT_EQ(b.schrift, "Arial");
    }
    // Right-aligned on the page, under "Seite n von m", and within it.
    drucker.setzeSchriftname("Arial");
    // textBreite measures in the font currently set, so the note's own font, Arial 8, is selected
    // before its width is used. The left edge plus that width must then hit the page width
    // exactly.
    drucker.setzeSchriftgroesse(8);
    for (const auto& b : herkunft) {
        EXPECT_EQ(b.y, 40);
        EXPECT_GT(b.x, layout.SeitenBreite / 2);
        EXPECT_EQ(b.x + drucker.textBreite(b.text), layout.SeitenBreite);
    }
}

TEST(Druckvermerk, einGetippterKursHatKeineHerkunft) {
    // KursStand is left as the sample list provides it; the print day must still appear once on
    // the single page.
    Druckquelle q = druckbeispiel::euroListe(5);
    Druckaufnahme drucker;
    Drucklayout layout = druckbeispiel::layoutFuer(drucker, 5);
    ASSERT_TRUE(druckjob::DruckeDaten(drucker, layout, q));
    EXPECT_EQ(texteMit(drucker.befehle(), gedrucktAm()).size(), 1u);
    EXPECT_TRUE(texteMit(drucker.befehle(), "EZB-Referenzkurs").empty());
}

TEST(Druckvermerk, auchDieTemperaturseitenTragenDenDrucktag) {
    Temperaturquelle q;
    q.Typ = 41;
    q.normliste = true;
    q.normSkala = temperatur::Skala::Fahrenheit;
    Druckaufnahme drucker;
    Drucklayout layout;
    // The order matters: measuring needs the type, because it decides the columns per group, and
    // the page count needs the measured capacity. 321 Fahrenheit records at 60 a page give 6
    // pages.
    temperaturdruck::messeSeite(drucker, Ausrichtung::Hochformat, 3, layout, q.Typ);
    drucklayout::seitenInfoFuerNormliste(layout, temperaturdruck::saetze(q));
    ASSERT_TRUE(temperaturdruck::DruckeTemperaturen(drucker, layout, q));
    ASSERT_GE(drucker.seiten(), 2);
    EXPECT_EQ(texteMit(drucker.befehle(), gedrucktAm()).size(),
              static_cast<std::size_t>(drucker.seiten()));
}

TEST(Druckvermerk, auchDieWindchillseitenTragenDenDrucktag) {
    // Runs once as a list and once as a grid, with a fresh printer each time so that the recorded
    // pages do not mix. The list needs its rows filled in; the grid prints without them.
    for (const bool raster : {false, true}) {
        Windchillquelle q;
        q.raster = raster;
        if (!raster)
            for (int i = 0; i < windchill::TabellenSaetze; ++i) {
                const windchill::Wert w = windchill::tabellensatz(i);
                q.saetze.push_back(windchill::satzAus(w.temperatur, w.wind, w.gefuehlt));
            }
        Druckaufnahme drucker;
        Drucklayout layout;
        windchilldruck::messeSeite(drucker, Ausrichtung::Hochformat, 3, layout);
        drucklayout::seitenInfoFuerNormliste(layout, windchilldruck::saetze(q));
        ASSERT_TRUE(windchilldruck::DruckeWindchill(drucker, layout, q)) << raster;
        EXPECT_EQ(texteMit(drucker.befehle(), gedrucktAm()).size(),
                  static_cast<std::size_t>(drucker.seiten()))
            << raster;
    }
}

} // namespace
