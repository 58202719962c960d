// The temperature sheet's model without its window: variants, input, the refused value,
// the lists' checks and the norm lists.
#include "core/temperature/temperatur_texte.h"
#include "core/temperature/temperaturmodell.h"

#include <gtest/gtest.h>

namespace {

using blatt::Ort;
using temperatur::Skala;

// Opens a model on a session of its own; GoogleTest builds the fixture anew for each test, so no
// records or values carry over.
struct Blatt : ::testing::Test {
    explicit Blatt(std::uint8_t typ = 41) {
        // The type is set before oeffne, which chooses the shown scales and the starting focus by
        // it.
        sitzung.Typ = typ;
        modell.oeffne();
    }
    // Types a text into the field of a scale and computes; the other fields hold "1".
    std::string rechne(Skala s, std::string_view text) {
        // The number of a scale is also its column: Kelvin 0, Celsius 1, Fahrenheit 2.
        const auto spalte = static_cast<std::size_t>(s);
        modell.betrete(Ort::feld(spalte));
        EXPECT_EQ(modell.eingabefeld(), Ort::feld(spalte));
        // The "1" in the other fields is a valid number, so computing from the wrong field would
        // show up in the values.
        std::vector<std::string> felder(3, "1");
        felder[spalte] = text;
        // Gives back the refusal message, empty when the input was accepted.
        return modell.berechne(felder);
    }
    // Stands before modell because members are built in this order and the model is constructed on
    // the session.
    Sitzung sitzung;
    Temperaturmodell modell{sitzung};
};

TEST_F(Blatt, oeffnetMitDemNullpunkt) {
    // fokus5 counts from 1 and Ort::feld from 0, so both lines mean the Celsius field.
    EXPECT_EQ(modell.fokus5(), 2);
    EXPECT_EQ(modell.fokus(), Ort::feld(1));
    // Right after opening, the model already holds 0 °C and can insert it without any input.
    EXPECT_EQ(modell.fuegeEin().index, 0);
    EXPECT_EQ(modell.satz(), (Satzliste::Satz{"    273,15", "      0,00", "     32,00"}));
    EXPECT_EQ(modell.grundtext(), temperatur_texte::Rundungshinweis);
    EXPECT_EQ(modell.normlistenEinheit(), "Celsius");
}

TEST_F(Blatt, listeStehtFuerDasFeldIhrerSkala) {
    modell.betrete(Ort::liste(2));
    // 1 to 3 are the fields and 4 to 6 the lists, so the third list is 6.
    EXPECT_EQ(modell.fokus5(), 6);
    EXPECT_EQ(modell.normlistenEinheit(), "Fahrenheit");
    // eingabefeld does more than answer: it moves the focus from the list to the field of the same
    // scale, from 6 to 3.
    EXPECT_EQ(modell.eingabefeld(), Ort::feld(2));
    EXPECT_EQ(modell.fokus5(), 3);
    modell.betrete(Ort::liste(3)); // no such column
    EXPECT_EQ(modell.fokus5(), 3);
}

TEST_F(Blatt, abgelehnterWertBleibtSeinerSkala) {
    EXPECT_EQ(rechne(Skala::Celsius, "100"), "");
    EXPECT_EQ(modell.werte().K, 100.0L + temperatur::Nullpunkt);
    // Kelvin refuses a negative value but keeps it; Celsius and Fahrenheit stay as they were.
    EXPECT_EQ(rechne(Skala::Kelvin, "-5"), "Es dürfen nur positive Zahlen eingegeben werden.");
    EXPECT_EQ(modell.werte().K, -5.0L);
    EXPECT_EQ(modell.werte().C, 100.0L);
    EXPECT_EQ(modell.werte().F, 212.0L);
}

// An input that is accepted as a number, and the refusals expected when it is inserted.
struct PruefFall {
    const char* name;
    Skala skala;
    const char* text;
    bool nullpunkt; // the absolute-zero message with its sound
    bool breite;    // the width message
};

// Blatt is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Prueftabelle : public Blatt, public ::testing::WithParamInterface<PruefFall> {};

TEST_P(Prueftabelle, satzInAlleListenOderInKeine) {
    const PruefFall& f = GetParam();
    // The input itself must pass; the refusals come only from fuegeEin.
    ASSERT_EQ(rechne(f.skala, f.text), "");
    const blatt::Einfuegung e = modell.fuegeEin();
    std::vector<blatt::Ablehnung> erwartet;
    // The expected reasons are built in the order they must appear, absolute zero before width.
    if (f.nullpunkt)
        erwartet.push_back({std::string(temperatur_texte::UnterNullpunkt), true});
    if (f.breite)
        erwartet.push_back({temperatur::meldung(temperatur::Einfuegepruefung{false, true}), false});
    ASSERT_EQ(e.gruende.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(e.gruende[i].text, erwartet[i].text) << i;
        EXPECT_EQ(e.gruende[i].frageton, erwartet[i].frageton) << i;
    }
    const bool abgelehnt = f.nullpunkt || f.breite;
    EXPECT_EQ(e.index, abgelehnt ? -1 : 0);
    // Looks into the session directly: a refused record must not have reached the list there.
    EXPECT_EQ(sitzung.Temperatursaetze.anzahl(), abgelehnt ? 0 : 1);
}

// At 9999999 °C Fahrenheit is 18000030,20, eleven characters and too wide. -300 °C is -26,85 K and
// -500 °F is about -22,41 K, both too cold but narrow enough.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Prueftabelle,
    ::testing::Values(PruefFall{"angenommen", Skala::Celsius, "-273,15", false, false},
                      PruefFall{"unterNull", Skala::Celsius, "-300", true, false},
                      PruefFall{"zuBreit", Skala::Celsius, "9999999", false, true},
                      // The absolute-zero message first, its sound, then the width one stays.
                      PruefFall{"beides", Skala::Celsius, "-9999999", true, true},
                      PruefFall{"fahrenheitUnterNull", Skala::Fahrenheit, "-500", true, false}),
    [](const auto& info) { return info.param.name; });

struct NormFall {
    const char* name;
    std::int32_t fokus5;
    int saetze;
    // The index of the last record, so one less than saetze.
    int maximum;
    std::size_t spalte;
    // The test reads C alone from it; K and F are compared with what normSatz gives.
    temperatur::Werte letzter;
};

class Normlauf : public Blatt, public ::testing::WithParamInterface<NormFall> {};

TEST_P(Normlauf, saetzeUndGauge) {
    const NormFall& f = GetParam();
    // Turns the number back into a place: 3 is field 2, and 5 is list 1.
    modell.betrete(f.fokus5 <= 3 ? Ort::feld(static_cast<std::size_t>(f.fokus5 - 1))
                                 : Ort::liste(static_cast<std::size_t>(f.fokus5 - 4)));
    EXPECT_EQ(modell.normSaetze(), f.saetze);
    EXPECT_EQ(modell.normMaximum(), f.maximum);
    EXPECT_EQ(modell.normSpalte(), f.spalte);
    // Loads the last record into the model's values; the indexes start at 0.
    modell.normsatz(f.saetze - 1);
    const auto s = static_cast<Skala>(f.spalte);
    const temperatur::Werte erwartet = temperatur::normSatz(s, f.saetze - 1);
    EXPECT_EQ(modell.werte().K, erwartet.K);
    EXPECT_EQ(modell.werte().F, erwartet.F);
    EXPECT_EQ(modell.werte().C, f.letzter.C);
}

// The Celsius case starts from its list, so a focus on a list must choose the same norm list as
// the field would.
INSTANTIATE_TEST_SUITE_P(
    Skalen, Normlauf,
    ::testing::Values(
        NormFall{"kelvin", 1, 501, 500, 0, {500.0L, 500.0L - 273.15L, 0.0L}},
        NormFall{"celsiusListe", 5, 161, 160, 1, {0.0L, 60.0L, 0.0L}},
        NormFall{
            "fahrenheit", 3, 321, 320, 2, {0.0L, temperatur::celsiusAusFahrenheit(150.0L), 0.0L}}),
    [](const auto& info) { return info.param.name; });

// Type 43 shows Kelvin and Fahrenheit but not Celsius.
struct Variantenblatt : Blatt {
    Variantenblatt() : Blatt(43) {}
};

TEST_F(Variantenblatt, kopiertUndBenenntNurDieGezeigtenSkalen) {
    EXPECT_EQ(modell.fokus5(), 1);
    ASSERT_EQ(modell.fuegeEin().index, 0);
    const tabellentext::Tabelle t = modell.tabelle();
    EXPECT_EQ(t.kopf, (std::vector<std::string>{"°K", "°F"}));
    ASSERT_EQ(t.zeilen.size(), 1u);
    // The hidden Celsius text is left out although the record holds it, and the alignment blanks
    // are still there at this stage.
    EXPECT_EQ(t.zeilen[0], (std::vector<std::string>{"    273,15", "     32,00"}));
    EXPECT_EQ(modell.dateiname(), "Kelvin - Fahrenheit");
}

// Builds its own session and model, because it also needs the variant that oeffne returns.
TEST(Varianten, ohneFahrenheitKeinRundungshinweis) {
    Sitzung sitzung;
    sitzung.Typ = 42;
    Temperaturmodell modell{sitzung};
    EXPECT_FALSE(modell.oeffne().zeigt(Skala::Fahrenheit));
    EXPECT_EQ(modell.grundtext(), "");
}

} // namespace
