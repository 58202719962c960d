// Undo on the two-unit sheet: Strg+Z and "&Rückgängig" bring the lists back as they were
// before each change that replaced or removed records, also after the sheet was closed.
#include "blatttest.h"
#include "support/tabellentest.h"

#include <QAction>

namespace {

class Rueckgaengig : public Blatt {
protected:
    struct Stand {
        QStringList eins, zwei;
        int auswahl1, auswahl2;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() { return {zeilen(1), zeilen(2), liste(1)->auswahl(), liste(2)->auswahl()}; }

    // 1, 5 and 7 euro; the 5 selected.
    void dreiSaetze() {
        oeffne(11);
        rechne(1, "5");
        rechne(1, "7");
        klickeZeile(1, 1);
        ASSERT_EQ(zeilen(1), (QStringList{zeile("1,00"), zeile("5,00"), zeile("7,00")}));
        ASSERT_EQ(liste(1)->auswahl(), 1);
    }
    void normliste() {
        QTest::mouseClick(knopf("Button4"), Qt::LeftButton);
        fenstertest::verarbeite();
    }
    void loesche(const char* wahl) {
        QTest::mouseClick(knopf("Button5"), Qt::LeftButton);
        fenstertest::verarbeite();
        QTest::mouseClick(w<QAbstractButton>(wahl), Qt::LeftButton);
        QTest::mouseClick(knopf("Button7"), Qt::LeftButton);
        fenstertest::verarbeite();
    }
    void tabelle() {
        ASSERT_TRUE(tabellentest::mache(knopf("ButtonTabelle"), {"2", "4", "0,5", 0}).zuNachOk);
    }
    void strgZ() { tabellentest::strgZ(&form2); }
    QAction* aktion() { return form2.findChild<QAction*>("AktionRueckgaengig"); }
};

enum class Aenderung { Normliste, Tabelle, EinenLoeschen, AlleLoeschen };

class NachJederAenderung : public Rueckgaengig, public ::testing::WithParamInterface<Aenderung> {
protected:
    void aendere() {
        switch (GetParam()) {
        case Aenderung::Normliste:
            return normliste();
        case Aenderung::Tabelle:
            return tabelle();
        case Aenderung::EinenLoeschen:
            return loesche("RadioButton3");
        case Aenderung::AlleLoeschen:
            return loesche("RadioButton4");
        }
    }
};

// The lines come back byte for byte, paired, sorted, with the selection they had, and the
// fields show the selected record.
TEST_P(NachJederAenderung, bringtDieListenZurueck) {
    dreiSaetze();
    const Stand vorher = stand();
    aendere();
    ASSERT_NE(stand(), vorher);
    ASSERT_TRUE(aktion()->isEnabled());
    strgZ();
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(edit(1)->text(), zeile("5,00"));
    EXPECT_EQ(edit(2)->text(), zeile("9,78"));
    EXPECT_TRUE(knopf("Button5")->isEnabled());
    // Records added afterwards go in as ever.
    rechne(1, "3");
    EXPECT_EQ(zeilen(1), (QStringList{zeile("1,00"), zeile("3,00"), zeile("5,00"), zeile("7,00")}));
}

std::string aenderungsname(const ::testing::TestParamInfo<Aenderung>& info) {
    switch (info.param) {
    case Aenderung::Normliste:
        return "normliste";
    case Aenderung::Tabelle:
        return "tabelle";
    case Aenderung::EinenLoeschen:
        return "einenLoeschen";
    case Aenderung::AlleLoeschen:
        return "alleLoeschen";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(Blatt, NachJederAenderung,
                         ::testing::Values(Aenderung::Normliste, Aenderung::Tabelle,
                                           Aenderung::EinenLoeschen, Aenderung::AlleLoeschen),
                         aenderungsname);

TEST_F(Rueckgaengig, mehrereSchritteZurueck) {
    dreiSaetze();
    const Stand a = stand();
    normliste();
    const Stand b = stand();
    tabelle();
    const Stand c = stand();
    loesche("RadioButton4");
    strgZ();
    EXPECT_EQ(stand(), c);
    strgZ();
    EXPECT_EQ(stand(), b);
    strgZ();
    EXPECT_EQ(stand(), a);
    // Nothing older: the key changes nothing any more.
    EXPECT_FALSE(aktion()->isEnabled());
    strgZ();
    EXPECT_EQ(stand(), a);
}

// The lines come back with the rate they were made with: the sheet shows that rate again,
// and what is computed next goes by it.
TEST_F(Rueckgaengig, nachNeuemKursMitDemKurs) {
    kursEingabe({"1,5", "2"});
    oeffne(12);
    rechne(1, "10");
    const Stand vorher = stand();
    const QString kurszeile = label("Label1");
    ASSERT_EQ(vorher.zwei, (QStringList{zeile("1,50"), zeile("15,00")}));
    kursEingabe({"1,25", "3"});
    QTest::mouseClick(knopf("Button6"), Qt::LeftButton);
    fenstertest::verarbeite();
    form2.activateWindow();
    fenstertest::verarbeite();
    ASSERT_EQ(zeilen(2), QStringList{zeile("1,250")});
    ASSERT_NE(label("Label1"), kurszeile);
    strgZ();
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(label("Label1"), kurszeile);
    EXPECT_EQ(s.Datenblatt.Kurs, 1.5L);
    EXPECT_EQ(s.Nachkomma, 2);
    rechne(1, "2");
    EXPECT_EQ(zeilen(2), (QStringList{zeile("1,50"), zeile("3,00"), zeile("15,00")}));

    // Opened again with another rate, the lists it had come back with theirs.
    form2.close();
    fenstertest::verarbeite();
    kursEingabe({"4", "2"});
    oeffne(12);
    ASSERT_EQ(zeilen(2), QStringList{zeile("4,00")});
    strgZ();
    EXPECT_EQ(zeilen(2), (QStringList{zeile("1,50"), zeile("3,00"), zeile("15,00")}));
    EXPECT_EQ(label("Label1"), kurszeile);
}

// Closed by its close box, then opened and left at once for want of a rate: the lists of
// the first opening still come back with their rate.
TEST_F(Rueckgaengig, ohneKursVerlassenVerliertNichts) {
    kursEingabe({"1,5", "2"});
    oeffne(12);
    rechne(1, "10");
    const Stand vorher = stand();
    const QString kurszeile = label("Label1");
    form2.close();
    fenstertest::verarbeite();
    kursAbbruch();
    oeffne(12);
    ASSERT_FALSE(form2.isVisible());
    kursEingabe({"3", "2"});
    oeffne(12);
    ASSERT_EQ(zeilen(2), QStringList{zeile("3,00")});
    strgZ();
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(label("Label1"), kurszeile);
}

struct Schliessen {
    const char* name;
    void (*schliesse)(TForm2&);
};

std::ostream& operator<<(std::ostream& os, const Schliessen& s) {
    return os << s.name;
}

class NachDemSchliessen : public Rueckgaengig, public ::testing::WithParamInterface<Schliessen> {};

// The sheet opens empty as ever; Strg+Z brings what it had when it closed, in this run.
TEST_P(NachDemSchliessen, bringtDieListenVomSchliessen) {
    dreiSaetze();
    normliste();
    klickeZeile(2, 3);
    const Stand beimSchliessen = stand();
    GetParam().schliesse(form2);
    fenstertest::verarbeite();
    ASSERT_FALSE(form2.isVisible());

    // Another variant has nothing of it.
    oeffne(23);
    const Stand zoll = stand();
    strgZ();
    EXPECT_EQ(stand(), zoll);
    form2.close();
    fenstertest::verarbeite();

    oeffne(11);
    EXPECT_EQ(zeilen(1), QStringList{zeile("1,00")});
    strgZ();
    EXPECT_EQ(stand(), beimSchliessen);
    // And one step further, the lists before the norm list.
    strgZ();
    EXPECT_EQ(zeilen(1), (QStringList{zeile("1,00"), zeile("5,00"), zeile("7,00")}));
}

INSTANTIATE_TEST_SUITE_P(
    Blatt, NachDemSchliessen,
    ::testing::Values(Schliessen{"schliessenKnopf",
                                 [](TForm2& f) {
                                     QTest::mouseClick(f.findChild<QAbstractButton*>("Button1"),
                                                       Qt::LeftButton);
                                 }},
                      Schliessen{"esc",
                                 [](TForm2& f) {
                                     QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f,
                                                     Qt::Key_Escape);
                                 }},
                      Schliessen{"schliessfeld", [](TForm2& f) { f.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A field keeps Strg+Z for its own typing; with nothing of its own left, the key undoes the
// sheet's last change.
TEST_F(Rueckgaengig, ausEinemFeld) {
    dreiSaetze();
    const Stand vorher = stand();
    normliste();
    const Stand norm = stand();
    Eingabe* feld = edit(1);
    feld->setFocus(Qt::TabFocusReason);
    const QString gezeigt = feld->text();
    QTest::keyClicks(feld, QStringLiteral("12"));
    ASSERT_NE(feld->text(), gezeigt);
    strgZ();
    EXPECT_EQ(feld->text(), gezeigt);
    EXPECT_EQ(stand(), norm);
    ASSERT_EQ(QApplication::focusWidget(), feld);
    strgZ();
    EXPECT_EQ(stand(), vorher);
}

TEST_F(Rueckgaengig, imKontextmenueJederListe) {
    dreiSaetze();
    const Stand vorher = stand();
    EXPECT_FALSE(aktion()->isEnabled());
    normliste();
    for (int i = 1; i <= 2; ++i) {
        const QList<QAction*> aktionen = liste(i)->actions();
        ASSERT_FALSE(aktionen.isEmpty());
        EXPECT_EQ(aktionen.last(), aktion());
        EXPECT_EQ(aktionen.last()->text(), QStringLiteral("&Rückgängig"));
        EXPECT_EQ(aktionen.last()->shortcut(), QKeySequence(QKeySequence::Undo));
        EXPECT_TRUE(aktionen.last()->isEnabled());
    }
    liste(2)->actions().last()->trigger();
    fenstertest::verarbeite();
    EXPECT_EQ(stand(), vorher);
    const auto tasten = fenstertest::altTasten(&form2);
    for (auto it = tasten.begin(); it != tasten.end(); ++it)
        EXPECT_EQ(tasten.count(it->first), 1u) << it->second.toStdString();
}

// While the deletion panel asks, the key does nothing.
TEST_F(Rueckgaengig, nichtWaehrendDasLoeschfeldFragt) {
    dreiSaetze();
    normliste();
    const Stand norm = stand();
    QTest::mouseClick(knopf("Button5"), Qt::LeftButton);
    fenstertest::verarbeite();
    strgZ();
    EXPECT_EQ(stand(), norm);
    QTest::mouseClick(knopf("Button7"), Qt::LeftButton); // "Nur der aktuelle Datensatz"
    fenstertest::verarbeite();
    EXPECT_EQ(zeilen(1).size(), 499);
}

} // namespace
