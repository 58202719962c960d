/*
 * Checks the temperature sheet through its controls: the start record and layout per conversion
 * code, computing from each scale, refused input, absolute zero, list width, duplicates, focus and
 * closing. The parameterised suites open the sheet and compare lists, fields, selection or label
 * with texts written out in the case. Kelvin, Celsius and Fahrenheit are scales 1 to 3 throughout,
 * and a hidden scale is still computed and listed. Sound recorders start once the sheet is open,
 * so they hold just what the later input caused.
 */
#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "form5test.h"
#include "gui/dialog/meldung.h"
#include "gui/ui/farben.h"

namespace {

// Shown after opening or computing when Fahrenheit is visible; code 42, without it, starts with an
// empty label. The text begins with a line break, which belongs to the comparison.
const QString Rundung =
    QStringLiteral("\nDie Fahrenheit-Angabe ist auf 2 Nachkommastellen gerundet.");

QColor rot() {
    return farben::alsQColor(Farbe(farbcode::Rot));
}

// ---- start state per conversion code ----

struct StartFall {
    const char* name;
    std::uint8_t typ;
    // Index 0 is Kelvin, 1 Celsius, 2 Fahrenheit. Where a scale is hidden, its zeros in feldOben
    // and spalte are fillers that the test doesn't read.
    std::array<bool, 3> sichtbar;
    std::array<int, 3> feldOben;
    std::array<int, 3> spalte;
    int fokusFeld;
    const char* normliste;
    bool rundung;
};

class Startzustand : public Temperaturblatt, public ::testing::WithParamInterface<StartFall> {};

TEST_P(Startzustand, einStartsatzFokusUndLayout) {
    const StartFall& fall = GetParam();
    oeffne(fall.typ);

    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // One record in each list, hidden ones too: the three lists have to keep equal length, as
        // a row number stands for the same record in them.
        EXPECT_EQ(zeilen(i).size(), 1);
        EXPECT_EQ(edit(i)->isVisible(), fall.sichtbar[i - 1]);
        EXPECT_EQ(liste(i)->isVisible(), fall.sichtbar[i - 1]);
        EXPECT_EQ(rb(i)->isVisible(), fall.sichtbar[i - 1]);
        EXPECT_EQ(kind<QLabel>(i == 1   ? "Label1"
                               : i == 2 ? "Label2"
                                        : "Label3")
                      ->isVisible(),
                  fall.sichtbar[i - 1]);
        EXPECT_EQ(kind<QLabel>(i == 1   ? "Label5"
                               : i == 2 ? "Label6"
                                        : "Label7")
                      ->isVisible(),
                  fall.sichtbar[i - 1]);
        if (fall.sichtbar[i - 1]) {
            EXPECT_EQ(edit(i)->geometry(), QRect(8, fall.feldOben[i - 1], 81, 22));
            EXPECT_EQ(liste(i)->pos(), QPoint(fall.spalte[i - 1], 120));
            EXPECT_EQ(rb(i)->pos(), QPoint(fall.spalte[i - 1] + 37, 360));
        }
    }
    EXPECT_EQ(satz(0), (QStringList{z10("273,15"), z10("0,00"), z10("32,00")}));
    EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(felder(), satz(0)); // the hidden scale's field is filled too
    EXPECT_EQ(fokus(), edit(fall.fokusFeld));
    // The whole text is selected, so typing replaces the start value.
    EXPECT_EQ(edit(fall.fokusFeld)->selectedText(), edit(fall.fokusFeld)->text());
    EXPECT_EQ(form5.fokus5(), fall.fokusFeld);
    EXPECT_TRUE(rb(fall.fokusFeld)->isChecked());
    EXPECT_EQ(knopf("Button5")->text(), QString::fromUtf8(fall.normliste));
    EXPECT_EQ(label4()->text(), fall.rundung ? Rundung : QString());
    EXPECT_TRUE(knopf("Button4")->isEnabled());
    EXPECT_FALSE(kind<QGroupBox>("GroupBox1")->isVisible());
    EXPECT_FALSE(kind<QProgressBar>("Prozent1")->isVisible());
    EXPECT_EQ(form5.windowTitle(), QStringLiteral("Temperatur-Wandlex"));
}

// Visible fields close ranks: in code 43 Fahrenheit takes the top of 40 that Celsius has in code
// 41. With two scales the columns start at 60 and 164 instead of 8. The input begins in Celsius if
// it is visible, otherwise in Kelvin.
INSTANTIATE_TEST_SUITE_P(Typen, Startzustand,
                         ::testing::Values(StartFall{"alleDrei",
                                                     41,
                                                     {true, true, true},
                                                     {16, 40, 64},
                                                     {8, 112, 216},
                                                     2,
                                                     "Celsius-&Normliste erstellen",
                                                     true},
                                           StartFall{"kelvinCelsius",
                                                     42,
                                                     {true, true, false},
                                                     {16, 40, 0},
                                                     {60, 164, 0},
                                                     2,
                                                     "Celsius-&Normliste erstellen",
                                                     false},
                                           StartFall{"kelvinFahrenheit",
                                                     43,
                                                     {true, false, true},
                                                     {16, 0, 40},
                                                     {60, 0, 164},
                                                     1,
                                                     "Kelvin-&Normliste erstellen",
                                                     true},
                                           StartFall{"celsiusFahrenheit",
                                                     44,
                                                     {false, true, true},
                                                     {0, 16, 40},
                                                     {0, 60, 164},
                                                     2,
                                                     "Celsius-&Normliste erstellen",
                                                     true}),
                         [](const auto& info) { return info.param.name; });

// ---- conversions from each scale ----

struct UmrechenFall {
    const char* name;
    std::uint8_t typ;
    int feld;
    const char* eingabe;
    const char* k;
    const char* c;
    const char* f;
    int zeile; // where the new record stands
};

class Umrechnen : public Temperaturblatt, public ::testing::WithParamInterface<UmrechenFall> {};

TEST_P(Umrechnen, fuegtDenSatzInAlleDreiListenEinUndZeigtIhn) {
    const UmrechenFall& fall = GetParam();
    oeffne(fall.typ);
    ton::Aufnahme toene;
    berechne(fall.feld, QString::fromUtf8(fall.eingabe));

    const QStringList erwartet{z10(fall.k), z10(fall.c), z10(fall.f)};
    EXPECT_EQ(zeilen(1).size(), 2);
    EXPECT_EQ(zeilen(2).size(), 2);
    EXPECT_EQ(zeilen(3).size(), 2);
    EXPECT_EQ(satz(fall.zeile), erwartet);
    // With exactly two records, 1 - zeile is the row of the start record: a new value below 0 °C
    // pushes it down to row 1.
    EXPECT_EQ(satz(1 - fall.zeile), (QStringList{z10("273,15"), z10("0,00"), z10("32,00")}));
    EXPECT_EQ(auswahl(), (std::array<int, 3>{fall.zeile, fall.zeile, fall.zeile}));
    EXPECT_EQ(felder(), erwartet);
    EXPECT_EQ(fokus(), edit(fall.feld));
    // The typed text is replaced by the list's form, "100" by "    100,00", and selected for the
    // next entry.
    EXPECT_EQ(edit(fall.feld)->selectedText(), erwartet[fall.feld - 1]);
    EXPECT_TRUE(rb(fall.feld)->isChecked());
    EXPECT_TRUE(toene.arten().empty());
}

// Worked through for 100 °C: 100 + 273,15 = 373,15 and 100 · 1,8 + 32 = 212,00, larger than the
// start record and so in row 1. Absolute zero itself is accepted from both Celsius and Fahrenheit.
// Leading blanks and a dot are allowed, so "   37.5" reads as 37,50.
INSTANTIATE_TEST_SUITE_P(
    Skalen, Umrechnen,
    ::testing::Values(
        UmrechenFall{"celsius", 41, 2, "100", "373,15", "100,00", "212,00", 1},
        UmrechenFall{"kelvin", 41, 1, "0", "0,00", "-273,15", "-459,67", 0},
        UmrechenFall{"fahrenheit", 41, 3, "-40", "233,15", "-40,00", "-40,00", 0},
        UmrechenFall{"nullpunktCelsius", 41, 2, "-273,15", "0,00", "-273,15", "-459,67", 0},
        UmrechenFall{"nullpunktFahrenheit", 41, 3, "-459,67", "0,00", "-273,15", "-459,67", 0},
        UmrechenFall{"fuehrendeBlanks", 41, 2, "   37.5", "310,65", "37,50", "99,50", 1},
        UmrechenFall{"kelvinFahrenheitZweiteZeile", 43, 3, "212", "373,15", "100,00", "212,00", 1},
        UmrechenFall{"celsiusFahrenheitErsteZeile", 44, 2, "-10", "263,15", "-10,00", "14,00", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(Temperaturblatt, eigenerFeldtextRechnetErneut) {
    oeffne(41);
    berechne(2, "100");
    // The field holds "    100,00" with its leading blanks; Enter computes it again.
    QTest::keyClick(edit(2), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_EQ(zeilen(1).size(), 2);
    EXPECT_EQ(label4()->text(), Rundung);
}

// ---- refused input: message, order, and nothing else changes ----

struct FehlerFall {
    const char* name;
    int feld;
    const char* eingabe;
    const char* meldung;
};

class Eingabefehler : public Temperaturblatt, public ::testing::WithParamInterface<FehlerFall> {};

TEST_P(Eingabefehler, meldetRotOhneTonUndAendertSonstNichts) {
    const FehlerFall& fall = GetParam();
    oeffne(41);
    berechne(2, "100");
    klickeZeile(1, 0); // a recalled row: the refusal must keep its selection too
    ton::Aufnahme toene;
    gibEin(fall.feld, QString::fromUtf8(fall.eingabe));
    // Taken between typing and Enter, so the refused text is part of what must stay. That is why
    // Enter is sent by hand below: berechne() would type again.
    Stand vorher = stand();
    // fokus5 must name the field the refused text stands in, not the one computed last.
    vorher.fokus5 = fall.feld;
    const temperatur::Werte werteVorher = form5.werte();

    QTest::keyClick(edit(fall.feld), Qt::Key_Return);
    fenstertest::verarbeite();

    EXPECT_EQ(label4()->text(), QString::fromUtf8(fall.meldung));
    EXPECT_EQ(farben::hintergrund(label4()), rot());
    EXPECT_TRUE(stand() == vorher);
    EXPECT_TRUE(toene.arten().empty());
    // Only the typed scale's value takes the refused number.
    for (int i = 1; i <= 3; ++i) {
        const auto wert = [&](const temperatur::Werte& w) {
            return i == 1 ? w.K : i == 2 ? w.C : w.F;
        };
        if (i != fall.feld) {
            EXPECT_EQ(wert(form5.werte()), wert(werteVorher)) << i;
        }
    }

    // The next good computation restores the label.
    berechne(2, "20");
    EXPECT_EQ(label4()->text(), Rundung);
    EXPECT_NE(farben::hintergrund(label4()), rot());
}

const char* const KeineZahl = "Die eingegebene Zeichenkette stellt keine Zahl dar.";
// Seven digits are the limit for typing; computed values may be longer, as the width tests show.
const char* const Vorkomma = "Bitte geben Sie maximal nur 7 Vorkommastellen ein.";
const char* const Nachkomma = "Die Zahl darf maximal nur 2 Nachkommastellen haben.";
const char* const Positiv = "Es dürfen nur positive Zahlen eingegeben werden.";

// Cases that break two rules fix the order of the checks: in Kelvin, -1,234 is refused for its
// decimals and -12345678 for its length, both ahead of the minus. A blank after the number makes
// it no number, though blanks before it are fine. "-1234567," has seven digits and is refused with
// its comma, while -9999999 without one is computed further down.
INSTANTIATE_TEST_SUITE_P(
    Felder, Eingabefehler,
    ::testing::Values(FehlerFall{"kelvinBuchstaben", 1, "abc", KeineZahl},
                      FehlerFall{"celsiusBuchstaben", 2, "12a", KeineZahl},
                      FehlerFall{"fahrenheitBuchstaben", 3, "x", KeineZahl},
                      FehlerFall{"kelvinLeer", 1, "", KeineZahl},
                      FehlerFall{"celsiusBlankAmEnde", 2, "5 ", KeineZahl},
                      FehlerFall{"fahrenheitNurMinus", 3, "-", KeineZahl},
                      FehlerFall{"kelvinNegativ", 1, "-1", Positiv},
                      FehlerFall{"kelvinNachkomma", 1, "-1,234", Nachkomma},
                      FehlerFall{"celsiusNachkomma", 2, "1,234", Nachkomma},
                      FehlerFall{"fahrenheitNachkomma", 3, "1.001", Nachkomma},
                      FehlerFall{"kelvinVorkomma", 1, "12345678", Vorkomma},
                      FehlerFall{"celsiusVorkommaVorNachkomma", 2, "12345678,1", Vorkomma},
                      FehlerFall{"fahrenheitVorkommaKomma", 3, "-1234567,", Vorkomma},
                      FehlerFall{"kelvinVorkommaVorNegativ", 1, "-12345678", Vorkomma},
                      FehlerFall{"celsiusZweiKommas", 2, "1,2,3", KeineZahl}),
    [](const auto& info) { return info.param.name; });

TEST_F(Temperaturblatt, tippenEndetNachZehnZeichen) {
    oeffne(41);
    // Eleven keys for a field that takes ten characters, the width of a list row: the last one is
    // dropped.
    gibEin(2, "12345678901");
    EXPECT_EQ(edit(2)->text(), QStringLiteral("1234567890"));
}

// ---- absolute zero and width ----

TEST_F(Temperaturblatt, unterDemNullpunktFragetonUndKeinSatz) {
    oeffne(41);
    ton::Aufnahme toene;
    const Stand vorher = stand();
    // One hundredth below absolute zero: -273,16 + 273,15 = -0,01, and -273,16 · 1,8 + 32 =
    // -459,688, shown as -459,69.
    berechne(2, "-273,16");

    EXPECT_EQ(label4()->text(), QStringLiteral("Es existiert keine Temperaturen unter\n"
                                               "dem absoluten Nullpunkt ! \n"
                                               "Und der liegt bei\n"
                                               "0°K = -273.15°C"));
    EXPECT_EQ(farben::hintergrund(label4()), rot());
    EXPECT_EQ(toene.arten(), (std::vector<std::uint32_t>{ton::Frage}));
    EXPECT_EQ(zeilen(1), vorher.k);
    EXPECT_EQ(zeilen(3), vorher.f);
    // The fields show the impossible values although the lists take no record; the row selected is
    // therefore not the one the fields show.
    EXPECT_EQ(felder(), (QStringList{z10("-0,01"), z10("-273,16"), z10("-459,69")}));
    EXPECT_EQ(auswahl(), vorher.auswahl); // the start row stays selected
    EXPECT_EQ(fokus(), edit(2));
}

TEST_F(Temperaturblatt, nullpunktAusFahrenheitGrenzeBeidseits) {
    oeffne(41);
    ton::Aufnahme toene;
    berechne(3, "-459,67");
    EXPECT_TRUE(toene.arten().empty());
    EXPECT_EQ(satz(0), (QStringList{z10("0,00"), z10("-273,15"), z10("-459,67")}));
    // (-459,69 - 32) / 1,8 = -273,161…, so Kelvin falls to about -0,011 and the record is refused.
    // The count stays at two: the start record and absolute zero from above.
    berechne(3, "-459,69");
    EXPECT_EQ(toene.arten(), (std::vector<std::uint32_t>{ton::Frage}));
    EXPECT_EQ(zeilen(1).size(), 2);
    EXPECT_EQ(edit(1)->text(), z10("-0,01"));
}

TEST_F(Temperaturblatt, breitenmeldungAuchFuerDieVerborgeneSkala) {
    oeffne(42);
    ton::Aufnahme toene;
    // Kelvin "6000273,15" and Celsius "6000000,00" have exactly 10 characters and would fit.
    // Fahrenheit, 6000000 · 1,8 + 32, comes to "10800032,00" with 11 and stops the record,
    // although code 42 hides it.
    berechne(2, "6000000");
    EXPECT_EQ(label4()->text(),
              QStringLiteral("Die Zahlen können nicht in die unteren Listen eingefügt werden, da "
                             "eine Zahl mehr als 10 Stellen hat."));
    EXPECT_EQ(farben::hintergrund(label4()), rot());
    EXPECT_TRUE(toene.arten().empty());
    EXPECT_EQ(zeilen(1).size(), 1);
    EXPECT_FALSE(edit(3)->isVisible());
    // The computed values stand in full, also beyond the typed limit.
    EXPECT_EQ(felder(), (QStringList{"6000273,15", "6000000,00", "10800032,00"}));
}

TEST_F(Temperaturblatt, breiteErsetztDieNullpunktmeldungNachDemTon) {
    oeffne(41);
    ton::Aufnahme toene;
    // Breaks both rules. The check against absolute zero comes first and sounds; the width check
    // follows, finds the 12 characters of "-17999966,20" and overwrites the label, so the sound is
    // the one trace of the first.
    berechne(2, "-9999999");
    EXPECT_EQ(toene.arten(), (std::vector<std::uint32_t>{ton::Frage}));
    EXPECT_TRUE(label4()->text().startsWith(QStringLiteral("Die Zahlen können nicht")));
    EXPECT_EQ(zeilen(1).size(), 1);
    EXPECT_EQ(edit(3)->text(), QStringLiteral("-17999966,20"));
}

// ---- duplicates ----

TEST_F(Temperaturblatt, gleicherSatzNurEinmalUndWirdAusgewaehlt) {
    oeffne(41);
    berechne(2, "100");
    berechne(2, "20");
    // Other text, same value: "100,00" finds the record made from "100". In ascending order it
    // stands after 0,00 and 20,00, in row 2.
    berechne(2, "100,00");
    EXPECT_EQ(zeilen(1).size(), 3);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(satz(2)[1], z10("100,00"));
}

TEST_F(Temperaturblatt, gleicheKelvinUndCelsiusTexteBleibenBeide) {
    oeffne(41);
    // Both entries round to the same Kelvin and Celsius: 0,01 / 1,8 = 0,0056 and 0,02 / 1,8 =
    // 0,0111 are 0,01 each. Fahrenheit still tells them apart, so comparing one scale's text is
    // not enough to find a duplicate.
    berechne(3, "32,01");
    berechne(3, "32,02");
    ASSERT_EQ(zeilen(1).size(), 3);
    EXPECT_EQ(satz(1), (QStringList{z10("273,16"), z10("0,01"), z10("32,01")}));
    EXPECT_EQ(satz(2), (QStringList{z10("273,16"), z10("0,01"), z10("32,02")}));
    EXPECT_EQ(auswahl(), (std::array<int, 3>{2, 2, 2}));
}

// ---- radio buttons, print notice, closing ----

TEST_F(Temperaturblatt, radioknopfFuehrtInSeinFeld) {
    oeffne(41);
    QTest::mouseClick(rb(3), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_EQ(form5.fokus5(), 3);
    EXPECT_EQ(fokus(), edit(3));
    EXPECT_EQ(knopf("Button5")->text(), QStringLiteral("Fahrenheit-&Normliste erstellen"));
}

TEST_F(Temperaturblatt, feldBetretenAendertNurFokus5) {
    oeffne(41);
    // fokus5 and the checked radio button may disagree between entering a field and computing;
    // code that needs the current input field has to read fokus5.
    QTest::mouseClick(edit(1), Qt::LeftButton);
    EXPECT_EQ(form5.fokus5(), 1);
    EXPECT_TRUE(rb(2)->isChecked());
    EXPECT_EQ(knopf("Button5")->text(), QStringLiteral("Celsius-&Normliste erstellen"));
    // Computing catches the radio buttons and the caption up.
    QTest::keyClick(edit(1), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_TRUE(rb(1)->isChecked());
    EXPECT_EQ(knopf("Button5")->text(), QStringLiteral("Kelvin-&Normliste erstellen"));
}

// Printing is done by the print options (see the print tests); the sheet itself shows no
// notice any more and keeps its lists, fields and input.
TEST_F(Temperaturblatt, druckenOhneDruckdialogZeigtKeinenHinweis) {
    oeffne(41);
    berechne(3, "50");
    const Stand vorher = stand();
    ton::Aufnahme toene;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    klicke("Button3");
    QTest::keyClick(edit(3), Qt::Key_P, Qt::ControlModifier);
    fenstertest::verarbeite();

    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_TRUE(toene.arten().empty());
    EXPECT_TRUE(stand() == vorher);
    EXPECT_EQ(fokus(), edit(3));
}

TEST_F(Temperaturblatt, schliessenLeertUndNeuesOeffnenBeginntVonVorn) {
    oeffne(41);
    berechne(2, "100");
    QTest::keyClick(edit(2), Qt::Key_Escape);
    fenstertest::verarbeite();
    EXPECT_FALSE(form5.isVisible());
    // Closing empties the lists, so the next opening can't start with the 100 °C record still in
    // them.
    EXPECT_EQ(zeilen(1).size(), 0);
    EXPECT_FALSE(knopf("Button4")->isEnabled());

    oeffne(43);
    EXPECT_EQ(zeilen(1), QStringList{z10("273,15")});
    EXPECT_EQ(zeilen(3), QStringList{z10("32,00")});
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_EQ(form5.fokus5(), 1);
    // The value behind the fields starts over too, not just the texts: it was 373,15 before
    // closing.
    EXPECT_EQ(form5.werte().K, temperatur::Nullpunkt);
}

TEST_F(Temperaturblatt, schliessenKnopfSchliesst) {
    oeffne(44);
    klicke("Button1");
    EXPECT_FALSE(form5.isVisible());
    EXPECT_EQ(zeilen(2).size(), 0);
}

// With a decimal separator that is none of the three marks, every value the sheet shows
// can be computed again.
class ArabischerTrenner : public Temperaturblatt {
protected:
    // The separator is global. form5 is already built here, but the sheet is opened later in the
    // test, so its values are written with U+066B.
    void SetUp() override { zahlformat::setzeDezimaltrenner("\u066B"); }
    void TearDown() override {
        // The sheet closes first, still with its own separator; then the comma comes back, or
        // later tests in the same process would read and write U+066B.
        Temperaturblatt::TearDown();
        zahlformat::setzeDezimaltrenner(",");
    }
    // Types "vorn", the separator key, "hinten" and Enter.
    void berechneMitTrenner(int feld, const char* vorn, const char* hinten) {
        gibEin(feld, QString::fromLatin1(vorn));
        // U+066B has no Qt key code, so the event carries the character as text with Key_unknown.
        QTest::sendKeyEvent(QTest::Click, edit(feld), Qt::Key_unknown, trenner, Qt::NoModifier);
        QTest::keyClicks(edit(feld), QString::fromLatin1(hinten));
        QTest::keyClick(edit(feld), Qt::Key_Return);
        fenstertest::verarbeite();
    }
    // Padding comes before the exchange; one character replaces one, so the width stays 10.
    QString a(const char* text) { return z10(text).replace(u',', trenner); }
    const QString trenner = QString(QChar(0x066B));
};

TEST_F(ArabischerTrenner, gezeigteWerteRechnenErneut) {
    oeffne(41);
    berechne(2, "100");
    EXPECT_EQ(felder(), (QStringList{a("373,15"), a("100,00"), a("212,00")}));
    for (int feld = 1; feld <= 3; ++feld) {
        // Each field in turn is computed from its own shown text, blanks and separator included.
        // The results are the same record, which is why the lists still hold two rows after three
        // rounds.
        QTest::mouseClick(edit(feld), Qt::LeftButton);
        klicke("Button2");
        EXPECT_EQ(label4()->text(), Rundung) << feld;
        EXPECT_NE(farben::hintergrund(label4()), rot()) << feld;
    }
    EXPECT_EQ(zeilen(1), (QStringList{a("273,15"), a("373,15")}));
    berechneMitTrenner(2, "36", "6");
    EXPECT_EQ(label4()->text(), Rundung);
    EXPECT_EQ(edit(3)->text(), a("97,88"));
    EXPECT_EQ(zeilen(1).size(), 3);
}

TEST_F(ArabischerTrenner, zweiDezimalzeichenBleibenKeineZahl) {
    oeffne(41);
    // Gives 1, U+066B, 5, comma, 0. The comma still counts as a decimal mark under another
    // separator, so there are two and the text is no number.
    berechneMitTrenner(2, "1", "5,0");
    EXPECT_EQ(label4()->text(),
              QStringLiteral("Die eingegebene Zeichenkette stellt keine Zahl dar."));
    EXPECT_EQ(farben::hintergrund(label4()), rot());
}

} // namespace

namespace {

TEST_F(Temperaturblatt, tabUndUmschaltTabFolgenDerTabelle) {
    oeffne(41);
    // Starting point for the round trip: 13 steps lead back to Button1, so the backward run can
    // begin there without setting the focus again.
    knopf("Button1")->setFocus(Qt::TabFocusReason);
    // Of the scales' radio buttons, Tab lands on the checked one.
    ASSERT_TRUE(rb(2)->isChecked());
    EXPECT_EQ(
        fenstertest::tabFolge(&form5, 13),
        (QStringList{"Button2", "Button3", "Button4", "Button5", "ListBox1", "ListBox2", "ListBox3",
                     "Edit1", "Edit2", "Edit3", "RB2", "ButtonTabelle", "Button1"}));
    EXPECT_EQ(
        fenstertest::tabFolge(&form5, 13, true),
        (QStringList{"ButtonTabelle", "RB2", "Edit3", "Edit2", "Edit1", "ListBox3", "ListBox2",
                     "ListBox1", "Button5", "Button4", "Button3", "Button2", "Button1"}));
}

} // namespace
