/*
 * Checks the two forms of the windchill print, the list with three columns per group and the
 * one-page grid with grey danger bands, and the print job that offers both from a session. The
 * grid tests rely on the order of the recorded texts: header, print day, grid row by row, legend.
 * From that order they work out where a cell's text must be, and they find its shade through the
 * filled rectangle beneath it. A last test covers the header line of a scale conversion, which
 * shares the ordinary list print.
 */
#include "core/print/druckaufnahme.h"
#include "core/print/druckjob.h"
#include "core/print/windchillauftrag.h"
#include "core/print/windchilldruck.h"
#include "core/sheet/massstab.h"
#include "core/sitzung/sitzung.h"
#include "seitenbefehle.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Art = Druckaufnahme::Art;
using Befehl = Druckaufnahme::Befehl;
using seitenbefehle::texteMit;

std::vector<windchill::Satz> tabellenZeilen() {
    std::vector<windchill::Satz> r;
    for (int i = 0; i < windchill::TabellenSaetze; ++i) {
        // Records run through the winds first: index = row * 16 + column, with 12 rows of
        // temperatures and 16 winds.
        const windchill::Wert w = windchill::tabellensatz(i);
        r.push_back(windchill::satzAus(w.temperatur, w.wind, w.gefuehlt));
    }
    return r;
}

// The grey painted behind the text drawn at a cell, found by the filled rectangle under it.
struct Zellbild {
    std::string text;
    int grau;   // of the rectangle that lies under the text, 255 for none
    int hinter; // the text's own background
};

std::vector<Zellbild> zellen(const std::vector<Befehl>& seite) {
    std::vector<Zellbild> r;
    for (const Befehl& b : seite) {
        if (b.art != Art::Text)
            continue;
        int grau = 255;
        // A rectangle includes its left and top edge but not its right and bottom one, so a text
        // on the border of two cells belongs to one of them. If several rectangles cover the
        // point, the one recorded last counts; with none the value stays 255, white.
        for (const Befehl& f : seite)
            if (f.art == Art::Fuellen && b.x >= f.x && b.x < f.x + f.breite && b.y >= f.y &&
                b.y < f.y + f.hoehe)
                grau = f.grau;
        r.push_back({b.text, grau, b.grau});
    }
    return r;
}

TEST(Windchillraster, druecktDieTabelleAufEinerSeiteMitDenGefahrenstufen) {
    Druckaufnahme drucker;
    Drucklayout layout;
    windchilldruck::messeSeite(drucker, Ausrichtung::Hochformat, 3, layout);
    Windchillquelle q;
    q.raster = true;
    std::vector<int> fortschritt;
    ASSERT_TRUE(windchilldruck::DruckeWindchill(drucker, layout, q,
                                                [&](int i) { fortschritt.push_back(i); }));
    ASSERT_EQ(drucker.seiten(), 1);
    // The grid reports progress per value, 12 * 16 = 192 calls, although it all fits on one page.
    EXPECT_EQ(fortschritt.size(), 192u);
    EXPECT_EQ(fortschritt.back(), 192);
    EXPECT_EQ(drucker.nur(Art::Titel).at(0).text, "Wandlex 'Windchill-Tabelle'");
    const auto seite = drucker.seite(1);
    EXPECT_EQ(texteMit(seite, "Seite 1 von 1").size(), 1u);
    EXPECT_EQ(texteMit(seite, "Art: Windchill-Tabelle").size(), 1u);

    // Measured with the printer and layout just used, so the edges can be compared with the
    // recorded commands further down.
    const windchilldruck::Raster r = windchilldruck::messeRaster(drucker, layout);
    ASSERT_LE(r.breite(), layout.SeitenBreite);
    EXPECT_GE(r.links, 0);

    // The cells row by row after the heads: the corner, 16 winds, then per row its
    // temperature and 16 felt temperatures.
    std::vector<Zellbild> unterDemKopf;
    for (const Zellbild& z : zellen(seite))
        unterDemKopf.push_back(z);
    // The expected grid has 17 head texts and 12 rows of 17, together 221. Winds run from 5 to 80
    // km/h and temperatures from 5 down to -50 °C, both in steps of 5; the felt values are rounded
    // to whole degrees.
    std::vector<std::string> erwartet = {"°C \\ km/h"};
    for (int s = 0; s < 16; ++s)
        erwartet.push_back(std::to_string(5 + 5 * s));
    for (int z = 0; z < 12; ++z) {
        erwartet.push_back(std::to_string(5 - 5 * z));
        for (int s = 0; s < 16; ++s)
            erwartet.push_back(
                std::to_string(windchill::ganzeGrad(windchill::tabellensatz(z * 16 + s).gefuehlt)));
    }
    // The header's five texts and the print day come first, the legend's five last.
    ASSERT_EQ(unterDemKopf.size(), 6 + erwartet.size() + 5);
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(unterDemKopf[6 + i].text, erwartet[i]) << i;

    // Published cells, each on the shade of its band and painting its background alike.
    const std::map<std::string, int> stichproben = {
        {"-18", 255}, {"-33", 225}, {"-63", 120}, {"-81", 120}, {"-27", 255}};
    // Written as row * 16 + column: 3 * 16 + 3 is 5 - 15 = -10 °C at 5 + 15 = 20 km/h, felt as
    // -18.
    const std::vector<std::pair<int, std::string>> orte = {{3 * 16 + 3, "-18"},
                                                           {5 * 16 + 5, "-33"},
                                                           {9 * 16 + 9, "-63"},
                                                           {11 * 16 + 15, "-81"},
                                                           {4 * 16 + 7, "-27"}};
    for (const auto& [index, text] : orte) {
        const int zeile = index / 16;
        // Skips 6 header texts, 17 head cells, the full rows above and the row's own temperature.
        // Index 51 is row 3, column 3, so 6 + 17 + 51 + 1 + 3 = 78.
        const Zellbild& z = unterDemKopf[6 + 17 + static_cast<std::size_t>(zeile) * 17 + 1 +
                                         static_cast<std::size_t>(index % 16)];
        EXPECT_EQ(z.text, text) << index;
        EXPECT_EQ(z.grau, stichproben.at(text)) << text;
        EXPECT_EQ(z.hinter, stichproben.at(text)) << text;
    }
    // Every cell of a band lies on its grey, every other cell on white.
    for (int i = 0; i < 192; ++i) {
        const Zellbild& z = unterDemKopf[6 + 17 + static_cast<std::size_t>(i / 16) * 17 + 1 +
                                         static_cast<std::size_t>(i % 16)];
        // The band is worked out from the printed whole degree, so a shade can never contradict
        // the number a reader sees.
        const int grad = std::stoi(z.text);
        EXPECT_EQ(z.grau, windchill::grauton(windchill::gefahr(grad))) << i;
    }

    // The legend: its title and a swatch of each band's grey beside its line.
    const std::vector<Zellbild> alle = zellen(seite);
    const std::vector<Zellbild> leg(alle.end() - 5, alle.end());
    EXPECT_EQ(leg[0].text, "Erfrierungsgefahr bei längerem Aufenthalt im Freien:");
    EXPECT_EQ(leg[1].text, "-28 bis -39: hoch, Erfrierungen in 10 bis 30 Minuten");
    EXPECT_EQ(leg[4].text, "-55 und kälter: extrem, Erfrierungen in weniger als 2 Minuten");
    // Swatches are told apart from grid cells by their place: flush with the grid's left edge and
    // below its bottom. They must run from the lightest band to the darkest.
    std::vector<int> muster;
    for (const Befehl& b : seite)
        if (b.art == Art::Fuellen && b.x == r.links && b.y > r.oben + r.hoehe())
            muster.push_back(b.grau);
    EXPECT_EQ(muster, (std::vector<int>{225, 190, 155, 120}));
    // The grid and legend stay on the page.
    for (const Befehl& b : seite) {
        EXPECT_LE(b.x, layout.SeitenBreite) << b.text;
        EXPECT_LE(b.y, layout.SeitenHoehe) << b.text;
    }
}

TEST(Windchillraster, wirdKleinerWennDieSeiteZuSchmalIst) {
    Druckaufnahme drucker(1000, 3400);
    Drucklayout layout;
    // Font choice 6 is 14 pt, too wide for 17 columns on a page of 1000, so the grid has to pick a
    // smaller font of its own.
    windchilldruck::messeSeite(drucker, Ausrichtung::Hochformat, 6, layout);
    const windchilldruck::Raster r = windchilldruck::messeRaster(drucker, layout);
    EXPECT_LT(r.schrift, 14);
    EXPECT_LE(r.breite(), 1000);
    Windchillquelle q;
    q.raster = true;
    // Measured again so that printing starts from the 14 pt table font, whatever font measuring
    // the grid has left on the printer.
    windchilldruck::messeSeite(drucker, Ausrichtung::Hochformat, 6, layout);
    ASSERT_TRUE(windchilldruck::DruckeWindchill(drucker, layout, q));
    // The table font comes back after the grid.
    EXPECT_EQ(drucker.schriftgroesse(), 14);
    // The printer is back at 14 pt and measures every text in that size, so the width is scaled to
    // the size the text was drawn in. Ten characters measure 350 at 14 pt; drawn at 8 pt they take
    // 350 * 8 / 14 = 200.
    for (const Befehl& b : drucker.nur(Art::Text))
        EXPECT_LE(b.x + drucker.textBreite(b.text) * b.groesse / 14, 1000) << b.text;
}

TEST(Windchillliste, druecktDreiSpaltenJeGruppe) {
    Druckaufnahme drucker;
    Drucklayout layout;
    windchilldruck::messeSeite(drucker, Ausrichtung::Hochformat, 3, layout);
    ASSERT_EQ(layout.SpaltenJeGruppe, 3);
    Windchillquelle q;
    q.saetze = tabellenZeilen();
    // The page count has to be set between measuring and printing: 192 records at 60 a page round
    // up to 4 pages.
    drucklayout::seitenInfoFuerNormliste(layout, windchilldruck::saetze(q));
    ASSERT_TRUE(windchilldruck::DruckeWindchill(drucker, layout, q));
    EXPECT_EQ(drucker.nur(Art::Titel).at(0).text, "Wandlex 'Gefühlte Temperatur (Windchill)'");
    const auto seite = drucker.seite(1);
    EXPECT_FALSE(texteMit(seite, "Luft °C").empty());
    EXPECT_FALSE(texteMit(seite, "Wind km/h").empty());
    EXPECT_FALSE(texteMit(seite, "Gefühlt °C").empty());
    // The first record in its row: +5 °C, 5 km/h, 4,1 °C, right-aligned in the field of 17,
    // in three columns of 433 side by side.
    const auto zeilen = seitenbefehle::zeilenTexte(seite);
    ASSERT_GE(zeilen.size(), 3u);
    const std::string erste[] = {"              5,0", "              5,0", "              4,1"};
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(zeilen[s].text, erste[s]) << s;
        // The heading row starts at 450, so the first record stands one row height of 47 below it.
        EXPECT_EQ(zeilen[s].y, 450 + 47);
        EXPECT_EQ(zeilen[s].x - zeilen[0].x, static_cast<int>(s) * 433);
    }
    // One group of 60 rows a page: four pages for the chart's 192 records.
    ASSERT_EQ(drucker.seiten(), 4);
    std::size_t texte = 0;
    for (int nr = 1; nr <= 4; ++nr)
        texte += seitenbefehle::zeilenTexte(drucker.seite(nr)).size();
    // Adds up the texts of all four pages, so a record lost or printed twice at a page break would
    // change the sum of 576.
    EXPECT_EQ(texte, 3u * 192u);
    // The grey bands belong to the grid; the list must not fill anything.
    EXPECT_TRUE(drucker.nur(Art::Fuellen).empty());
}

TEST(Windchillauftrag, bietetDieListenUndDasRasterAn) {
    Sitzung sitzung;
    // The session's texts are 10 characters wide. The print pads them to the column's 17, as the
    // expected texts at the end of the list part show.
    sitzung.Windchillsaetze.einfuegen({"     -10,0", "      20,0", "     -17,9"});
    sitzung.Windchillsaetze.einfuegen({"       0,0", "      10,0", "      -3,3"});
    const Windchillauftrag auftrag(sitzung);
    const Druckangebot a = auftrag.angebot();
    // The norm list of this job is the grid. Its content and its single page are fixed, so neither
    // sorting nor a choice of pages is offered.
    EXPECT_EQ(a.normliste, "Windchill-Tabelle als Raster");
    EXPECT_FALSE(a.sortierbar);
    EXPECT_FALSE(a.seitenwahl);
    EXPECT_EQ(auftrag.listenZeilen(), 2);

    Druckaufnahme drucker;
    Drucklayout layout;
    Druckwahl wahl;
    auftrag.messeSeite(drucker, wahl, layout);
    EXPECT_EQ(layout.SpaltenJeGruppe, 3);
    // Writes the counts of the current list into the layout, which the check and the print below
    // then use.
    const Seitenanzeige liste = auftrag.seitenInfo(layout, wahl);
    EXPECT_EQ(layout.SatzAnzahl, 2);
    EXPECT_NE(liste.info.find("Die 2 Datensätze der Liste werden auf 1 Seite verteilt."),
              std::string::npos)
        << liste.info;
    EXPECT_EQ(auftrag.dokumenttitel(wahl), "Wandlex 'Gefühlte Temperatur (Windchill)'");
    ASSERT_EQ(auftrag.pruefe(layout, wahl).entscheidung, druckstart::Entscheidung::Drucken);
    // An empty progress callback is passed, so the print has to work without one.
    ASSERT_TRUE(auftrag.drucke(drucker, layout, wahl, {}));
    const auto zeilen = seitenbefehle::zeilenTexte(drucker.seite(1));
    // Two records of three columns give 6 texts, record by record: the first is the first
    // temperature, the last the second felt value.
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0].text, "            -10,0");
    EXPECT_EQ(zeilen[5].text, "             -3,3");

    wahl.normliste = true;
    // After the switch to the grid the counts must be renewed: the same layout still holds the 2
    // records of the list and now has to hold 192 on one page.
    const Seitenanzeige raster = auftrag.seitenInfo(layout, wahl);
    EXPECT_EQ(layout.SatzAnzahl, 192);
    EXPECT_EQ(layout.SeitenAnzahl, 1);
    EXPECT_EQ(raster.info, "Die Windchill-Tabelle (192 Werte) wird als Raster mit den Stufen der "
                           "Erfrierungsgefahr auf 1 Seite gedruckt.");
    EXPECT_EQ(auftrag.dokumenttitel(wahl), "Wandlex 'Windchill-Tabelle'");
    // A separate printer, so that the filled rectangles counted below come from the grid alone.
    Druckaufnahme rasterDrucker;
    std::int32_t zuletzt = 0;
    ASSERT_TRUE(auftrag.drucke(rasterDrucker, layout, wahl, [&](std::int32_t i) { zuletzt = i; }));
    // The last progress value must match the count in the layout, otherwise a display based on
    // that count would not end at its full value.
    EXPECT_EQ(zuletzt, layout.SatzAnzahl);
    EXPECT_EQ(rasterDrucker.nur(Art::Fuellen).size() > 0, true);
}

TEST(Massstabsdruck, nenntDenMassstabImKopf) {
    Druckquelle q;
    q.Typ = massstab::Typ;
    q.Massstab.Zahl = 25000;
    // Fills the data sheet and the decimals from the scale number: at 1 : 25000 one centimetre
    // stands for 25000 cm, which is 250 m, matching the single record below.
    massstab::ladeDatenblatt(q.Massstab, q.Datenblatt, q.Nachkomma);
    q.liste1 = {"            1,000"};
    q.liste2 = {"          250,000"};
    Druckaufnahme drucker;
    Drucklayout layout;
    drucklayout::messeSeite(drucker, Ausrichtung::Hochformat, 3, layout);
    drucklayout::seitenInfo(layout, false, 1, 1);
    ASSERT_TRUE(druckjob::DruckeDaten(drucker, layout, q));
    const auto seite = drucker.seite(1);
    EXPECT_EQ(texteMit(seite, "Maßstab 1 : 25.000").size(), 1u);
    EXPECT_EQ(texteMit(seite, "Art: Zentimeter => Meter").size(), 1u);
    EXPECT_EQ(texteMit(seite, "cm").size(), 1u);

    // Any other conversion keeps its rate line, even with a scale left in the session.
    q.Typ = 23;
    Druckaufnahme anderer;
    ASSERT_TRUE(druckjob::DruckeDaten(anderer, layout, q));
    EXPECT_TRUE(texteMit(anderer.seite(1), "Maßstab 1 : 25.000").empty());
    EXPECT_EQ(texteMit(anderer.seite(1), "Kurs: 1 cm = 250 m").size(), 1u);
}

} // namespace
