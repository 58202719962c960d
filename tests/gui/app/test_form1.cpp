#include "core/common/farbe.h"
#include "core/sitzung/sitzung.h"
#include "gui/app/form1.h"
#include "gui/ui/farben.h"
#include "gui/ui/radio.h"
#include "support/fenstertest.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <memory>

using fenstertest::kind;

namespace {

// Stands in for a sheet: records its openings and closes itself at once.
class Blattattrappe : public Formular {
public:
    explicit Blattattrappe(const char* name) { setObjectName(QString::fromLatin1(name)); }
    int aktivierungen = 0;
    // Starts as true so that a sheet that never opened cannot pass the check that the main window
    // was hidden.
    bool hauptfensterSichtbar = true;
    // Not owned. It must be set before the sheet opens, because aktivierung() uses it without a
    // null check.
    QWidget* hauptfenster = nullptr;

protected:
    // Visibility is read before close(): the main window comes back once the sheet is gone, so the
    // other order could record the wrong state.
    void aktivierung() override {
        ++aktivierungen;
        hauptfensterSichtbar = hauptfenster->isVisible();
        close();
    }
};

class Hauptfenster : public ::testing::Test {
protected:
    void SetUp() override {
        form1 = std::make_unique<TForm1>(sitzung);
        form2.hauptfenster = form1.get();
        form5.hauptfenster = form1.get();
        form6.hauptfenster = form1.get();
        form1->setzeBlaetter(&form2, &form5, &form6);
        form1->show();
        fenstertest::verarbeite();
    }

    RadioGruppe* auswahl1() { return kind<RadioGruppe>(form1.get(), "Auswahl_1"); }
    RadioGruppe* auswahl2() { return kind<RadioGruppe>(form1.get(), "Auswahl_2"); }
    QString info() { return kind<QLabel>(form1.get(), "Info_1")->text(); }
    QAbstractButton* knopf(const char* name) { return kind<QAbstractButton>(form1.get(), name); }

    // A negative variante leaves the variant that the kind preselects. The kind is clicked first
    // because that refills the second group; the entry to click is looked up only afterwards,
    // among the new variants.
    void waehle(int art, int variante) {
        QTest::mouseClick(auswahl1()->eintrag(art), Qt::LeftButton);
        if (variante >= 0)
            QTest::mouseClick(auswahl2()->eintrag(variante), Qt::LeftButton);
    }

    // The session and the sheets are declared before form1. Members are destroyed in reverse
    // order, so the window goes first, while everything it was given still exists.
    Sitzung sitzung;
    Blattattrappe form2{"Form2"};
    Blattattrappe form5{"Form5"};
    Blattattrappe form6{"Form6"};
    std::unique_ptr<TForm1> form1;
};

TEST_F(Hauptfenster, startetMitWaehrungenUndEuro) {
    EXPECT_EQ(form1->objectName(), "Form1");
    EXPECT_EQ(form1->size(), QSize(440, 300));
    // "Wandlexen" has 9 characters and 18 spaces follow, so index 27 is the first character after
    // the gap. Together with the next check this pins the gap at exactly 18 spaces and requires
    // some text behind it.
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("Wandlexen") + QString(18, u' ')));
    EXPECT_NE(form1->windowTitle().at(27), u' ');
    EXPECT_EQ(auswahl1()->index(), 0);
    EXPECT_EQ(auswahl2()->title(), "&Währungen");
    ASSERT_EQ(auswahl2()->anzahl(), 3);
    EXPECT_EQ(auswahl2()->eintrag(0)->text(), "DM <-> €uro   (Festkurs)");
    EXPECT_EQ(auswahl2()->index(), 0);
    EXPECT_EQ(info(), "Wandlex  'DM <-> €uro'");
    EXPECT_EQ(knopf("Button1")->toolTip(), "Wandlex  'DM <-> €uro'");
    // Preselecting the first variant does not yet store a type: the session still holds 0, not the
    // 11 that a click on Button1 would give.
    EXPECT_EQ(sitzung.Typ, 0);
}

// One kind with the group title, number of variants, preselected index and info text it must
// produce. The name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
struct ArtFall {
    const char* name;
    int art;
    const char* titel;
    int varianten;
    int standard;
    const char* info;
};

class Arten : public Hauptfenster, public ::testing::WithParamInterface<ArtFall> {};

// Only the kind is clicked, so the index and text checked here come from the window's own
// preselection. The tooltip of Button1 has to follow the info text.
TEST_P(Arten, fuelltVariantenUndWaehltDieStandardvariante) {
    const ArtFall& f = GetParam();
    waehle(f.art, -1);
    EXPECT_EQ(auswahl2()->title(), QString::fromUtf8(f.titel));
    EXPECT_EQ(auswahl2()->anzahl(), f.varianten);
    EXPECT_EQ(auswahl2()->index(), f.standard);
    EXPECT_EQ(info(), QString::fromUtf8(f.info));
    EXPECT_EQ(knopf("Button1")->toolTip(), QString::fromUtf8(f.info));
}

// Temperatures are the one kind that does not preselect index 0: of its five variants, index 1 is
// chosen, hence the Kelvin and Celsius text.
INSTANTIATE_TEST_SUITE_P(
    Alle, Arten,
    ::testing::Values(ArtFall{"waehrungen", 0, "&Währungen", 3, 0, "Wandlex  'DM <-> €uro'"},
                      ArtFall{"laengen", 1, "&Längen", 4, 0, "Wandlex  'KM <-> Seemeile'"},
                      ArtFall{"geschwindigkeiten", 2, "&Geschwindigkeiten", 4, 0,
                              "Wandlex  'km/h <-> Meter/s'"},
                      ArtFall{"temperaturNimmtDieZweite", 3, "&Temperaturen", 5, 1,
                              "Wandlex  'Kelvin <-> Celsius'"},
                      ArtFall{"sonstiges", 4, "&Sonstige", 3, 0, "Wandlex  'PS <-> KW'"}),
    [](const auto& info) { return info.param.name; });

// In the table below, typ is 10 * (art + 1) + variante + 1. Kind 3 with variant 4, for example,
// gives 45.
struct TypFall {
    const char* name;
    int art;
    int variante;
    int typ;
    const char* ziel; // objectName of the window that opens
    const char* info;
};

class Typen : public Hauptfenster, public ::testing::WithParamInterface<TypFall> {};

TEST_P(Typen, umrechnenOeffnetDasBlattDesTyps) {
    const TypFall& f = GetParam();
    waehle(f.art, f.variante);
    EXPECT_EQ(info(), QString::fromUtf8(f.info));

    ton::Aufnahme toene;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    fenstertest::verarbeite();

    EXPECT_EQ(sitzung.Typ, f.typ);
    const std::string ziel = f.ziel;
    // All three counters are compared, so a click that opened a second sheet as well would fail,
    // not only one that opened the wrong sheet.
    EXPECT_EQ(form2.aktivierungen, ziel == "Form2" ? 1 : 0);
    EXPECT_EQ(form5.aktivierungen, ziel == "Form5" ? 1 : 0);
    EXPECT_EQ(form6.aktivierungen, ziel == "Form6" ? 1 : 0);
    // Every variant opens its sheet: hidden while the sheet is open, back afterwards; no
    // message.
    const Blattattrappe& blatt = ziel == "Form2" ? form2 : ziel == "Form5" ? form5 : form6;
    EXPECT_EQ(blatt.aktivierungen, 1);
    EXPECT_FALSE(blatt.hauptfensterSichtbar);
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_TRUE(toene.arten().empty());
    EXPECT_EQ(info(), QString::fromUtf8(f.info));
    EXPECT_TRUE(form1->isVisible());
}

// The 19 rows cover each variant of the five kinds (3 + 4 + 4 + 5 + 3); a new variant needs a row
// here and a higher count in the table for Arten. Kind 3 is split: types 41 to 44 go to Form5,
// while 45 goes to Form6.
INSTANTIATE_TEST_SUITE_P(
    Alle, Typen,
    ::testing::Values(
        TypFall{"euro", 0, 0, 11, "Form2", "Wandlex  'DM <-> €uro'"},
        TypFall{"dollar", 0, 1, 12, "Form2", "Wandlex  'DM <-> $'"},
        TypFall{"freierKurs", 0, 2, 13, "Form2", "Wandlex mit frei wählbaren Kurs"},
        TypFall{"seemeile", 1, 0, 21, "Form2", "Wandlex  'KM <-> Seemeile'"},
        TypFall{"landmeile", 1, 1, 22, "Form2", "Wandlex  'KM <-> US-Landmeile'"},
        TypFall{"zoll", 1, 2, 23, "Form2", "Wandlex  'cm <-> Zoll'"},
        TypFall{"freieLaenge", 1, 3, 24, "Form2", "Wandlex mit frei wählbarer Umrechenwert"},
        TypFall{"meterProSekunde", 2, 0, 31, "Form2", "Wandlex  'km/h <-> Meter/s'"},
        TypFall{"knoten", 2, 1, 32, "Form2", "Wandlex  'km/h <-> SEE-Meilen/Stunde'"},
        TypFall{"mph", 2, 2, 33, "Form2", "Wandlex  'km/h <-> US-Meilen/Stunde'"},
        TypFall{"freieGeschwindigkeit", 2, 3, 34, "Form2",
                "Wandlex mit frei wählbarer Umrechenwert"},
        TypFall{"alleTemperaturen", 3, 0, 41, "Form5",
                "Wandlex  'Kelvin <-> Celsius <-> Fahrenheit'"},
        TypFall{"kelvinCelsius", 3, 1, 42, "Form5", "Wandlex  'Kelvin <-> Celsius'"},
        TypFall{"kelvinFahrenheit", 3, 2, 43, "Form5", "Wandlex  'Kelvin <-> Fahrenheit'"},
        TypFall{"celsiusFahrenheit", 3, 3, 44, "Form5", "Wandlex  'Celsius <-> Fahrenheit'"},
        TypFall{"windchill", 3, 4, 45, "Form6", "Kälteempfinden mit Windchill-Faktor"},
        TypFall{"leistung", 4, 0, 51, "Form2", "Wandlex  'PS <-> KW'"},
        TypFall{"registertonnen", 4, 1, 52, "Form2", "Registertonnen (auch BRT) <-> m³"},
        TypFall{"massstab", 4, 2, 53, "Form2", "Maßstabsberechnung"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Hauptfenster, enterDruecktUmrechnen) {
    waehle(3, -1); // Temperatur: second variant preselected
    // The key goes to the window itself and not to Button1, so this checks that Return triggers
    // the button without a click on it. Kind 3 with preselected variant 1 gives type 42.
    QTest::keyClick(form1.get(), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_EQ(sitzung.Typ, 42);
    EXPECT_EQ(form5.aktivierungen, 1);
}

TEST_F(Hauptfenster, unbekannteArtSperrtUmrechnen) {
    // Called directly because 7 lies outside the kinds 0 to 4 that the tables click through.
    form1->BauAuswahl(7);
    EXPECT_FALSE(knopf("Button1")->isEnabled());
    EXPECT_EQ(auswahl2()->anzahl(), 0);
    EXPECT_EQ(auswahl2()->title(), "Noch nicht Bearbeitet");
    EXPECT_EQ(info(), "Wurde noch nicht bearbeitet.  Bitte wählen Sie ein anderes Feld oder "
                      "Beenden Sie das Programm!");
    EXPECT_EQ(farben::hintergrund(kind<QLabel>(form1.get(), "Info_1")),
              farben::alsQColor(Farbe(4)));
    // A valid kind must undo the blocked state completely; otherwise the button would stay
    // disabled and the label would keep its warning colour after one unknown kind.
    form1->BauAuswahl(1);
    EXPECT_TRUE(knopf("Button1")->isEnabled());
    EXPECT_EQ(farben::hintergrund(kind<QLabel>(form1.get(), "Info_1")),
              farben::alsQColor(Farbe(30)));
}

// offen is whether the window must still be visible after the answer.
struct SchliessFall {
    const char* name;
    int weg; // 0 "&Beenden", 1 Esc, 2 close box
    meldung::Antwort antwort;
    bool offen;
};

class Schliessen : public Hauptfenster, public ::testing::WithParamInterface<SchliessFall> {};

TEST_P(Schliessen, fragtVorDemEnde) {
    const SchliessFall& f = GetParam();
    // Moves both groups away from their starting index 0, so that a reset after the answer No
    // would show up below as 0 and 0 instead of 1 and 2.
    waehle(1, 2);
    ton::Aufnahme toene;
    meldung::Testantworten antworten(f.antwort);
    switch (f.weg) {
    case 0:
        QTest::mouseClick(knopf("Button2"), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(form1.get(), Qt::Key_Escape);
        break;
    default:
        form1->close();
        break;
    }
    fenstertest::verarbeite();
    // Exactly one question, whichever way was taken: a path that asked twice, once for the button
    // and again on closing, would fail here.
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].art, meldung::Art::Bestaetigung);
    EXPECT_EQ(antworten.aufrufe()[0].text, "Das Porgramm wird beendet.\rIst das beabsichtigt ?");
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{3});
    EXPECT_EQ(form1->isVisible(), f.offen);
    // Answering No leaves the window as it was.
    if (f.offen) {
        EXPECT_EQ(auswahl1()->index(), 1);
        EXPECT_EQ(auswahl2()->index(), 2);
    }
}

// Each way is tried with Yes and No. The last row dismisses the question without an answer, which
// counts as consent: the window closes.
INSTANTIATE_TEST_SUITE_P(
    Wege, Schliessen,
    ::testing::Values(SchliessFall{"beendenJa", 0, meldung::Antwort::Ja, false},
                      SchliessFall{"beendenNein", 0, meldung::Antwort::Nein, true},
                      SchliessFall{"escapeNein", 1, meldung::Antwort::Nein, true},
                      SchliessFall{"escapeJa", 1, meldung::Antwort::Ja, false},
                      SchliessFall{"schliessfeldNein", 2, meldung::Antwort::Nein, true},
                      SchliessFall{"schliessfeldJa", 2, meldung::Antwort::Ja, false},
                      SchliessFall{"boxGeschlossen", 2, meldung::Antwort::Geschlossen, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Hauptfenster, infoUndHinweisZeigenIhreBoxen) {
    ton::Aufnahme toene;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::mouseClick(knopf("Info1"), Qt::LeftButton);
    QTest::mouseClick(knopf("Info2"), Qt::LeftButton);
    ASSERT_EQ(antworten.aufrufe().size(), 2u);
    EXPECT_EQ(antworten.aufrufe()[0].art, meldung::Art::Information);
    EXPECT_TRUE(antworten.aufrufe()[0].text.startsWith(
        "Das Programm dient zum einfachen Umrechnen von Werten.\rEs können Geldbeträge, Längen, "
        "Geschwindigkeiten usw. umgewandelt und ausgedruckt werden.\r\r"));
    // The macro is joined to the literal at compile time, so it has to expand to a string literal.
    // Only the start and end of the text are pinned; what stands between may change.
    EXPECT_TRUE(
        antworten.aufrufe()[0].text.endsWith(QStringLiteral("\r\rVersion " WANDLEX_VERSION)))
        << antworten.aufrufe()[0].text.toStdString();
    EXPECT_EQ(antworten.aufrufe()[1].art, meldung::Art::Hinweis);
    // The notice grants what the licence grants: passing the program on changed, too.
    EXPECT_TRUE(antworten.aufrufe()[1].text.contains(QStringLiteral("MIT-Lizenz")));
    EXPECT_FALSE(antworten.aufrufe()[1].text.contains(QStringLiteral("unverändert")));
    EXPECT_EQ(toene.arten(), (std::vector<std::uint32_t>{2, 2}));
    EXPECT_EQ(knopf("Info1")->toolTip(), "Infos zum Programm");
}

// F1 is the help of the main window now; the notice stays on "&Hinweis".
TEST_F(Hauptfenster, f1ZeigtDieHilfeUndNichtDenHinweis) {
    form1->activateWindow();
    fenstertest::verarbeite();
    ton::Aufnahme toene;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    // Sent to a radio entry, not to the window, so F1 has to work while the focus is on a control
    // inside it.
    QTest::keyClick(auswahl1()->eintrag(0), Qt::Key_F1);
    fenstertest::verarbeite();
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_TRUE(toene.arten().empty());
    auto* hilfe = form1->findChild<QDialog*>(QStringLiteral("Hilfe"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_TRUE(hilfe->isVisible());
    hilfe->close();
    QTest::mouseClick(knopf("Info2"), Qt::LeftButton);
    // A count of one shows that the notice came from the click alone and that F1 added no message.
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].titel, QStringLiteral("Hinweis zur Weitergabe"));
}

} // namespace

namespace {

// auswahl1 and auswahl2 are the object names of the entries that must take the focus: group name,
// underscore, index. Kind 3 with variant 4 expects Auswahl_1_3 and Auswahl_2_4.
struct TabFall {
    const char* name;
    int art;      // kind clicked before, -1 for the start
    int variante; // variant clicked before, -1 for the kind's standard
    const char* auswahl1;
    const char* auswahl2;
};

class Tabfolge : public Hauptfenster, public ::testing::WithParamInterface<TabFall> {};

TEST_P(Tabfolge, kreistUeberArtenVariantenUndKnoepfeUndLandetAufDemGewaehlten) {
    const TabFall& f = GetParam();
    if (f.art >= 0)
        waehle(f.art, f.variante);
    form1->activateWindow();
    fenstertest::verarbeite();
    // The walk starts on the selected kind, so that the first group counts as one stop and the
    // sequence can be checked as a closed circle.
    auswahl1()->eintrag(auswahl1()->index())->setFocus(Qt::TabFocusReason);
    fenstertest::verarbeite();
    const QString a1 = QString::fromLatin1(f.auswahl1);
    ASSERT_EQ(form1->focusWidget()->objectName(), a1);
    const QString a2 = QString::fromLatin1(f.auswahl2);
    // Six steps visit the five other stops and return to the start. Each radio group is a single
    // stop, on its selected entry; the walk backwards must give the same circle in reverse.
    EXPECT_EQ(fenstertest::tabFolge(form1.get(), 6),
              (QStringList{a2, "Button1", "Info1", "Info2", "Button2", a1}));
    EXPECT_EQ(fenstertest::tabFolge(form1.get(), 6, true),
              (QStringList{"Button2", "Info2", "Info1", "Button1", a2, a1}));
}

// The first row clicks nothing and tests the window as it opens. The others check that the stop in
// each group moves with the selection instead of staying on entry 0.
INSTANTIATE_TEST_SUITE_P(
    Hauptfenster, Tabfolge,
    ::testing::Values(TabFall{"start", -1, -1, "Auswahl_1_0", "Auswahl_2_0"},
                      TabFall{"laengen", 1, -1, "Auswahl_1_1", "Auswahl_2_0"},
                      TabFall{"temperaturWindchill", 3, 4, "Auswahl_1_3", "Auswahl_2_4"},
                      TabFall{"zurueckZuWaehrungen", 0, 2, "Auswahl_1_0", "Auswahl_2_2"}),
    [](const auto& info) { return info.param.name; });

} // namespace
