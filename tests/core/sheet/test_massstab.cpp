/*
 * Follows a map scale from the typed text to the sheet that converts with it. A table of texts
 * checks what massstab::lies accepts and which error it gives; the later tests build their scales
 * directly, so they don't depend on the reader. The rate is compared without tolerance against a
 * single division of whole numbers, and the sheet texts and the data sheet are checked against
 * rates worked out by hand.
 */
#include "core/sheet/massstab.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using massstab::Einheit;
using massstab::Fehler;

struct Lesefall {
    const char* name;
    const char* text;
    Fehler fehler;
    std::int64_t zahl;
    // True when the number stands before the colon; "1:1" counts as no enlargement. Not compared
    // for refused texts.
    bool vergroesserung;
};

class Lesen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Lesen, nimmtDieGetipptenFormen) {
    const Lesefall& f = GetParam();
    const massstab::Lesung l = massstab::lies(f.text);
    EXPECT_EQ(l.fehler, f.fehler);
    if (f.fehler == Fehler::Keiner) {
        EXPECT_EQ(l.massstab.Zahl, f.zahl);
        EXPECT_EQ(l.massstab.Vergroesserung, f.vergroesserung);
    } else {
        // A refused text must not leave a half-read number behind, such as the 25 of "1 : 25,5".
        EXPECT_EQ(l.massstab.Zahl, 0);
    }
}

constexpr Fehler Gut = Fehler::Keiner;
// A dot may only part groups of three digits, so "1 : 2.50" and "1 : 25.0000" fall here, as do a
// sign and a blank inside the number.
constexpr Fehler Falsch = Fehler::KeinMassstab;
// The form is right but the number lies outside 1 to 100.000.000. A number too long for
// std::int64_t gets this error too, not KeinMassstab.
constexpr Fehler Bereich = Fehler::AusserhalbDesBereichs;

// A lone number N is read as 1 : N, and blanks around the parts don't matter. A remark in
// parentheses is ignored even when it holds a digit: "1 : 45 (0)" gives 45. One side has to be 1,
// so "2:3" is refused.
INSTANTIATE_TEST_SUITE_P(
    Formen, Lesen,
    ::testing::Values(Lesefall{"ohneBlanks", "1:25000", Gut, 25000, false},
                      Lesefall{"mitBlanksUndPunkt", "1 : 25.000", Gut, 25000, false},
                      Lesefall{"nurDieZahl", "25000", Gut, 25000, false},
                      Lesefall{"vergroesserung", "10:1", Gut, 10, true},
                      Lesefall{"blanksAussen", "  1 : 50  ", Gut, 50, false},
                      Lesefall{"vorschlagMitSpur", "1 : 87 (H0)", Gut, 87, false},
                      Lesefall{"vorschlagNull", "1 : 45 (0)", Gut, 45, false},
                      Lesefall{"einsZuEins", "1:1", Gut, 1, false},
                      Lesefall{"hundertMillionen", "1 : 100.000.000", Gut, 100000000, false},
                      Lesefall{"hundertMillionenGross", "100000000:1", Gut, 100000000, true},
                      Lesefall{"leer", "", Falsch, 0, false},
                      Lesefall{"buchstaben", "1 : viel", Falsch, 0, false},
                      Lesefall{"keineEins", "2:3", Falsch, 0, false},
                      Lesefall{"zweiDoppelpunkte", "1:2:3", Falsch, 0, false},
                      Lesefall{"komma", "1 : 25,5", Falsch, 0, false},
                      Lesefall{"falscheGruppe", "1 : 2.50", Falsch, 0, false},
                      Lesefall{"vierStellenGruppe", "1 : 25.0000", Falsch, 0, false},
                      Lesefall{"negativ", "-5", Falsch, 0, false},
                      Lesefall{"blankInDerZahl", "1 : 25 000", Falsch, 0, false},
                      Lesefall{"offeneKlammer", "1 : 87 H0)", Falsch, 0, false},
                      Lesefall{"null", "0", Bereich, 0, false},
                      Lesefall{"einsZuNull", "1:0", Bereich, 0, false},
                      Lesefall{"zuGross", "1 : 100.000.001", Bereich, 0, false},
                      Lesefall{"vielZuGross", "1:99999999999999999999999", Bereich, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Meldungen, sagenWasFehlt) {
    EXPECT_EQ(massstab::meldung(Fehler::KeinMassstab),
              "Bitte geben Sie einen Maßstab wie \"1 : 25.000\", \"1:25000\", \"25000\" oder "
              "\"10:1\" ein.");
    EXPECT_EQ(massstab::meldung(Fehler::AusserhalbDesBereichs),
              "Die Maßzahl des Maßstabs muss zwischen 1 und 100.000.000 liegen.");
    EXPECT_EQ(massstab::meldung(Fehler::Keiner), "");
}

TEST(Vorschlaege, lassenSichAlleLesen) {
    for (std::string_view v : massstab::Vorschlaege)
        EXPECT_EQ(massstab::lies(v).fehler, Gut) << v;
}

TMassstab mass(std::int64_t zahl, Einheit plan, Einheit natur, bool gross = false) {
    TMassstab m;
    m.Zahl = zahl;
    m.Vergroesserung = gross;
    m.Plan = plan;
    m.Natur = natur;
    return m;
}

// The rate for every pair of units, as one division of exact whole numbers.
TEST(Kurs, istNMalZehnHochKFuerJedesEinheitenpaar) {
    const long double zehnHoch[] = {1e-6L, 1e-5L, 1e-4L, 1e-3L,  1e-2L,
                                    1e-1L, 1.0L,  10.0L, 100.0L, 1000.0L};
    for (Einheit plan : massstab::Planeinheiten) {
        for (Einheit natur : massstab::Natureinheiten) {
            // The power of ten that turns the plan unit into the nature unit: centimetre to metre
            // gives -2.
            const int k = massstab::zehnerpotenz(plan) - massstab::zehnerpotenz(natur);
            // Both bounds are asserted because k + 6 indexes the ten entries of zehnHoch below.
            ASSERT_GE(k, -6);
            ASSERT_LE(k, 3);
            for (const std::int64_t n : {std::int64_t{1}, std::int64_t{87}, std::int64_t{25000},
                                         std::int64_t{100000000}}) {
                const auto nl = static_cast<long double>(n);
                // The exact whole numbers above and below the one division.
                long double oben = nl, unten = 1.0L;
                // At most one of the two loops runs. For 25000 and k = -2 the quotient is 25000 /
                // 100; both sides stay whole, so the division is the only step that rounds.
                for (int i = 0; i < k; ++i)
                    oben = oben * 10.0L;
                for (int i = 0; i < -k; ++i)
                    unten = unten * 10.0L;
                EXPECT_EQ(massstab::kurs(mass(n, plan, natur)), oben / unten)
                    << n << " " << int(plan) << " " << int(natur);
                // For an enlargement N goes below the line, so the rate is 10^k / N: 10 : 1 in
                // equal units gives 0,1.
                long double gOben = 1.0L, gUnten = nl;
                for (int i = 0; i < k; ++i)
                    gOben = gOben * 10.0L;
                for (int i = 0; i < -k; ++i)
                    gUnten = gUnten * 10.0L;
                EXPECT_EQ(massstab::kurs(mass(n, plan, natur, true)), gOben / gUnten);
                // Near the decimal value N × 10^k.
                const long double genau = nl * zehnHoch[k + 6];
                // The negative powers in zehnHoch are themselves rounded, so this check alone
                // allows a tolerance.
                EXPECT_NEAR(static_cast<double>(massstab::kurs(mass(n, plan, natur)) / genau), 1.0,
                            1e-15);
            }
        }
    }
    // 1 cm on the map at 1 : 25.000 is 250 m; 25.000 × 10^-2 in one rounded division, not
    // a multiplication by the rounded 0.01.
    EXPECT_EQ(massstab::kurs(mass(25000, Einheit::Zentimeter, Einheit::Meter)), 250.0L);
    EXPECT_EQ(massstab::kurs(mass(3, Einheit::Millimeter, Einheit::Meter)), 3.0L / 1000.0L);
    // Shows that 3 is a telling number: multiplying by the rounded 0.001 gives another value, so
    // the line above can tell the two ways apart.
    EXPECT_NE(3.0L / 1000.0L, 3.0L * 0.001L);
    EXPECT_EQ(massstab::kurs(mass(87, Einheit::Millimeter, Einheit::Kilometer)), 87.0L / 1e6L);
    EXPECT_EQ(massstab::kurs(mass(10, Einheit::Zentimeter, Einheit::Zentimeter, true)), 0.1L);
}

TEST(Texte, lesenSichWieEinNutzerSieSagt) {
    const massstab::Blatttexte t =
        massstab::blatttexte(mass(25000, Einheit::Zentimeter, Einheit::Meter));
    EXPECT_EQ(t.hin, "1 Zentimeter auf der Karte = 250 Meter in der Natur");
    EXPECT_EQ(t.zurueck, "1 Meter in der Natur = 0,004 Zentimeter auf der Karte");
    EXPECT_EQ(t.kopfzeile, "Maßstab 1 : 25.000");
    EXPECT_EQ(t.fenstertitel, "Maßstab 1 : 25.000 - Maßstabsberechnung");
    EXPECT_EQ(t.feld1, "Länge auf der Karte in Zentimeter");
    EXPECT_EQ(t.feld2, "Länge in der Natur in Meter");
    EXPECT_EQ(t.kopf1, "Karte: cm");
    EXPECT_EQ(t.kopf2, "Natur: m");

    // With an enlargement the map is the larger side: 1 ÷ 10 = 0,1 going to nature, and 10 on the
    // way back.
    const massstab::Blatttexte g =
        massstab::blatttexte(mass(10, Einheit::Millimeter, Einheit::Millimeter, true));
    EXPECT_EQ(g.kopfzeile, "Maßstab 10 : 1");
    EXPECT_EQ(g.hin, "1 Millimeter auf der Karte = 0,1 Millimeter in der Natur");
    EXPECT_EQ(g.zurueck, "1 Millimeter in der Natur = 10 Millimeter auf der Karte");

    EXPECT_EQ(massstab::text(mass(100000000, Einheit::Meter, Einheit::Kilometer)),
              "1 : 100.000.000");
}

TEST(Datenblatt, nenntDieEinheitenUndDenKurs) {
    TDatenblatt blatt;
    // Starts at 0, so the 3 expected below can only come from ladeDatenblatt.
    std::int32_t nachkomma = 0;
    massstab::ladeDatenblatt(mass(50000, Einheit::Zentimeter, Einheit::Kilometer), blatt,
                             nachkomma);
    EXPECT_EQ(blatt.Kurs, 0.5L);
    EXPECT_EQ(blatt.Name1.str(), "Zentimeter");
    EXPECT_EQ(blatt.Kurz1.str(), "cm");
    EXPECT_EQ(blatt.Name2.str(), "Kilometer");
    EXPECT_EQ(blatt.Kurz2.str(), "km");
    EXPECT_EQ(nachkomma, 3);
}

} // namespace
