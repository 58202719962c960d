// The two-unit sheet's model without its window: input side, computation, the lists' checks,
// clicks on list lines, the norm list and the rate dialog's draft.
#include "core/common/text.h"
#include "core/sheet/umrechenmodell.h"
#include "core/sheet/umrechnung.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using blatt::Ort;

// "DM <-> €uro": 1 €uro = 1,95583 DM, 2 decimals, input on €uro.
struct Euroblatt : ::testing::Test {
    Euroblatt() {
        sitzung.Typ = 11;
        modell.oeffne();
        modell.baue();
    }
    Sitzung sitzung;
    Umrechenmodell modell{sitzung};
};

struct FokusFall {
    const char* name;
    std::int32_t vorher;
    Ort betreten;
    std::int32_t fokus2;     // after entering
    std::int32_t nachFeld;   // after "Berechnen" asked for the input field
    std::string normEinheit; // on the norm list button afterwards
    std::size_t normSpalte;
};

class Fokustabelle : public ::testing::TestWithParam<FokusFall> {};

TEST_P(Fokustabelle, eingabeseiteUndIhreFolgen) {
    const FokusFall& f = GetParam();
    Sitzung sitzung;
    sitzung.Typ = 11;
    Umrechenmodell modell{sitzung};
    modell.oeffne();
    sitzung.Fokus2 = f.vorher;
    modell.betrete(f.betreten);
    EXPECT_EQ(sitzung.Fokus2, f.fokus2);
    EXPECT_EQ(modell.normlistenEinheit(), f.normEinheit);
    EXPECT_EQ(modell.normSpalte(), f.normSpalte);
    const Ort feld = modell.eingabefeld();
    EXPECT_EQ(sitzung.Fokus2, f.nachFeld);
    EXPECT_EQ(feld.istFeld(), f.nachFeld != 0);
    if (feld.istFeld()) {
        EXPECT_EQ(feld, modell.fokus());
    }
}

INSTANTIATE_TEST_SUITE_P(Orte, Fokustabelle,
                         ::testing::Values(FokusFall{"feld1", 2, Ort::feld(0), 1, 1, "€UR", 0},
                                           FokusFall{"feld2", 1, Ort::feld(1), 2, 2, "DM", 1},
                                           FokusFall{"liste1", 2, Ort::liste(0), 3, 1, "€UR", 0},
                                           FokusFall{"liste2", 1, Ort::liste(1), 4, 2, "DM", 1},
                                           // No third column: the input stays where it was.
                                           FokusFall{"keineDritteSpalte", 2, Ort::liste(2), 2, 2,
                                                     "DM", 1},
                                           FokusFall{"nochKeinOrt", 0, Ort{}, 0, 0, "", 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Euroblatt, startetMitEinemEuro) {
    EXPECT_EQ(modell.fuegeEin().index, 0);
    EXPECT_EQ(modell.satz(), (Satzliste::Satz{"             1,00", "             1,96"}));
    EXPECT_EQ(modell.grundtext(), umrechnung::rundungsHinweis(2));
}

TEST_F(Euroblatt, rechnetVonDerEingabeseiteAus) {
    // A value of unit 2 whose quotient by the rate has other bits than its product with the
    // rate's reciprocal.
    volatile long double kurs = 1.95583L;
    int n = 1;
    while (n < 10000 && static_cast<long double>(n) / kurs == n * (1.0L / kurs))
        ++n;
    ASSERT_LT(n, 10000);
    // Each field's text goes in; the input side's is read.
    sitzung.Fokus2 = fokus2::ListeEinheit2; // a list stands for its field
    ASSERT_EQ(modell.eingabefeld(), Ort::feld(1));
    EXPECT_EQ(modell.berechne({"7", std::to_string(n)}), "");
    // Unit 1 is unit 2 divided by the rate, never multiplied by its reciprocal.
    EXPECT_EQ(modell.wert2(), static_cast<long double>(n));
    EXPECT_EQ(modell.wert1(), static_cast<long double>(n) / 1.95583L);
    modell.betrete(Ort::feld(0));
    EXPECT_EQ(modell.berechne({"3", "7"}), "");
    EXPECT_EQ(modell.wert1(), 3.0L);
    EXPECT_EQ(modell.wert2(), 3.0L * 1.95583L);
}

TEST_F(Euroblatt, abgelehnteEingabeLaesstDieWerte) {
    modell.betrete(Ort::feld(0));
    EXPECT_EQ(modell.berechne({"1,234", "1"}),
              "Die Zahl darf maximal nur 2 Nachkommastellen haben.");
    EXPECT_EQ(modell.berechne({"-1", "1"}), "Es dürfen nur positive Zahlen eingegeben werden.");
    EXPECT_EQ(modell.wert1(), 1.0L);
    EXPECT_EQ(modell.wert2(), 1.95583L);
}

TEST_F(Euroblatt, zuBreiteZeileKommtInKeineListe) {
    ASSERT_EQ(modell.fuegeEin().index, 0);
    modell.betrete(Ort::feld(0));
    // 14 digits fit the field; times the rate they need 15 before the decimals.
    ASSERT_EQ(modell.berechne({"99999999999999", ""}), "");
    const blatt::Einfuegung e = modell.fuegeEin();
    EXPECT_EQ(e.index, -1);
    ASSERT_EQ(e.gruende.size(), 1u);
    EXPECT_EQ(e.gruende[0].text, umrechnung::zuLangText());
    EXPECT_FALSE(e.gruende[0].frageton);
    EXPECT_EQ(sitzung.Blattsaetze.anzahl(), 1);
    // The fields show the refused record all the same.
    EXPECT_EQ(modell.satz()[0], "99999999999999,00");
    EXPECT_EQ(text::zeichenAnzahl(modell.satz()[1]), 18u);
}

TEST_F(Euroblatt, gleicherSatzNurEinmalUndKlickUebernimmtDieZeile) {
    ASSERT_EQ(modell.fuegeEin().index, 0);
    const blatt::Einfuegung nochmal = modell.fuegeEin();
    EXPECT_EQ(nochmal.index, -1);
    EXPECT_TRUE(nochmal.gruende.empty());
    modell.betrete(Ort::feld(0));
    ASSERT_EQ(modell.berechne({"0,5", ""}), "");
    ASSERT_EQ(modell.fuegeEin().index, 0);
    EXPECT_EQ(modell.index(), 0);
    ASSERT_TRUE(modell.waehle(1));
    EXPECT_EQ(modell.satz(), sitzung.Blattsaetze.satz(1));
    EXPECT_EQ(modell.index(), 1);
    EXPECT_FALSE(modell.waehle(2));
    EXPECT_FALSE(modell.waehle(-1));
    EXPECT_EQ(modell.index(), 1);
    EXPECT_TRUE(modell.entferne(1));
    EXPECT_FALSE(modell.entferne(1));
    EXPECT_EQ(modell.index(), -1);
}

TEST_F(Euroblatt, normlisteVomGroesstenWertAbwaerts) {
    ASSERT_EQ(modell.normSaetze(), 500);
    EXPECT_EQ(modell.normMaximum(), 500);
    modell.betrete(Ort::feld(1));
    modell.normsatz(0);
    EXPECT_EQ(modell.wert2(), 500.0L);
    EXPECT_EQ(modell.wert1(), 500.0L / 1.95583L);
    modell.normsatz(499);
    EXPECT_EQ(modell.wert2(), 1.0L);
    modell.betrete(Ort::liste(0));
    modell.normsatz(0);
    EXPECT_EQ(modell.wert1(), 500.0L);
    EXPECT_EQ(modell.normSpalte(), 0u);
}

TEST(Kursdialog, entwurfHinUndZurueck) {
    Sitzung sitzung;
    sitzung.Typ = 13; // free rate: the dialog asks for the names too
    Umrechenmodell modell{sitzung};
    const katalog::Zeile* zeile = modell.oeffne();
    ASSERT_NE(zeile, nullptr);
    EXPECT_FALSE(modell.nurKurs());
    EXPECT_TRUE(modell.ohneKurs());
    EXPECT_FALSE(modell.kursAenderbar());
    TEntwurf e = modell.entwurf();
    EXPECT_EQ(e.Kurs, 0.0L);
    EXPECT_EQ(e.Nachkomma, 3);
    e = TEntwurf{2.5L, 4, "Elle", "E", "Fuß", "F"};
    modell.uebernimmEntwurf(e);
    EXPECT_FALSE(modell.ohneKurs());
    EXPECT_EQ(sitzung.Datenblatt.Kurs, 2.5L);
    EXPECT_EQ(sitzung.Nachkomma, 4);
    EXPECT_EQ(sitzung.Datenblatt.Name1.str(), "Elle");
    EXPECT_EQ(sitzung.Datenblatt.Kurz2.str(), "F");
    EXPECT_EQ(modell.entwurf().Name2.str(), "Fuß");
    modell.kursErhalten(*zeile);
    EXPECT_TRUE(modell.kursAenderbar());
    EXPECT_EQ(sitzung.Fokus2, zeile->fokus2);
    EXPECT_EQ(modell.dateiname(), "Elle - Fuß");
    // The next opening starts without a changeable rate.
    modell.oeffne();
    EXPECT_FALSE(modell.kursAenderbar());

    sitzung.Typ = 12;
    modell.oeffne();
    EXPECT_TRUE(modell.nurKurs());
}

TEST_F(Euroblatt, tabelleUndBeschriftung) {
    ASSERT_EQ(modell.fuegeEin().index, 0);
    const tabellentext::Tabelle t = modell.tabelle();
    EXPECT_EQ(t.kopf, (std::vector<std::string>{"€UR", "DM"}));
    ASSERT_EQ(t.zeilen.size(), 1u);
    EXPECT_EQ(t.zeilen[0], modell.satz());
    EXPECT_EQ(modell.dateiname(), "€uro - Deutsche Mark");
    const Umrechenmodell::Beschriftung b = modell.beschriftung();
    EXPECT_EQ(b.kursHin, "1 €uro = 1,95583 Deutsche Mark");
    EXPECT_EQ(b.einheit1, "Betrag in €uro");
    EXPECT_EQ(b.kurz2, "DM");
}

} // namespace
