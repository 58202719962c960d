/*
 * Checks the sheet models without a window: Windchillmodell for wind chill and Umrechenmodell for
 * the scale calculation. Both work on a Sitzung, are opened with oeffne and then driven as a
 * window would drive them. For wind chill, berechne checks and computes, and fuegeEin then puts
 * the result into the session's list as a separate step. For the scale, the session's Typ is set
 * before the model is built, and titles and captions become specific once the scale and the rate
 * have been taken over.
 */
#include "core/sheet/katalog.h"
#include "core/sheet/massstab.h"
#include "core/sheet/umrechenmodell.h"
#include "core/windchill/windchillmodell.h"

#include <gtest/gtest.h>

namespace {

using blatt::Ort;

TEST(Windchillmodell, liestBeideFelderUndPrueftErstLuftDannWindDannDenBereich) {
    Sitzung s;
    Windchillmodell m(s);
    m.oeffne();
    EXPECT_EQ(m.fokus(), Ort::feld(0));
    struct Fall {
        std::vector<std::string> felder;
        std::string meldung;
        Ort fokus;
    };
    const Fall faelle[] = {
        {{"x", "-1", ""}, "Die eingegebene Zeichenkette stellt keine Zahl dar.", Ort::feld(0)},
        {{"-5", "-1", ""}, "Es dürfen nur positive Zahlen eingegeben werden.", Ort::feld(1)},
        {{"11", "3", ""},
         "Die Windchill-Formel gilt nur für Lufttemperaturen bis 10 °C.\n\r"
         "Die Windchill-Formel gilt nur für Windgeschwindigkeiten ab 4,8 km/h.",
         Ort::feld(1)},
        {{"-20", "30", "was auch immer"}, "", Ort::feld(1)},
    };
    for (const Fall& f : faelle) {
        // Putting the focus on the wind field before each case makes a move visible: a bad
        // temperature pulls it back to field 0, while a range error leaves it at field 1. The
        // third text is an output, and its content is ignored.
        m.betrete(Ort::feld(1));
        EXPECT_EQ(m.berechne(f.felder), f.meldung) << f.felder[0] << " " << f.felder[1];
        EXPECT_EQ(m.fokus(), f.fokus) << f.felder[0];
    }
    // The last case succeeded, so the model holds its result, which fuegeEin then inserts as the
    // first record.
    EXPECT_EQ(m.werte().gefuehlt, windchill::gefuehlt(-20.0L, 30.0L));
    const blatt::Einfuegung e = m.fuegeEin();
    EXPECT_EQ(e.index, 0);
    EXPECT_EQ(m.satz(), (Satzliste::Satz{"     -20,0", "      30,0", "     -32,6"}));
}

// Entering the output field leads to the temperature field instead. A click into the result list
// likewise selects the temperature field, while the wind list keeps its own field.
TEST(Windchillmodell, dasGefuehlteFeldIstKeineEingabeUndSeineListeStehtFuerDieLuft) {
    Sitzung s;
    Windchillmodell m(s);
    m.oeffne();
    m.betrete(Ort::feld(2));
    EXPECT_EQ(m.fokus(), Ort::feld(0));
    m.betrete(Ort::liste(2));
    EXPECT_EQ(m.eingabefeld(), Ort::feld(0));
    m.betrete(Ort::liste(1));
    EXPECT_EQ(m.eingabefeld(), Ort::feld(1));
}

TEST(Windchillmodell, rechnetDenWindInKilometerProStundeUmUndSchaltetDanachZurueck) {
    Sitzung s;
    Windchillmodell m(s);
    m.oeffne();
    m.setzeWindeinheit(windchill::Windeinheit::Knoten);
    ASSERT_EQ(m.berechne({"0", "10"}), "");
    EXPECT_EQ(m.werte().wind, 10.0L * 1.852L);
    // werte() holds the wind in km/h after a success, so the unit returns to km/h to match.
    EXPECT_EQ(m.windeinheit(), windchill::Windeinheit::KmH);
    // 2.5 knots are 4.63 km/h: below the range.
    m.setzeWindeinheit(windchill::Windeinheit::Knoten);
    EXPECT_NE(m.berechne({"0", "2,5"}), "");
    // A refused input keeps its unit, so the typed number still means knots when it is corrected.
    EXPECT_EQ(m.windeinheit(), windchill::Windeinheit::Knoten);
}

TEST(Windchillmodell, einSatzBreiterAlsDieListeWirdAbgelehnt) {
    Sitzung s;
    Windchillmodell m(s);
    m.oeffne();
    // The field check passes with eight digits and the range has no lower limit, so berechne
    // succeeds. Only fuegeEin refuses, because "-12345678,0" has 11 characters.
    ASSERT_EQ(m.berechne({"-12345678", "80"}), "");
    const blatt::Einfuegung e = m.fuegeEin();
    EXPECT_EQ(e.index, -1);
    ASSERT_EQ(e.gruende.size(), 1u);
    EXPECT_EQ(e.gruende[0].text, "Die Zahlen können nicht in die unteren Listen eingefügt werden, "
                                 "da eine Zahl mehr als 10 Stellen hat.");
    EXPECT_TRUE(s.Windchillsaetze.leer());
}

TEST(Massstabsmodell, derMassstabGibtDatenblattTitelUndBeschriftung) {
    Sitzung s;
    s.Typ = massstab::Typ;
    Umrechenmodell m(s);
    const katalog::Zeile* zeile = m.oeffne();
    ASSERT_NE(zeile, nullptr);
    EXPECT_TRUE(m.mitMassstab());
    EXPECT_TRUE(m.ohneKurs());
    EXPECT_EQ(m.titel(), "Maßstabsberechnung");
    TMassstab ms;
    // At 1 : 50.000 one millimeter on the map is 50,000 mm or 50 m in nature, hence the rate 50
    // and the inverse 1 / 50 = 0.02.
    ms.Zahl = 50000;
    ms.Plan = Laengeneinheit::Millimeter;
    ms.Natur = Laengeneinheit::Meter;
    m.uebernimmMassstab(ms);
    // Takes the catalog line that oeffne returned. Only after this step does the model count as
    // having a rate.
    m.kursErhalten(*zeile);
    EXPECT_FALSE(m.ohneKurs());
    EXPECT_TRUE(m.kursAenderbar());
    EXPECT_EQ(s.Datenblatt.Kurs, 50.0L);
    EXPECT_EQ(m.titel(), "Maßstab 1 : 50.000 - Maßstabsberechnung");
    const Umrechenmodell::Beschriftung b = m.beschriftung();
    EXPECT_EQ(b.kursHin, "1 Millimeter auf der Karte = 50 Meter in der Natur");
    EXPECT_EQ(b.kursZurueck, "1 Meter in der Natur = 0,02 Millimeter auf der Karte");
    EXPECT_EQ(b.einheit1, "Länge auf der Karte in Millimeter");
    EXPECT_EQ(b.kurz2, "Natur: m");
    // The norm list's caption names the unit's symbol.
    EXPECT_EQ(m.normlistenEinheit(), "mm");
    // Any other code keeps its own texts.
    s.Typ = 23;
    // A second model on the same session shows that the scale set above does not leak into another
    // code's captions.
    Umrechenmodell zoll(s);
    zoll.oeffne();
    EXPECT_FALSE(zoll.mitMassstab());
    EXPECT_EQ(zoll.beschriftung().kursHin, "1 Zoll = 2,54 Zentimeter");
}

} // namespace
