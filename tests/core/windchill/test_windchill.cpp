/*
 * Checks the wind chill calculation from the typed field to the sorted list. Input texts go
 * through liesTemperatur and liesWind, the wind is converted to km/h, pruefeBereich decides
 * whether the formula applies, gefuehlt computes the value, and satzAus turns the three numbers
 * into list texts. The formula is tested twice: rounded against chart values, and bit for bit
 * against the promised order of operations. Further tests cover the order of the session's list,
 * the built-in table of 192 records and the danger bands with their grey tones.
 */
#include "core/common/feldpruefung.h"
#include "core/common/zahltext.h"
#include "core/sitzung/sitzung.h"
#include "core/windchill/windchill.h"
#include "support/reihenfolge.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using windchill::Gefahr;
using windchill::Windeinheit;

// Cells of the published chart (Environment Canada, whole degrees).
struct Zelle {
    const char* name;
    // Degrees Celsius and km/h, passed to gefuehlt without conversion.
    long double temperatur, wind;
    int grad;
};

class Tabellenwert : public ::testing::TestWithParam<Zelle> {};

TEST_P(Tabellenwert, rundetAufDenVeroeffentlichtenWert) {
    const Zelle& z = GetParam();
    // Rounding comes last, on the finished value: -10 °C at 20 km/h gives about -17.86 and so -18.
    EXPECT_EQ(windchill::ganzeGrad(windchill::gefuehlt(z.temperatur, z.wind)), z.grad);
}

INSTANTIATE_TEST_SUITE_P(Chart, Tabellenwert,
                         ::testing::Values(Zelle{"plus5Wind5", 5.0L, 5.0L, 4},
                                           Zelle{"null10", 0.0L, 10.0L, -3},
                                           Zelle{"minus10Wind20", -10.0L, 20.0L, -18},
                                           Zelle{"minus20Wind30", -20.0L, 30.0L, -33},
                                           Zelle{"minus25Wind15", -25.0L, 15.0L, -35},
                                           Zelle{"minus40Wind50", -40.0L, 50.0L, -63},
                                           Zelle{"minus50Wind80", -50.0L, 80.0L, -81}),
                         [](const auto& info) { return std::string(info.param.name); });

// The promised order: v^0.16 first, then from the left.
long double versprochen(long double t, long double v) {
    // Computing the power once gives both terms the same rounded value. Floating-point sums depend
    // on their grouping, so the statements below fix which intermediate results are rounded.
    const long double p = std::pow(v, 0.16L);
    long double w = 13.12L + 0.6215L * t;
    w = w - 11.37L * p;
    return w + (0.3965L * t) * p;
}

// Each rival order equals the promised formula on paper but groups it differently. For each wind
// and rival the test looks for a temperature at which the two differ in their bits, and there
// requires the program to agree with the promised order.
TEST(Formel, rechnetInDerVersprochenenOrdnung) {
    struct Anders {
        const char* name;
        // A plain function pointer suffices because the lambdas below capture nothing.
        long double (*formel)(long double, long double);
    };
    const Anders anders[] = {
        {"ausgeklammert",
         [](long double t, long double v) {
             return (13.12L + 0.6215L * t) + (0.3965L * t - 11.37L) * std::pow(v, 0.16L);
         }},
        {"temperaturMalPotenzZuerst",
         [](long double t, long double v) {
             const long double p = std::pow(v, 0.16L);
             return 13.12L + 0.6215L * t - 11.37L * p + 0.3965L * (t * p);
         }},
        {"vonRechts",
         [](long double t, long double v) {
             const long double p = std::pow(v, 0.16L);
             return 13.12L + (0.6215L * t + (-11.37L * p + 0.3965L * t * p));
         }},
    };
    const std::vector<long double> temperaturen = reihenfolge::getippte(-500, 100, 1, 300);
    for (const long double wind : {5.0L, 12.5L, 37.0L, 80.0L}) {
        for (const Anders& a : anders) {
            const auto w = reihenfolge::unterschied(
                [wind](long double t) { return versprochen(t, wind); },
                [&a, wind](long double t) { return a.formel(t, wind); }, temperaturen);
            // Without a separating temperature the comparison below would prove nothing, and *w
            // would have no value to read.
            ASSERT_TRUE(w) << "kein Wert trennt die Ordnung von " << a.name << " bei "
                           << double(wind);
            EXPECT_TRUE(
                reihenfolge::bitgleich(windchill::gefuehlt(*w, wind), versprochen(*w, wind)))
                << "bei " << double(*w) << " rechnet das Programm wie " << a.name;
        }
        // The loop above checks only the separating temperatures; this one holds the program to
        // the promised bits at all the generated ones.
        for (const long double t : temperaturen)
            ASSERT_TRUE(reihenfolge::bitgleich(windchill::gefuehlt(t, wind), versprochen(t, wind)))
                << double(t) << " " << double(wind);
    }
}

// Both limits are inclusive: 10.0 °C and 4.8 km/h pass, 10.1 and 4.7 fail. The two flags are set
// independently, so 11 °C without wind raises both, and cold has no lower limit here, as -99.9 °C
// shows.
TEST(Bereich, giltBisZehnGradUndAbVierKommaAchtKilometerProStunde) {
    struct Fall {
        long double t, v;
        bool zuWarm, zuWenigWind;
    };
    const Fall faelle[] = {
        {10.0L, 4.8L, false, false},   {10.1L, 4.8L, true, false}, {10.0L, 4.7L, false, true},
        {-50.0L, 80.0L, false, false}, {11.0L, 0.0L, true, true},  {-99.9L, 4.8L, false, false},
    };
    for (const Fall& f : faelle) {
        const windchill::Bereich b = windchill::pruefeBereich(f.t, f.v);
        EXPECT_EQ(b.zuWarm, f.zuWarm) << double(f.t) << " " << double(f.v);
        EXPECT_EQ(b.zuWenigWind, f.zuWenigWind) << double(f.t) << " " << double(f.v);
        EXPECT_EQ(b.gueltig(), !f.zuWarm && !f.zuWenigWind);
    }
    EXPECT_EQ(windchill::meldung(windchill::pruefeBereich(10.1L, 5.0L)),
              "Die Windchill-Formel gilt nur für Lufttemperaturen bis 10 °C.");
    EXPECT_EQ(windchill::meldung(windchill::pruefeBereich(0.0L, 4.7L)),
              "Die Windchill-Formel gilt nur für Windgeschwindigkeiten ab 4,8 km/h.");
    // With both limits broken the messages are joined by "\n\r", temperature first; the sheet
    // model's test expects the same text.
    EXPECT_EQ(windchill::meldung(windchill::pruefeBereich(12.0L, 1.0L)),
              "Die Windchill-Formel gilt nur für Lufttemperaturen bis 10 °C.\n\r"
              "Die Windchill-Formel gilt nur für Windgeschwindigkeiten ab 4,8 km/h.");
    EXPECT_EQ(windchill::meldung(windchill::pruefeBereich(10.0L, 4.8L)), "");
}

TEST(Wind, wirdMitEinerMultiplikationInKilometerProStundeUmgerechnet) {
    EXPECT_EQ(windchill::inKmH(12.3L, Windeinheit::KmH), 12.3L);
    EXPECT_EQ(windchill::inKmH(10.0L, Windeinheit::MeterProSekunde), 36.0L);
    // The exact comparison holds only if the program also does a single long double multiplication
    // by this factor; a detour through another unit could change the last bits.
    EXPECT_EQ(windchill::inKmH(1.3L, Windeinheit::MeterProSekunde), 1.3L * 3.6L);
    EXPECT_EQ(windchill::inKmH(2.7L, Windeinheit::Knoten), 2.7L * 1.852L);
    // 1.3 m/s is below the range, 1.4 m/s inside it; 2.5 knots below, 2.6 inside.
    EXPECT_FALSE(
        windchill::pruefeBereich(0.0L, windchill::inKmH(1.3L, Windeinheit::MeterProSekunde))
            .gueltig());
    // 1.4 * 3.6 is 5.04 and 2.6 * 1.852 is 4.8152, both above 4.8, while 1.3 * 3.6 is 4.68 and 2.5
    // * 1.852 is 4.63. The limit therefore applies to the converted wind.
    EXPECT_TRUE(windchill::pruefeBereich(0.0L, windchill::inKmH(1.4L, Windeinheit::MeterProSekunde))
                    .gueltig());
    EXPECT_FALSE(
        windchill::pruefeBereich(0.0L, windchill::inKmH(2.5L, Windeinheit::Knoten)).gueltig());
    EXPECT_TRUE(
        windchill::pruefeBereich(0.0L, windchill::inKmH(2.6L, Windeinheit::Knoten)).gueltig());
}

struct Feldfall {
    const char* name;
    const char* text;
    // Chooses the reader: true sends the text to liesWind, false to liesTemperatur.
    bool wind;
    // 0 stands for an accepted text; otherwise this is the feldpruefung::Fehler value as an int.
    int fehler;
    const char* meldung;
};

class Felder : public ::testing::TestWithParam<Feldfall> {};

TEST_P(Felder, pruefenWieDasTemperaturblatt) {
    const Feldfall& f = GetParam();
    const windchill::Eingabe e =
        f.wind ? windchill::liesWind(f.text) : windchill::liesTemperatur(f.text);
    EXPECT_EQ(e.fehler, f.fehler);
    EXPECT_EQ(windchill::meldung(e.fehler), f.meldung);
}

using F = feldpruefung::Fehler;
// Temperature may be negative, wind may not. Leading blanks are accepted but a trailing one makes
// the text no number. One decimal place and eight digits before the separator are the most
// allowed, so "12345678" passes and "123456789" fails.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, Felder,
    ::testing::Values(Feldfall{"negativeTemperatur", "-12,5", false, 0, ""},
                      Feldfall{"fuehrendeBlanks", "     -12,5", false, 0, ""},
                      Feldfall{"punkt", "3.5", true, 0, ""},
                      Feldfall{"keineZahl", "kalt", false, int(F::KeineZahl),
                               "Die eingegebene Zeichenkette stellt keine Zahl dar."},
                      Feldfall{"blankAmEnde", "5 ", true, int(F::KeineZahl),
                               "Die eingegebene Zeichenkette stellt keine Zahl dar."},
                      Feldfall{"zweiNachkommastellen", "-10,25", false,
                               int(F::ZuVieleNachkommastellen),
                               "Die Zahl darf maximal nur 1 Nachkommastellen haben."},
                      Feldfall{"neunVorkommastellen", "123456789", true,
                               int(F::ZuVieleVorkommastellen),
                               "Bitte geben Sie maximal nur 8 Vorkommastellen ein."},
                      Feldfall{"achtVorkommastellen", "12345678", true, 0, ""},
                      Feldfall{"negativerWind", "-5", true, int(F::Negativ),
                               "Es dürfen nur positive Zahlen eingegeben werden."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Listen, zeigenEineNachkommastelleInZehnZeichen) {
    const windchill::Satz s = windchill::satzAus(-10.0L, 20.0L, windchill::gefuehlt(-10.0L, 20.0L));
    EXPECT_EQ(s.T.str(), "     -10,0");
    EXPECT_EQ(s.V.str(), "      20,0");
    EXPECT_EQ(s.W.str(), "     -17,9");
    EXPECT_FALSE(windchill::zuBreit(s));
    // "-12345678,5" has 11 characters, one more than a list column holds.
    EXPECT_TRUE(windchill::zuBreit(windchill::satzAus(-12345678.5L, 5.0L, -1.0L)));
}

// The list receives finished texts, so its order has to come from the values read back out of
// them. Equal temperatures are ordered by wind: the three records at -5,0 stand with 5,0, 15,0 and
// 80,0.
TEST(Listen, ordnenNachLufttemperaturUndDannWindNachDemWert) {
    Sitzung s;
    Satzliste& l = s.Windchillsaetze;
    EXPECT_TRUE(l.hatEigeneSortierung());
    // In byte order "-5" would stand before "-10" and "5" before "-5".
    for (const auto& [t, v] : std::vector<std::pair<long double, long double>>{{5.0L, 10.0L},
                                                                               {-5.0L, 80.0L},
                                                                               {-10.0L, 20.0L},
                                                                               {-5.0L, 5.0L},
                                                                               {10.0L, 5.0L},
                                                                               {-5.0L, 15.0L}}) {
        const windchill::Satz satz = windchill::satzAus(t, v, windchill::gefuehlt(t, v));
        l.einfuegen({satz.T.str(), satz.V.str(), satz.W.str()});
    }
    EXPECT_EQ(l.spalte(0), (std::vector<std::string>{"     -10,0", "      -5,0", "      -5,0",
                                                     "      -5,0", "       5,0", "      10,0"}));
    // Read together with column 0: the same position in both columns belongs to the same record.
    EXPECT_EQ(l.spalte(1), (std::vector<std::string>{"      20,0", "       5,0", "      15,0",
                                                     "      80,0", "      10,0", "       5,0"}));
    // A record held already is not listed twice.
    const windchill::Satz doppelt =
        windchill::satzAus(-5.0L, 15.0L, windchill::gefuehlt(-5.0L, 15.0L));
    // -1 reports that nothing was inserted, and the count stays at 6.
    EXPECT_EQ(l.einfuegen({doppelt.T.str(), doppelt.V.str(), doppelt.W.str()}), -1);
    EXPECT_EQ(l.anzahl(), 6);
}

// Only the sign of the result matters. "-0,0" and "0,0" are equal although their texts differ, and
// a text that is no number sorts behind a number.
TEST(Listen, vergleichenZahltexteNachDemWert) {
    EXPECT_LT(VergleicheNachWert("     -10,0", "      -5,0"), 0);
    EXPECT_LT(VergleicheNachWert("      -5,0", "       5,0"), 0);
    EXPECT_EQ(VergleicheNachWert("      -0,0", "       0,0"), 0);
    EXPECT_GT(VergleicheNachWert("      80,0", "       5,0"), 0);
    EXPECT_GT(VergleicheNachWert("abc", "       5,0"), 0);
}

// The records run row by row: 16 winds for one temperature, then the next temperature. Index 16
// therefore starts the second row at 0 °C, and index 17 is its second wind, 10 km/h. 12 rows of 16
// make 192.
TEST(Tabelle, hatZwoelfZeilenUndSechzehnSpaltenOhneDoppelte) {
    ASSERT_EQ(windchill::TabellenSaetze, 192);
    std::set<std::pair<long double, long double>> gesehen;
    for (int i = 0; i < windchill::TabellenSaetze; ++i) {
        const windchill::Wert w = windchill::tabellensatz(i);
        EXPECT_TRUE(windchill::pruefeBereich(w.temperatur, w.wind).gueltig()) << i;
        EXPECT_TRUE(reihenfolge::bitgleich(w.gefuehlt, windchill::gefuehlt(w.temperatur, w.wind)));
        EXPECT_FALSE(windchill::zuBreit(windchill::satzAus(w.temperatur, w.wind, w.gefuehlt)));
        // A repeated pair would not enlarge the set, so a final size of 192 proves that no
        // combination occurs twice.
        gesehen.insert({w.temperatur, w.wind});
    }
    EXPECT_EQ(gesehen.size(), 192u);
    const windchill::Wert erster = windchill::tabellensatz(0);
    const windchill::Wert letzter = windchill::tabellensatz(191);
    EXPECT_EQ(erster.temperatur, 5.0L);
    EXPECT_EQ(erster.wind, 5.0L);
    EXPECT_EQ(letzter.temperatur, -50.0L);
    EXPECT_EQ(letzter.wind, 80.0L);
    EXPECT_EQ(windchill::tabellensatz(16).temperatur, 0.0L);
    EXPECT_EQ(windchill::tabellensatz(17).wind, 10.0L);
}

// The cases sit on both sides of each band edge: the bands begin at -28, -40, -48 and -55 and
// reach down to the degree above the next edge.
TEST(Gefahr, folgtDenBaendernInGanzenGraden) {
    const std::pair<int, Gefahr> faelle[] = {
        {-27, Gefahr::Gering},   {-28, Gefahr::Hoch},     {-39, Gefahr::Hoch},
        {-40, Gefahr::SehrHoch}, {-47, Gefahr::SehrHoch}, {-48, Gefahr::Schwer},
        {-54, Gefahr::Schwer},   {-55, Gefahr::Extrem},   {-81, Gefahr::Extrem},
        {4, Gefahr::Gering},
    };
    for (const auto& [grad, gefahr] : faelle)
        EXPECT_EQ(windchill::gefahr(grad), gefahr) << grad;
    // -27.45 rounds to -27 and stays below the bands; -27.5 would be -28.
    EXPECT_EQ(windchill::gefahr(windchill::ganzeGrad(windchill::gefuehlt(-15.0L, 40.0L))),
              Gefahr::Gering);
    // Halves round away from zero, so -27.5 already belongs to the next band.
    EXPECT_EQ(windchill::ganzeGrad(-27.5L), -28);
    EXPECT_EQ(windchill::ganzeGrad(-0.4L), 0);
    // Every band darker than the one before.
    int grau = 256;
    // Starting from 256 lets the first tone be as light as 255; after that each tone must be
    // strictly smaller than the one before.
    for (Gefahr g :
         {Gefahr::Gering, Gefahr::Hoch, Gefahr::SehrHoch, Gefahr::Schwer, Gefahr::Extrem}) {
        EXPECT_LT(windchill::grauton(g), grau);
        grau = windchill::grauton(g);
        // The lowest band has no legend text; the other four must have one.
        EXPECT_EQ(windchill::legende(g).empty(), g == Gefahr::Gering);
    }
}

} // namespace
