/*
 * Checks that the two lists of the sheet move as one, whichever of them is used. The fixture opens
 * the sheet, fills it with records and clicks a line. Each gesture case then works on one list and
 * compares selection, input fields, current input and norm-list caption on both sides, before a
 * deletion proves which record was current. Two further tests cover clicks below the last line and
 * turning the wheel.
 */
#include "blatttest.h"

#include <QScrollBar>

using fenstertest::zeilenmitte;

namespace {

using fenstertest::Geste;

// A gesture is made on list `liste` (1 or 2); afterwards row `erwartet`, counted from 0, must be
// selected in both lists.
struct GleichlaufFall {
    const char* name;
    int liste;
    Geste geste;
    int erwartet;
};

class Gleichlauf : public Blatt, public ::testing::WithParamInterface<GleichlaufFall> {
protected:
    // Six records, 1 to 6 euro; the line 1 of the list of the case is clicked.
    void SetUp() override {
        // Opening already puts in the record for 1 euro, so the loop adds only the other five.
        oeffne(11);
        for (const char* wert : {"2", "3", "4", "5", "6"})
            rechne(1, wert);
        klickeZeile(GetParam().liste, 1);
    }
};

TEST_P(Gleichlauf, beideListenFelderUndLoeschenFolgenDerAuswahl) {
    const GleichlaufFall& f = GetParam();
    // Copied before the gesture, since the deletion below changes the lists and the expected
    // remainder is worked out from these copies.
    const QStringList vorher1 = zeilen(1);
    const QStringList vorher2 = zeilen(2);
    // The gesture is let go only by lasseLos() further down, so the checks in between see the
    // state before the release.
    fenstertest::fuehreAus(liste(f.liste), f.geste);

    EXPECT_EQ(liste(1)->auswahl(), f.erwartet);
    EXPECT_EQ(liste(2)->auswahl(), f.erwartet);
    // value() gives an empty string for a row out of range, so a wrong index fails the comparison
    // instead of stopping the run.
    EXPECT_EQ(edit(1)->text(), vorher1.value(f.erwartet));
    EXPECT_EQ(edit(2)->text(), vorher2.value(f.erwartet));
    // The current input and the norm-list caption as after a click on that list.
    EXPECT_EQ(s.Fokus2, f.liste == 1 ? fokus2::ListeEinheit1 : fokus2::ListeEinheit2);
    EXPECT_EQ(knopf("Button4")->text(),
              f.liste == 1 ? "€UR-&Normliste erstellen" : "DM-&Normliste erstellen");
    fenstertest::lasseLos(liste(f.liste), f.geste);

    // "Nur der aktuelle Datensatz" deletes exactly the record shown.
    QTest::mouseClick(knopf("Button5"), Qt::LeftButton);
    // Button7 carries out whatever choice is set, so the test goes no further unless the single
    // record is preselected.
    ASSERT_TRUE(w<QRadioButton>("RadioButton3")->isChecked());
    QTest::mouseClick(knopf("Button7"), Qt::LeftButton);
    fenstertest::verarbeite();
    QStringList rest1 = vorher1;
    QStringList rest2 = vorher2;
    // The same row leaves both copies. With row 4 the 5 euro record goes, and 1, 2, 3, 4 and 6
    // remain.
    rest1.removeAt(f.erwartet);
    rest2.removeAt(f.erwartet);
    EXPECT_EQ(zeilen(1), rest1);
    EXPECT_EQ(zeilen(2), rest2);
}

// Six records give rows 0 to 5, which is why TasteEnde ends on 5. The names become test name
// suffixes and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Gesten, Gleichlauf,
    ::testing::Values(GleichlaufFall{"druecken1", 1, Geste::Druecken, 4},
                      GleichlaufFall{"druecken2", 2, Geste::Druecken, 4},
                      GleichlaufFall{"ziehen1", 1, Geste::Ziehen, 4},
                      GleichlaufFall{"ziehen2", 2, Geste::Ziehen, 4},
                      GleichlaufFall{"ziehenBisUnterDasEnde1", 1, Geste::ZiehenBisUnterDasEnde, 3},
                      GleichlaufFall{"ziehenBisUnterDasEnde2", 2, Geste::ZiehenBisUnterDasEnde, 3},
                      GleichlaufFall{"tasteRunter2", 2, Geste::TasteRunter, 3},
                      GleichlaufFall{"tasteEnde2", 2, Geste::TasteEnde, 5}),
    [](const auto& info) { return info.param.name; });

TEST_F(Blatt, klickUnterDieLetzteZeileAendertNichts) {
    oeffne(11);
    for (const char* wert : {"2", "3"})
        rechne(1, wert);
    klickeZeile(1, 1);
    const QStringList z1 = zeilen(1);
    const QStringList z2 = zeilen(2);
    // List 2 comes first because list 1 was clicked last: a click on its empty area must not make
    // it the current input either.
    for (int i : {2, 1}) {
        ListBox* l = liste(i);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, fenstertest::unterDerLetztenZeile(l));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, fenstertest::unterDerLetztenZeile(l));
        fenstertest::verarbeite();
        EXPECT_EQ(liste(1)->auswahl(), 1) << "list " << i;
        EXPECT_EQ(liste(2)->auswahl(), 1) << "list " << i;
        EXPECT_EQ(edit(1)->text(), z1[1]);
        EXPECT_EQ(edit(2)->text(), z2[1]);
        EXPECT_EQ(s.Fokus2, fokus2::ListeEinheit1);
        EXPECT_EQ(knopf("Button4")->text(), "€UR-&Normliste erstellen");
        EXPECT_EQ(zeilen(1), z1);
    }
    // Ctrl+click on the selected line would leave it unselected in one list only.
    QTest::mouseClick(liste(2)->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      zeilenmitte(liste(2), 1));
    EXPECT_EQ(liste(2)->auswahl(), 1);
    EXPECT_EQ(liste(1)->auswahl(), 1);
}

TEST_F(Blatt, radRolltBeideListenZeileNebenZeile) {
    oeffne(11);
    knopf("Button4")->click();
    fenstertest::verarbeite();
    klickeZeile(1, 0);
    for (int i : {2, 1}) {
        // The second pass starts from where the first left the lists, not from the top.
        fenstertest::drehe(liste(i), -3);
        const int wert = liste(i)->verticalScrollBar()->value();
        // Without this check, two lists that both stayed at 0 in the first pass would count as
        // being in step.
        EXPECT_GT(wert, 0) << "list " << i;
        EXPECT_EQ(liste(1)->verticalScrollBar()->value(), wert) << "list " << i;
        EXPECT_EQ(liste(2)->verticalScrollBar()->value(), wert) << "list " << i;
        EXPECT_EQ(liste(1)->auswahl(), 0);
        EXPECT_EQ(liste(2)->auswahl(), 0);
    }
}

} // namespace
