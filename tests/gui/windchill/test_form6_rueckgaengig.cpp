// Undo on the wind chill sheet: the chart and deletions come back step by step, and after the
// sheet was closed its lists as it had them.
#include "form6test.h"
#include "support/tabellentest.h"

#include <QAction>
#include <ostream>
#include <string>

namespace {

class Windchillrueckgaengig : public Windchillblatt {
protected:
    struct Stand {
        QStringList luft, wind, gefuehlt;
        std::array<int, 3> auswahl;
        bool operator==(const Stand&) const = default;
    };
    static QStringList alle(ListBox* l) {
        QStringList zeilen;
        for (int i = 0; i < l->anzahl(); ++i)
            zeilen << l->zeile(i);
        return zeilen;
    }
    Stand stand() { return stand(&form6); }
    static Stand stand(QWidget* fenster) {
        std::array<ListBox*, 3> l{};
        std::array<int, 3> gewaehlt{};
        const char* namen[] = {"ListBox1", "ListBox2", "ListBox3"};
        for (std::size_t i = 0; i < 3; ++i) {
            l[i] = fenstertest::kind<ListBox>(fenster, namen[i]);
            gewaehlt[i] = l[i]->auswahl();
        }
        return {alle(l[0]), alle(l[1]), alle(l[2]), gewaehlt};
    }
    QAction* aktion() { return form6.findChild<QAction*>(QStringLiteral("AktionRueckgaengig")); }

    // The start record, -20 °C at 30 km/h and -10 °C at 15 km/h; the first of them selected.
    void dreiSaetze() {
        berechne(QStringLiteral("-20"), QStringLiteral("30"));
        berechne(QStringLiteral("-10"), QStringLiteral("15"));
        klickeZeile(1, 0);
        ASSERT_EQ(zeilen(), 3);
        ASSERT_EQ(satz(0), (QStringList{z10("-20,0"), z10("30,0"), z10("-32,6")}));
        ASSERT_EQ(auswahl()[0], 0);
    }
    void tabelle() { klicke("Button5"); }
    // The deletion panel's OK: the current record, or with RB5 all records.
    void loesche(bool alle) {
        klicke("Button4");
        if (alle)
            QTest::mouseClick(kind<QAbstractButton>("RB5"), Qt::LeftButton);
        klicke("Button6");
    }
    void strgZ() { tabellentest::strgZ(&form6); }
    void oeffneWieder() {
        form6.oeffneModal();
        fenstertest::verarbeite();
    }
};

TEST_F(Windchillrueckgaengig, bringtDieListenVorDerTabelleUndVorJederLoeschungZurueck) {
    dreiSaetze();
    const Stand vorTabelle = stand();
    EXPECT_FALSE(aktion()->isEnabled());
    tabelle();
    ASSERT_EQ(zeilen(), 192);
    const Stand vorLoeschen = stand();
    loesche(false);
    ASSERT_EQ(zeilen(), 191);
    const Stand vorAllen = stand();
    loesche(true);
    ASSERT_EQ(zeilen(), 0);

    ASSERT_TRUE(aktion()->isEnabled());
    strgZ();
    EXPECT_EQ(stand(), vorAllen);
    strgZ();
    EXPECT_EQ(stand(), vorLoeschen);
    // "&Rückgängig" in the third list's context menu does the same as the key.
    ASSERT_FALSE(liste(3)->actions().isEmpty());
    ASSERT_EQ(liste(3)->actions().last(), aktion());
    liste(3)->actions().last()->trigger();
    fenstertest::verarbeite();
    EXPECT_EQ(stand(), vorTabelle);
    EXPECT_EQ(felder(), satz(0));
    EXPECT_FALSE(aktion()->isEnabled());
    // Records computed afterwards go in as ever.
    berechne(QStringLiteral("5"), QStringLiteral("10"));
    EXPECT_EQ(zeilen(), 4);
}

// The history belongs to the session, as the records do: a sheet built anew over it still
// brings back what the lists held.
TEST_F(Windchillrueckgaengig, derVerlaufGehoertZurSitzung) {
    dreiSaetze();
    tabelle();
    const Stand beimSchliessen = stand();
    klicke("Button1");
    ASSERT_FALSE(form6.isVisible());
    TForm6 neu{sitzung};
    neu.oeffneModal();
    fenstertest::verarbeite();
    ASSERT_EQ(stand(&neu).luft.size(), 1);
    tabellentest::strgZ(&neu);
    EXPECT_EQ(stand(&neu), beimSchliessen);
    neu.close();
    fenstertest::verarbeite();
}

// How the sheet is closed: Esc, "&Schließen", the close box.
struct Schliessen {
    const char* name;
    void (*schliesse)(TForm6&);
};

std::ostream& operator<<(std::ostream& os, const Schliessen& s) {
    return os << s.name;
}

class NachDemSchliessen : public Windchillrueckgaengig,
                          public ::testing::WithParamInterface<Schliessen> {
protected:
    void schliesse() {
        GetParam().schliesse(form6);
        fenstertest::verarbeite();
    }
};

// The sheet opens as ever; Strg+Z brings the lists it had when it closed, then further back.
TEST_P(NachDemSchliessen, bringtStrgZDieListenVomSchliessen) {
    dreiSaetze();
    const Stand vorTabelle = stand();
    tabelle();
    const Stand vorLoeschen = stand();
    loesche(false);
    const Stand beimSchliessen = stand();
    ASSERT_EQ(beimSchliessen.luft.size(), 191);
    schliesse();
    ASSERT_FALSE(form6.isVisible());
    oeffneWieder();
    ASSERT_TRUE(form6.isVisible());
    ASSERT_EQ(zeilen(), 1);
    EXPECT_EQ(satz(0), (QStringList{z10("0,0"), z10("20,0"), z10("-5,2")}));
    strgZ();
    EXPECT_EQ(stand(), beimSchliessen);
    strgZ();
    EXPECT_EQ(stand(), vorLoeschen);
    strgZ();
    EXPECT_EQ(stand(), vorTabelle);
}

INSTANTIATE_TEST_SUITE_P(
    Windchill, NachDemSchliessen,
    ::testing::Values(Schliessen{"esc",
                                 [](TForm6& f) {
                                     QTest::keyClick(fenstertest::kind<Eingabe>(&f, "Edit1"),
                                                     Qt::Key_Escape);
                                 }},
                      Schliessen{"schliessen",
                                 [](TForm6& f) {
                                     QTest::mouseClick(
                                         fenstertest::kind<QAbstractButton>(&f, "Button1"),
                                         Qt::LeftButton);
                                 }},
                      Schliessen{"schliessfeld", [](TForm6& f) { f.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
