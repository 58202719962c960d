/*
 * Runs the wind chill sheet from opening to printing and checks what a user would see: three
 * parallel lists, three fields, the message label, the selection and the focus. The form opens
 * with one start record, so the line counts include it until a test deletes it or creates the
 * chart. A valid input is sorted into the lists, selected and shown in the fields, while the chart
 * replaces the lists with 192 rows. Invalid input must leave the lists as they were and turn the
 * label red. Printing goes to a recording instead of a printer.
 */
#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/print/druckaufnahme.h"
#include "core/sitzung/sitzung.h"
#include "core/windchill/windchill.h"
#include "form6test.h"
#include "gui/dialog/meldung.h"
#include "gui/print/form4.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

// The label's text while no error is shown. It is compared as a whole, line break included, on
// opening and after an error has been cleared.
const QString Grundtext = QStringLiteral("Windchill nach der Formel von 2001, Wind in 10 m Höhe.\n"
                                         "Die Werte sind auf 1 Nachkommastelle gerundet.");

TEST_F(Windchillblatt, oeffnetMitEinemStartsatzUndDemFokusInDerLufttemperatur) {
    EXPECT_EQ(form6.objectName(), QStringLiteral("Form6"));
    EXPECT_EQ(form6.windowTitle(), QStringLiteral("Gefühlte Temperatur (Windchill-Faktor)"));
    ASSERT_EQ(zeilen(), 1);
    EXPECT_EQ(satz(0), (QStringList{z10("0,0"), z10("20,0"), z10("-5,2")}));
    EXPECT_EQ(felder(), satz(0));
    EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(QApplication::focusWidget(), edit(1));
    EXPECT_EQ(label4()->text(), Grundtext);
    EXPECT_FALSE(rot());
    EXPECT_TRUE(edit(3)->isReadOnly());
    EXPECT_EQ(kind<QAbstractButton>("Button5")->text(),
              QStringLiteral("Windchill-&Tabelle erstellen"));
    EXPECT_EQ(kind<QAbstractButton>("Button2")->text(), QStringLiteral("&Berechnen"));
    EXPECT_EQ(kind<QAbstractButton>("Button3")->text(), QStringLiteral("&Drucken"));
    EXPECT_EQ(kind<QAbstractButton>("Button4")->text(), QStringLiteral("Daten &löschen"));
    EXPECT_EQ(kind<QAbstractButton>("Button1")->text(), QStringLiteral("&Schließen"));
    auto* einheit = kind<QComboBox>("WindEinheit");
    ASSERT_EQ(einheit->count(), 3);
    EXPECT_EQ(einheit->currentText(), QStringLiteral("km/h"));
    // Screen readers hear the units.
    EXPECT_EQ(edit(2)->accessibleName(), QStringLiteral("Windgeschwindigkeit in km/h"));
    EXPECT_EQ(liste(1)->accessibleName(), QStringLiteral("Lufttemperaturen in Grad Celsius"));
    EXPECT_EQ(liste(2)->accessibleName(),
              QStringLiteral("Windgeschwindigkeiten in Kilometer pro Stunde"));
    EXPECT_EQ(liste(3)->accessibleName(), QStringLiteral("Gefühlte Temperaturen in Grad Celsius"));
    EXPECT_EQ(einheit->accessibleName(), QStringLiteral("Einheit der Windgeschwindigkeit"));
}

TEST_F(Windchillblatt, berechnetUndListetNachLufttemperaturUndWind) {
    berechne(QStringLiteral("-20"), QStringLiteral("30"));
    berechne(QStringLiteral("-5"), QStringLiteral("10"));
    berechne(QStringLiteral("-20"), QStringLiteral("5"));
    // Three computed records and the start record, ordered by value and not by time of entry: -20
    // before -5 before 0, and within -20 the wind of 5 before 30.
    ASSERT_EQ(zeilen(), 4);
    EXPECT_EQ(satz(0), (QStringList{z10("-20,0"), z10("5,0"), z10("-24,3")}));
    EXPECT_EQ(satz(1), (QStringList{z10("-20,0"), z10("30,0"), z10("-32,6")}));
    EXPECT_EQ(satz(2), (QStringList{z10("-5,0"), z10("10,0"), z10("-9,3")}));
    EXPECT_EQ(satz(3), (QStringList{z10("0,0"), z10("20,0"), z10("-5,2")}));
    // The last record is selected and shown, the focus back in the field typed last.
    EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(felder(), satz(0));
    EXPECT_EQ(QApplication::focusWidget(), edit(2));
    // The same record again is not listed twice; it is selected.
    berechne(QStringLiteral("-20"), QStringLiteral("30"));
    EXPECT_EQ(zeilen(), 4);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{1, 1, 1}));
    // Leading blanks and a decimal point are taken as on the other sheets.
    berechne(QStringLiteral("   -10.5"), QStringLiteral("12,5"));
    EXPECT_EQ(zeilen(), 5);
}

TEST_F(Windchillblatt, nimmtDenWindInMeterProSekundeOderKnotenUndListetKilometerProStunde) {
    auto* einheit = kind<QComboBox>("WindEinheit");
    einheit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(einheit, Qt::Key_Down); // m/s
    EXPECT_EQ(edit(2)->accessibleName(), QStringLiteral("Windgeschwindigkeit in m/s"));
    berechne(QStringLiteral("-10"), QStringLiteral("10"));
    // The new record's line depends on the sorting, so the selection is used to find it. 10 m/s
    // times 3.6 gives 36,0 km/h.
    EXPECT_EQ(satz(auswahl()[0]), (QStringList{z10("-10,0"), z10("36,0"), z10("-20,3")}));
    // The field shows the record in km/h, and so does the choice.
    EXPECT_EQ(einheit->currentText(), QStringLiteral("km/h"));
    EXPECT_EQ(edit(2)->text(), z10("36,0"));
    einheit->setCurrentIndex(2); // knots
    berechne(QStringLiteral("0"), QStringLiteral("10"));
    // One knot is 1.852 km/h, so 10 knots are 18.52 and are listed as 18,5.
    EXPECT_EQ(satz(auswahl()[0])[1], z10("18,5"));
}

struct Fehlerfall {
    const char* name;
    const char* temperatur;
    const char* wind;
    const char* meldung;
};

// The sheet's fixture is already a GoogleTest class, so the parameter is added through
// WithParamInterface and not through a second fixture base.
class Eingabefehler : public Windchillblatt, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(Eingabefehler, meldetRotUndListetNichts) {
    const Fehlerfall& f = GetParam();
    // Has to exist before the computation to record its sounds. The list must stay empty: the
    // error shows by text and colour alone.
    ton::Aufnahme toene;
    berechne(QString::fromUtf8(f.temperatur), QString::fromUtf8(f.wind));
    EXPECT_EQ(label4()->text(), QString::fromUtf8(f.meldung));
    EXPECT_TRUE(rot());
    // Only the start record is there, so the rejected input reached no list.
    EXPECT_EQ(zeilen(), 1);
    EXPECT_TRUE(toene.arten().empty());
    // The next good computation shows the normal text again.
    berechne(QStringLiteral("-10"), QStringLiteral("20"));
    EXPECT_FALSE(rot());
    EXPECT_EQ(label4()->text(), Grundtext);
    EXPECT_EQ(zeilen(), 2);
}

// Several cases sit just past a limit: 10,1 against 10 °C and 4,7 against 4,8 km/h. With both
// values out of range, the two messages appear together, temperature first. A blank after the
// number makes it invalid, though leading blanks are accepted elsewhere. In the last case
// -12345678 keeps to 8 digits before the comma, but as "-12345678,0" it needs 11 characters and
// the lists hold 10.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Eingabefehler,
    ::testing::Values(
        Fehlerfall{"zuWarm", "10,1", "20",
                   "Die Windchill-Formel gilt nur für Lufttemperaturen bis 10 °C."},
        Fehlerfall{"zuWenigWind", "-10", "4,7",
                   "Die Windchill-Formel gilt nur für Windgeschwindigkeiten ab 4,8 km/h."},
        Fehlerfall{"beides", "15", "1",
                   "Die Windchill-Formel gilt nur für Lufttemperaturen bis 10 °C.\n"
                   "Die Windchill-Formel gilt nur für Windgeschwindigkeiten ab 4,8 km/h."},
        Fehlerfall{"keineZahl", "kalt", "20",
                   "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        Fehlerfall{"windKeineZahl", "-5", "20 ",
                   "Die eingegebene Zeichenkette stellt keine Zahl dar."},
        Fehlerfall{"nachkomma", "-5,25", "20",
                   "Die Zahl darf maximal nur 1 Nachkommastellen haben."},
        Fehlerfall{"vorkomma", "-5", "123456789",
                   "Bitte geben Sie maximal nur 8 Vorkommastellen ein."},
        Fehlerfall{"negativerWind", "-5", "-20",
                   "Es dürfen nur positive Zahlen eingegeben werden."},
        Fehlerfall{"zuBreit", "-12345678", "80",
                   "Die Zahlen können nicht in die unteren Listen eingefügt werden, da eine Zahl "
                   "mehr als 10 Stellen hat."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Windchillblatt, dieRandwerteDerFormelWerdenGenommen) {
    // Both limits belong to the valid range, so exactly 10 °C and exactly 4,8 km/h must be
    // computed and listed.
    berechne(QStringLiteral("10"), QStringLiteral("4,8"));
    EXPECT_FALSE(rot());
    EXPECT_EQ(zeilen(), 2);
    EXPECT_EQ(satz(auswahl()[0]), (QStringList{z10("10,0"), z10("4,8"), z10("9,8")}));
}

TEST_F(Windchillblatt, tabelleFuelltDieListenMitDen192Werten) {
    berechne(QStringLiteral("-7,5"), QStringLiteral("12,5"));
    klicke("Button5");
    // Twelve temperatures from -50 to 5 °C times sixteen winds from 5 to 80 km/h, both in steps of
    // 5, make 192 rows.
    ASSERT_EQ(zeilen(), 192);
    EXPECT_EQ(satz(0), (QStringList{z10("-50,0"), z10("5,0"), z10("-58,3")}));
    EXPECT_EQ(satz(191), (QStringList{z10("5,0"), z10("80,0"), z10("-2,7")}));
    // -10 °C at 20 km/h: the published chart's -18.
    EXPECT_EQ(satz(8 * 16 + 3), (QStringList{z10("-10,0"), z10("20,0"), z10("-17,9")}));
    EXPECT_FALSE(kind<QProgressBar>("Prozent1")->isVisible());
    // The bar's maximum is the index of the last row, one less than the number of rows.
    EXPECT_EQ(kind<QProgressBar>("Prozent1")->maximum(), 191);
    EXPECT_TRUE(kind<QAbstractButton>("Button4")->isEnabled());
    // The record computed before is gone: the chart replaces the lists.
    for (int i = 0; i < zeilen(); ++i)
        EXPECT_NE(satz(i)[0], z10("-7,5")) << i;
}

TEST_F(Windchillblatt, klickAufEineZeileZeigtIhrenSatz) {
    klicke("Button5");
    // Row 100 is 6 * 16 + 4, so -20 °C at 25 km/h. The click goes to the third list, and the other
    // two and the fields must follow it.
    klickeZeile(3, 100);
    EXPECT_EQ(auswahl(), (std::array<int, 3>{100, 100, 100}));
    EXPECT_EQ(felder(), satz(100));
    EXPECT_EQ(QApplication::focusWidget(), liste(3));
    // "Berechnen" from there computes the shown record again: nothing new.
    klicke("Button2");
    EXPECT_EQ(zeilen(), 192);
    EXPECT_EQ(auswahl()[0], 100);
}

TEST_F(Windchillblatt, loeschtDenAktuellenOderAlleSaetze) {
    berechne(QStringLiteral("-20"), QStringLiteral("30"));
    klicke("Button4");
    auto* feld = kind<QGroupBox>("GroupBox1");
    ASSERT_TRUE(feld->isVisible());
    // While the deletion panel is open, the compute button and the unit choice must be disabled.
    EXPECT_FALSE(kind<QAbstractButton>("Button2")->isEnabled());
    EXPECT_FALSE(kind<QComboBox>("WindEinheit")->isEnabled());
    klicke("Button6"); // OK on the current record
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(satz(0)[0], z10("0,0"));
    klicke("Button4");
    // RB5 switches the panel from the current record to all records. It is clicked after the panel
    // has opened again and before OK.
    QTest::mouseClick(kind<QAbstractButton>("RB5"), Qt::LeftButton);
    klicke("Button6");
    EXPECT_EQ(zeilen(), 0);
    // With no records left there is nothing to delete, so the button that opens the panel must be
    // off.
    EXPECT_FALSE(kind<QAbstractButton>("Button4")->isEnabled());
}

TEST_F(Windchillblatt, kopiertDenSatzMitSeinenEinheiten) {
    berechne(QStringLiteral("-20"), QStringLiteral("30"));
    liste(1)->setFocus(Qt::TabFocusReason);
    // The key is pressed in the first list, yet the copy takes the whole selected record: the
    // three values with tabs between them and without the padding that the lists show.
    QTest::keyClick(liste(1), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-20,0\t30,0\t-32,6"));
}

TEST_F(Windchillblatt, escapeSchliesstUndLeertDieListen) {
    berechne(QStringLiteral("-20"), QStringLiteral("30"));
    QTest::keyClick(edit(1), Qt::Key_Escape);
    fenstertest::verarbeite();
    EXPECT_FALSE(form6.isVisible());
    // Closing empties the session's records, not just the widgets. The single line after opening
    // again is therefore a new start record and not a leftover.
    EXPECT_TRUE(sitzung.Windchillsaetze.leer());
    form6.oeffneModal();
    fenstertest::verarbeite();
    EXPECT_EQ(zeilen(), 1);
}

// "&Drucken": the options offer the lists and the chart's grid; the grid goes to the printer.
TEST_F(Windchillblatt, drucktDasRasterAufDemAufnahmedrucker) {
    TForm4 form4(sitzung);
    form6.setzeDruckdialog(&form4);
    // Shared with the lambda that hands it to the dialog as its printer, so the test can still
    // read the pages after printing.
    auto aufnahme = std::make_shared<Druckaufnahme>();
    form4.setzeDruckerquelle([aufnahme] { return aufnahme; });
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    // Has to be registered before Button3 is clicked, because the callback works on the print
    // dialog while it is open and starts the printing from there.
    fenstertest::wennModal("Form4", [&](QWidget* fenster) {
        // Fewer than 10 records: the second data source, the grid, is preset.
        auto* drucken = fenstertest::kind<QAbstractButton>(fenster, "Button1");
        QTest::mouseClick(drucken, Qt::LeftButton);
    });
    klicke("Button3");
    ASSERT_EQ(aufnahme->seiten(), 1);
    EXPECT_EQ(aufnahme->nur(Druckaufnahme::Art::Titel).at(0).text, "Wandlex 'Windchill-Tabelle'");
    // A shaded cell for every cell in a band, and the legend's four swatches.
    std::size_t schattiert = 0;
    // The expected number is worked out from the same rows as the chart: the felt temperature is
    // first brought to a whole degree, then its band is looked up, and the band Gering gets no
    // shading.
    for (int i = 0; i < 192; ++i)
        if (windchill::gefahr(windchill::ganzeGrad(windchill::tabellensatz(i).gefuehlt)) !=
            windchill::Gefahr::Gering)
            ++schattiert;
    // Without this check, a count of 0 would let the next one pass on the four swatches alone.
    EXPECT_GT(schattiert, 50u);
    EXPECT_EQ(aufnahme->nur(Druckaufnahme::Art::Fuellen).size(), schattiert + 4u);
    EXPECT_FALSE(form4.isVisible());
}

} // namespace
