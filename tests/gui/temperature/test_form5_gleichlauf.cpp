/*
 * Checks that the three lists of the temperature sheet move as one, in selection, fields, current
 * input, deletion and scroll position. Each case of the parameterised suite starts from six
 * records with row 1 clicked, runs a mouse or key gesture in one list, checks the sheet before the
 * gesture is released and then deletes the record shown. Two plain tests add clicks below the last
 * row, which change nothing, and the wheel, which scrolls without selecting.
 */
#include "form5test.h"

#include <QScrollBar>

namespace {

using fenstertest::Geste;

struct GleichlaufFall {
    const char* name;
    int liste;
    Geste geste;
    // The row selected after the gesture, counted from 0, so 5 is the last of the six records.
    int erwartet;
    const char* normliste;
};

class Gleichlauf : public Temperaturblatt, public ::testing::WithParamInterface<GleichlaufFall> {
protected:
    // Six records, 0 to 50 °C; the line 1 of the list of the case is clicked.
    void SetUp() override {
        // Opening leaves 0 °C as the first record; the five values follow in rising order, so row
        // i holds i * 10 °C.
        oeffne(41);
        for (const char* wert : {"10", "20", "30", "40", "50"})
            berechne(2, wert);
        ASSERT_EQ(zeilen(1).size(), 6);
        klickeZeile(GetParam().liste, 1);
    }
};

TEST_P(Gleichlauf, alleListenFelderUndLoeschenFolgenDerAuswahl) {
    const GleichlaufFall& f = GetParam();
    const QStringList vorher[] = {zeilen(1), zeilen(2), zeilen(3)};
    // The gesture is still held during the checks up to lasseLos: the other lists and the fields
    // have to follow at once, not only after the release.
    fenstertest::fuehreAus(liste(f.liste), f.geste);

    EXPECT_EQ(auswahl(), (std::array<int, 3>{f.erwartet, f.erwartet, f.erwartet}));
    EXPECT_EQ(felder(), satz(f.erwartet));
    // The current input and the norm-list caption as after a click on that list.
    EXPECT_EQ(form5.fokus5(), f.liste + 3);
    EXPECT_EQ(knopf("Button5")->text(), QString::fromUtf8(f.normliste));
    fenstertest::lasseLos(liste(f.liste), f.geste);

    // "Nur der aktuelle Datensatz" deletes exactly the record shown, in all three lists.
    klicke("Button4");
    // Button6 carries out whatever is checked; with RB5 it would empty the lists instead of taking
    // out one row.
    ASSERT_TRUE(kind<RadioKnopf>("RB4")->isChecked());
    klicke("Button6");
    for (int i = 0; i < 3; ++i) {
        QStringList rest = vorher[i];
        rest.removeAt(f.erwartet);
        EXPECT_EQ(zeilen(i + 1), rest) << "list " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gesten, Gleichlauf,
    ::testing::Values(
        GleichlaufFall{"druecken1", 1, Geste::Druecken, 4, "Kelvin-&Normliste erstellen"},
        GleichlaufFall{"druecken3", 3, Geste::Druecken, 4, "Fahrenheit-&Normliste erstellen"},
        GleichlaufFall{"ziehen1", 1, Geste::Ziehen, 4, "Kelvin-&Normliste erstellen"},
        GleichlaufFall{"ziehen2", 2, Geste::Ziehen, 4, "Celsius-&Normliste erstellen"},
        GleichlaufFall{"ziehen3", 3, Geste::Ziehen, 4, "Fahrenheit-&Normliste erstellen"},
        GleichlaufFall{"ziehenBisUnterDasEnde2", 2, Geste::ZiehenBisUnterDasEnde, 3,
                       "Celsius-&Normliste erstellen"},
        GleichlaufFall{"tasteRunter3", 3, Geste::TasteRunter, 3, "Fahrenheit-&Normliste erstellen"},
        GleichlaufFall{"tasteEnde2", 2, Geste::TasteEnde, 5, "Celsius-&Normliste erstellen"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Temperaturblatt, klickUnterDieLetzteZeileAendertNichts) {
    oeffne(41);
    berechne(2, "10");
    // List 3 sets the Fahrenheit caption on Button5, so a stray click that counted in list 1 or 2
    // would show in the caption even if the row stayed the same.
    klickeZeile(3, 1);
    const Stand vorher = stand();
    const QString titel = knopf("Button5")->text();
    for (int i : {1, 2, 3}) {
        ListBox* l = liste(i);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, fenstertest::unterDerLetztenZeile(l));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, fenstertest::unterDerLetztenZeile(l));
        fenstertest::verarbeite();
        EXPECT_EQ(stand(), vorher) << "list " << i;
        EXPECT_EQ(knopf("Button5")->text(), titel) << "list " << i;
    }
}

TEST_F(Temperaturblatt, radRolltAlleListenZeileNebenZeile) {
    oeffne(41);
    klicke("Button5");
    // The build leaves the last of 161 rows selected; from row 0 on, the wheel may move the view
    // but not the selection.
    klickeZeile(2, 0);
    for (int i : {3, 1}) {
        fenstertest::drehe(liste(i), -3);
        const int wert = liste(i)->verticalScrollBar()->value();
        EXPECT_GT(wert, 0) << "list " << i;
        for (int k : {1, 2, 3})
            EXPECT_EQ(liste(k)->verticalScrollBar()->value(), wert) << "list " << i;
        EXPECT_EQ(auswahl(), (std::array<int, 3>{0, 0, 0}));
    }
}

} // namespace
