/*
 * Drives the record lists of the temperature sheet through its own controls: recalling a row,
 * deleting records and replacing the lists by a norm list. The tests start from a freshly opened
 * sheet, which already holds one record; a fixture helper adds two more where a middle row is
 * needed. Deleting takes two steps, Button4 to open the choice and Button6 to carry it out, while
 * Button5 builds the table for the scale of the current input. The numbers 1 to 3 stand for
 * Kelvin, Celsius and Fahrenheit, and fokus5 is 3 higher when a list is the current input.
 */
#include "core/temperature/temperatur.h"
#include "form5test.h"

#include <map>

namespace {

// The 14 controls that work on the records. Button6 and RB4 to RB6 are left out because they
// belong to the delete choice and stay usable while these are locked.
const char* const Arbeitscontrols[] = {"Button1",  "Button2", "Button3", "Button4",  "Button5",
                                       "Edit1",    "Edit2",   "Edit3",   "ListBox1", "ListBox2",
                                       "ListBox3", "RB1",     "RB2",     "RB3"};

class Listen : public Temperaturblatt {
protected:
    // Three records: 273,15 / 293,15 / 373,15 K.
    void oeffneMitDreiSaetzen() {
        // Opening leaves 0 °C as the first record. 20 is entered after 100 but sorted in before
        // it, so the rows read 0, 20, 100 °C and row 1, the latest entry, is selected.
        oeffne(41);
        berechne(2, "100");
        berechne(2, "20");
        ASSERT_EQ(zeilen(1).size(), 3);
    }
    int freigegeben() {
        // Hidden controls count as long as they are enabled, so the full number is 14 also on a
        // sheet that hides a scale. 13 is what remains when only Button4 is locked.
        int n = 0;
        for (const char* name : Arbeitscontrols)
            n += kind<QWidget>(name)->isEnabled() ? 1 : 0;
        return n;
    }
    QGroupBox* wahl() { return kind<QGroupBox>("GroupBox1"); }
    RadioKnopf* rbWahl(const char* name) { return kind<RadioKnopf>(name); }
    void waehleUndOk(const char* rbName) {
        // The choice has to be open before its radio button can be clicked; Button6 then carries
        // out the one checked.
        klicke("Button4");
        QTest::mouseClick(rbWahl(rbName), Qt::LeftButton);
        klicke("Button6");
    }
};

// ---- recalling a row ----

struct KlickFall {
    const char* name;
    int liste;
    const char* normliste;
};

class Zeilenklick : public Listen, public ::testing::WithParamInterface<KlickFall> {};

TEST_P(Zeilenklick, zeigtDenSatzOhneDieWerteZuAendern) {
    const KlickFall& fall = GetParam();
    oeffneMitDreiSaetzen();
    // The current values belong to 20 °C, while row 0 holds 0 °C. Recalling the row fills the
    // fields with its texts, but K, C and F must keep their numbers.
    const temperatur::Werte vorher = form5.werte();

    klickeZeile(fall.liste, 0);

    EXPECT_EQ(form5.fokus5(), fall.liste + 3);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(felder(), satz(0));
    EXPECT_EQ(fokus(), liste(fall.liste));
    EXPECT_EQ(knopf("Button5")->text(), QString::fromUtf8(fall.normliste));
    EXPECT_TRUE(rb(2)->isChecked()); // the radio buttons stay as they are
    EXPECT_EQ(form5.werte().K, vorher.K);
    EXPECT_EQ(form5.werte().C, vorher.C);
    EXPECT_EQ(form5.werte().F, vorher.F);

    // The keyboard moves the row in all three lists.
    QTest::keyClick(liste(fall.liste), Qt::Key_Down);
    fenstertest::verarbeite();
    EXPECT_EQ(auswahl(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(felder(), satz(1));
}

INSTANTIATE_TEST_SUITE_P(Listen, Zeilenklick,
                         ::testing::Values(KlickFall{"kelvin", 1, "Kelvin-&Normliste erstellen"},
                                           KlickFall{"celsius", 2, "Celsius-&Normliste erstellen"},
                                           KlickFall{"fahrenheit", 3,
                                                     "Fahrenheit-&Normliste erstellen"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Listen, berechnenNachKlickRechnetAusDerSkalaDerListe) {
    oeffne(41);
    // 32,01 °F is 0,00556 °C and 273,15556 K, which the lists round to 0,01 and 273,16.
    berechne(3, "32,01");
    ASSERT_EQ(satz(1), (QStringList{z10("273,16"), z10("0,01"), z10("32,01")}));

    klickeZeile(2, 1);
    // The calculation starts from the listed 0,01 °C, not from the unrounded value: 0,01 * 1,8 +
    // 32 = 32,018, listed as 32,02. The result differs from row 1 in the Fahrenheit column alone,
    // yet it is a record of its own and lands in row 2.
    klicke("Button2");

    EXPECT_EQ(form5.fokus5(), 2);
    EXPECT_TRUE(rb(2)->isChecked());
    ASSERT_EQ(zeilen(1).size(), 3);
    EXPECT_EQ(satz(2), (QStringList{z10("273,16"), z10("0,01"), z10("32,02")}));
    EXPECT_EQ(auswahl(), (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(fokus(), edit(2));

    // Once listed, the same recomputation adds nothing and selects the row.
    klickeZeile(2, 1);
    // Return in a list calculates like Button2. Row 1 gives 32,02 °F again, which row 2 already
    // holds.
    QTest::keyClick(liste(2), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_EQ(zeilen(1).size(), 3);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{2, 2, 2}));
}

// ---- deleting ----

TEST_F(Listen, loeschwahlSperrtDasBlatt) {
    oeffneMitDreiSaetzen();
    klicke("Button4");

    EXPECT_TRUE(wahl()->isVisible());
    EXPECT_TRUE(rbWahl("RB4")->isChecked());
    EXPECT_EQ(fokus(), rbWahl("RB4"));
    EXPECT_EQ(knopf("Button6")->toolTip(), QStringLiteral("Aktuellen Datensatz löschen"));
    EXPECT_EQ(freigegeben(), 0);
    EXPECT_TRUE(knopf("Button6")->isEnabled());

    // The tooltip of Button6 tells what a press would do, so it has to follow every change of the
    // radio buttons. Ending on RB4 leaves the choice as it was opened.
    QTest::mouseClick(rbWahl("RB5"), Qt::LeftButton);
    EXPECT_EQ(knopf("Button6")->toolTip(), QStringLiteral("Alle Datensätze löschen"));
    QTest::mouseClick(rbWahl("RB6"), Qt::LeftButton);
    EXPECT_EQ(knopf("Button6")->toolTip(), QStringLiteral("Abbrechen"));
    QTest::mouseClick(rbWahl("RB4"), Qt::LeftButton);
    EXPECT_EQ(knopf("Button6")->toolTip(), QStringLiteral("Aktuellen Datensatz löschen"));

    // Nothing of the sheet reacts while the choice is open.
    const Stand vorher = stand();
    // Both buttons are locked, so these clicks may neither add a record nor close the sheet.
    klicke("Button2");
    klicke("Button1");
    EXPECT_TRUE(form5.isVisible());
    EXPECT_TRUE(wahl()->isVisible());
    EXPECT_TRUE(stand() == vorher);

    // Esc closes the choice and deletes nothing, not the sheet.
    QTest::keyClick(rbWahl("RB4"), Qt::Key_Escape);
    fenstertest::verarbeite();
    EXPECT_TRUE(form5.isVisible());
    EXPECT_FALSE(wahl()->isVisible());
    EXPECT_EQ(zeilen(1).size(), 3);

    // Enter presses OK.
    klicke("Button4");
    ASSERT_TRUE(wahl()->isVisible());
    // The selected record, 20 °C in row 1, is deleted. Two records remain, so Button4 is enabled
    // again with the rest.
    QTest::keyClick(rbWahl("RB4"), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_FALSE(wahl()->isVisible());
    EXPECT_EQ(zeilen(1).size(), 2);
    EXPECT_EQ(freigegeben(), 14);
}

struct LoeschFall {
    const char* name;
    const char* wahl;
    int zeilen;
    // The row selected afterwards, -1 for none.
    int auswahl;
    // False where the lists end up empty: Button4 stays locked when there is nothing to delete.
    bool button4;
};

class Loeschen : public Listen, public ::testing::WithParamInterface<LoeschFall> {};

TEST_P(Loeschen, okFuehrtDieWahlAus) {
    const LoeschFall& fall = GetParam();
    oeffneMitDreiSaetzen();
    // Makes row 0 the current record and list 3 the current input, which is where the focus must
    // return once the choice closes.
    klickeZeile(3, 0);
    const QStringList felderVorher = felder();
    const QStringList zweiterSatz = satz(1);

    waehleUndOk(fall.wahl);

    EXPECT_FALSE(wahl()->isVisible());
    EXPECT_EQ(freigegeben(), fall.button4 ? 14 : 13);
    EXPECT_EQ(zeilen(1).size(), fall.zeilen);
    EXPECT_EQ(zeilen(2).size(), fall.zeilen);
    EXPECT_EQ(zeilen(3).size(), fall.zeilen);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{fall.auswahl, fall.auswahl, fall.auswahl}));
    EXPECT_EQ(knopf("Button4")->isEnabled(), fall.button4);
    EXPECT_EQ(felder(), felderVorher); // the fields keep the texts of the current record
    EXPECT_EQ(fokus(), liste(3));
    // Two rows are left only when the current record alone was deleted; the former row 1 then
    // moves up into row 0.
    if (fall.zeilen == 2) {
        EXPECT_EQ(satz(0), zweiterSatz);
    }
}

INSTANTIATE_TEST_SUITE_P(Wahl, Loeschen,
                         ::testing::Values(LoeschFall{"aktueller", "RB4", 2, -1, true},
                                           LoeschFall{"alle", "RB5", 0, -1, false},
                                           LoeschFall{"abbrechen", "RB6", 3, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Listen, geloeschterSatzKannWiederEingefuegtWerden) {
    oeffneMitDreiSaetzen();
    waehleUndOk("RB4"); // the selected 293,15 K
    // Entering 20 again must add a record, so deleting has to take the old one out of whatever
    // recognises listed records, not just out of the list boxes.
    berechne(2, "20");
    EXPECT_EQ(zeilen(1), (QStringList{z10("273,15"), z10("293,15"), z10("373,15")}));
    EXPECT_EQ(zeilen(3), (QStringList{z10("32,00"), z10("68,00"), z10("212,00")}));
    waehleUndOk("RB5");
    berechne(2, "0");
    EXPECT_EQ(zeilen(1), QStringList{z10("273,15")});
    EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Listen, ohneAuswahlLoeschtNichts) {
    oeffneMitDreiSaetzen();
    waehleUndOk("RB4");
    ASSERT_EQ(zeilen(1).size(), 2);
    // The first deletion leaves no row selected, so RB4 has no record to act on and must not fall
    // back to a neighbouring row.
    waehleUndOk("RB4");
    EXPECT_EQ(zeilen(1).size(), 2);
    EXPECT_EQ(zeilen(2).size(), 2);
    EXPECT_EQ(zeilen(3).size(), 2);
}

TEST_F(Listen, letzterSatzGeloeschtSperrtDatenLoeschen) {
    // Type 42 hides the Fahrenheit list, but that list still holds its row. It must lose it with
    // the others, since one index addresses a record in all three.
    oeffne(42);
    waehleUndOk("RB4");
    EXPECT_EQ(zeilen(1).size(), 0);
    EXPECT_EQ(zeilen(3).size(), 0); // the hidden list too
    EXPECT_FALSE(knopf("Button4")->isEnabled());
    // No list was clicked here, so the focus goes back to the input field.
    EXPECT_EQ(fokus(), edit(2));
}

TEST_F(Listen, offeneWahlBleibtUeberDasSchliessenHinaus) {
    oeffneMitDreiSaetzen();
    klicke("Button4");
    QTest::mouseClick(rbWahl("RB5"), Qt::LeftButton);
    form5.close(); // the system menu's close runs no button
    fenstertest::verarbeite();

    // Reopening starts over with one record and unlocked controls, while the choice box is still
    // shown with RB5 checked.
    oeffne(41);
    EXPECT_TRUE(wahl()->isVisible());
    EXPECT_TRUE(rbWahl("RB5")->isChecked());
    EXPECT_EQ(freigegeben(), 14);
    EXPECT_EQ(zeilen(1).size(), 1);

    // Button6 acts on the sheet as it now stands: the one new record is deleted.
    klicke("Button6");
    EXPECT_FALSE(wahl()->isVisible());
    EXPECT_EQ(zeilen(1).size(), 0);
}

// ---- norm lists ----

struct NormFall {
    const char* name;
    // Decides which scales are shown: 41 all three, 42 no Fahrenheit, 43 no Celsius, 44 no Kelvin.
    std::uint8_t typ;
    const char* waehle; // control clicked before the build
    int zeilen;
    QStringList erster;
    QStringList letzter;
    // The current input after the build: 1 to 3 for a field, 4 to 6 for a list.
    std::int32_t fokus5;
    const char* fokusControl;
    int rb;
};

class Normliste : public Listen, public ::testing::WithParamInterface<NormFall> {};

TEST_P(Normliste, ersetztDieListenDurchDieTabelle) {
    const NormFall& fall = GetParam();
    oeffne(fall.typ);
    // 1000 °C lies beyond the end of each table, so a record that survived the build would show as
    // an extra last row.
    berechne(2, "1000");
    // A list needs a click on a row to become the current input, and the last character of its
    // name is its number: "ListBox2" gives 2. Other controls are simply clicked.
    const QString waehle = QString::fromLatin1(fall.waehle);
    if (waehle.startsWith(QStringLiteral("ListBox")))
        klickeZeile(waehle.back().digitValue(), 0);
    else
        QTest::mouseClick(kind<QWidget>(fall.waehle), Qt::LeftButton);
    fenstertest::verarbeite();

    klicke("Button5");

    // Index of the last row and also the end of the gauge, which counts from 0: 161 rows give 160.
    const int n = fall.zeilen - 1;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(zeilen(i).size(), fall.zeilen) << i;
    EXPECT_EQ(satz(0), fall.erster);
    EXPECT_EQ(satz(n), fall.letzter);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{n, n, n}));
    EXPECT_EQ(felder(), fall.letzter);
    EXPECT_EQ(form5.fokus5(), fall.fokus5);
    EXPECT_EQ(fokus(), kind<QWidget>(fall.fokusControl));
    EXPECT_TRUE(rb(fall.rb)->isChecked());
    EXPECT_EQ(freigegeben(), 14);
    auto* prozent = kind<QProgressBar>("Prozent1");
    EXPECT_FALSE(prozent->isVisible());
    EXPECT_EQ(prozent->maximum(), n);
    EXPECT_EQ(prozent->value(), n);

    // The rows stand in the order the records were made, in every list.
    const temperatur::Skala skala = temperatur::fokus::skala(fall.rb);
    // The first and last row alone would not show a gap or a swap in between, so each row is
    // compared with the record the core calculates for that index.
    for (int i = 0; i <= n; ++i) {
        const temperatur::Satz s = temperatur::satzAus(temperatur::normSatz(skala, i));
        ASSERT_EQ(satz(i), (QStringList{QString::fromStdString(s.K), QString::fromStdString(s.C),
                                        QString::fromStdString(s.F)}))
            << i;
    }
}

// The row counts include both ends: 0 to 500 K in 500 steps gives 501 rows, -20 to 60 °C in 160
// steps 161, and -10 to 150 °F in 320 steps 321.
INSTANTIATE_TEST_SUITE_P(
    Skalen, Normliste,
    ::testing::Values(NormFall{"kelvinUeberRadioknopf",
                               41,
                               "RB1",
                               501,
                               {z10("0,00"), z10("-273,15"), z10("-459,67")},
                               {z10("500,00"), z10("226,85"), z10("440,33")},
                               1,
                               "Edit1",
                               1},
                      NormFall{"celsiusImFeld",
                               41,
                               "Edit2",
                               161,
                               {z10("253,15"), z10("-20,00"), z10("-4,00")},
                               {z10("333,15"), z10("60,00"), z10("140,00")},
                               2,
                               "Edit2",
                               2},
                      NormFall{"fahrenheitUeberRadioknopf",
                               41,
                               "RB3",
                               321,
                               {z10("249,82"), z10("-23,33"), z10("-10,00")},
                               {z10("338,71"), z10("65,56"), z10("150,00")},
                               3,
                               "Edit3",
                               3},
                      // A click in the Kelvin list while RB2 is checked: the build checks RB1,
                      // which moves the input into the Kelvin field.
                      NormFall{"kelvinNachListenklick",
                               41,
                               "ListBox1",
                               501,
                               {z10("0,00"), z10("-273,15"), z10("-459,67")},
                               {z10("500,00"), z10("226,85"), z10("440,33")},
                               1,
                               "Edit1",
                               1},
                      // RB2 is checked already: the focus stays on the clicked list.
                      NormFall{"celsiusNachListenklick",
                               41,
                               "ListBox2",
                               161,
                               {z10("253,15"), z10("-20,00"), z10("-4,00")},
                               {z10("333,15"), z10("60,00"), z10("140,00")},
                               5,
                               "ListBox2",
                               2},
                      NormFall{"celsiusOhneKelvinSpalte",
                               44,
                               "Edit2",
                               161,
                               {z10("253,15"), z10("-20,00"), z10("-4,00")},
                               {z10("333,15"), z10("60,00"), z10("140,00")},
                               2,
                               "Edit2",
                               2},
                      NormFall{"fahrenheitOhneCelsiusSpalte",
                               43,
                               "RB3",
                               321,
                               {z10("249,82"), z10("-23,33"), z10("-10,00")},
                               {z10("338,71"), z10("65,56"), z10("150,00")},
                               3,
                               "Edit3",
                               3}),
    [](const auto& info) { return info.param.name; });

// While the list fills, the gauge repaints once per percent, and nothing else of the lists.
TEST_F(Listen, normlisteZeichnetNurDieProzentanzeige) {
    oeffne(41);
    // Counts paint events per widget.
    struct Zaehler : QObject {
        std::map<QObject*, int> bilder;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++bilder[o];
            // False passes the event on, so the widget still paints itself.
            return false;
        }
    } zaehler;
    QWidget* prozent = kind<QWidget>("Prozent1");
    prozent->installEventFilter(&zaehler);
    // A list draws its rows on its viewport, so the filter has to sit there and not on the list
    // itself.
    for (int i = 1; i <= 3; ++i)
        liste(i)->viewport()->installEventFilter(&zaehler);
    knopf("Button5")->click(); // runs to its end without the event loop
    // The Celsius list: its first picture at 0 %, then one for each percent up to 100.
    EXPECT_EQ(zaehler.bilder[prozent], 101);
    // A viewport that was not painted has no entry in the map; the lookup adds one with 0.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(zaehler.bilder[liste(i)->viewport()], 0) << i;
    fenstertest::verarbeite();
    EXPECT_FALSE(prozent->isVisible());
    EXPECT_EQ(zeilen(2).size(), 161);
}

TEST_F(Listen, normlisteUeberDieTastaturBleibtBeiDerSkalaDesFeldes) {
    oeffne(43); // input in the Kelvin field, the Celsius scale hidden
    ASSERT_EQ(fokus(), edit(1));
    // Alt+N presses the norm list button without taking the focus from the field; disabling
    // the field must not pass the focus on into the next field.
    QTest::keyClick(edit(1), Qt::Key_N, Qt::AltModifier);
    // A shortcut presses its button with the short press animation.
    EXPECT_TRUE(QTest::qWaitFor([this] { return zeilen(1).size() > 1; }, 2000));
    // 501 rows are the Kelvin table; with the focus passed on to the Fahrenheit field there would
    // be 321. The build runs to its end within the click, so the wait for a second row cannot end
    // halfway through.
    EXPECT_EQ(zeilen(1).size(), 501);
    EXPECT_EQ(form5.fokus5(), 1);
    EXPECT_EQ(fokus(), edit(1));
}

} // namespace
