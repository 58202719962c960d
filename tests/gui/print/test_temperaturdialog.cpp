/*
 * Prints from the temperature sheet by clicks and keys in the complete program and checks both the
 * options dialog and the result. The sheet form5 opens the dialog form4, which is modal, so the
 * code that works inside it is registered with wennModal before the click that opens it. Most
 * tests print on a Druckaufnahme, which records texts with their positions. The last one uses the
 * real preview and PDF output instead. sitzung.Typ has to be set before a sheet opens, as it
 * decides which scales or units appear.
 */
#include "core/common/signal.h"
#include "core/print/druckaufnahme.h"
#include "gui/app/programm.h"
#include "gui/dialog/meldung.h"
#include "gui/print/form4.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"
#include "support/pdfwerkzeug.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

using fenstertest::kind;
using Art = Druckaufnahme::Art;

namespace {

// "&Drucken" on the temperature sheet, in the wired program, on a recording printer of
// 2400 × 3400 units.
class TemperaturDruck : public ::testing::Test {
protected:
    // A new recording is made whenever the program asks for a printer, and drucker keeps a share
    // of it to be read after the job. Until then drucker is null, which is why the tests check it
    // before use.
    void SetUp() override {
        programm.form4().setzeDruckerquelle([this] {
            drucker = std::make_shared<Druckaufnahme>();
            return drucker;
        });
    }
    // Closes the sheet and lets pending events run while the program still exists.
    void TearDown() override {
        programm.form5().close();
        fenstertest::verarbeite();
    }

    // Keys are sent to the focus widget of the sheet, so the window is activated and the events
    // are handled before a test goes on.
    void oeffne(std::uint8_t typ) {
        programm.sitzung.Typ = typ;
        programm.form5().oeffneModal();
        fenstertest::verarbeite();
        programm.form5().activateWindow();
        fenstertest::verarbeite();
    }
    QAbstractButton* knopf(const char* name) {
        return kind<QAbstractButton>(&programm.form5(), name);
    }
    // Opens the print options with a click on "&Drucken" or with Ctrl+P, and looks at them.
    void druckeMit(bool taste, const std::function<void(QWidget*)>& imDialog) {
        bool offen = false;
        fenstertest::wennModal("Form4", [&](QWidget* form4) {
            offen = true;
            imDialog(form4);
        });
        if (taste)
            QTest::keyClick(programm.form5().focusWidget(), Qt::Key_P, Qt::ControlModifier);
        else
            QTest::mouseClick(knopf("Button3"), Qt::LeftButton);
        fenstertest::verarbeite();
        EXPECT_TRUE(offen);
    }

    Programm programm;
    std::shared_ptr<Druckaufnahme> drucker;
    meldung::Testantworten antworten{meldung::Antwort::Ok};
    ton::Aufnahme toene;
};

// Leaves the table cells of one page, in the order they were printed: the header texts lie at y
// 450 or higher up on the page. Pages count from 1.
std::vector<std::string> texteAb450(const Druckaufnahme& d, int seite) {
    std::vector<std::string> r;
    for (const auto& b : d.seite(seite))
        if (b.art == Art::Text && b.y > 450)
            r.push_back(b.text);
    return r;
}

// Compares whole texts over all pages, so part of a printed line is not enough.
bool druckt(const Druckaufnahme& d, const std::string& text) {
    for (const auto& b : d.nur(Art::Text))
        if (b.text == text)
            return true;
    return false;
}

// One kind of temperature sheet and what the dialog and the page must show for it. taste selects
// Ctrl+P instead of the button. seitenInfo is only the beginning of its label, padding included.
// skalen serves three times: in the title, as a printed line, and as the source of the expected
// columns.
struct Fall {
    const char* name;
    std::uint8_t typ;
    bool taste;
    const char* seitenInfo;
    const char* normliste;
    const char* nach;
    const char* skalen;
};
// The parameter comes in through WithParamInterface because the fixture already has
// TemperaturDruck as its base.
class TemperaturDruckVarianten : public TemperaturDruck,
                                 public ::testing::WithParamInterface<Fall> {};

TEST_P(TemperaturDruckVarianten, druecktDieAktuellenListenDerGezeigtenSkalen) {
    const Fall& f = GetParam();
    oeffne(f.typ);
    druckeMit(f.taste, [&](QWidget* form4) {
        auto* rg1 = kind<RadioGruppe>(form4, "RG1");
        auto* rg2 = kind<RadioGruppe>(form4, "RG2");
        EXPECT_EQ(rg1->eintrag(1)->text(), QString::fromUtf8(f.normliste));
        // The direction is fixed for temperatures: the group is disabled, yet its first entry must
        // still name the right scale.
        EXPECT_FALSE(rg2->isEnabled());
        EXPECT_EQ(rg2->eintrag(0)->text(), QString::fromUtf8(f.nach));
        // The page capacity follows the columns of a group.
        EXPECT_TRUE(
            kind<QLabel>(form4, "Label3")->text().startsWith(QString::fromUtf8(f.seitenInfo)))
            << kind<QLabel>(form4, "Label3")->text().toStdString();
        EXPECT_FALSE(kind<QWidget>(form4, "UpDown1")->isEnabled());
        // Entry 0 is the current list, which holds just the start record; the label has to follow
        // the choice at once.
        QTest::mouseClick(rg1->eintrag(0), Qt::LeftButton);
        EXPECT_TRUE(
            kind<QLabel>(form4, "Label3")
                ->text()
                .endsWith(QStringLiteral("Der 1 Datensatz der Liste wird auf 1 Seite verteilt.")));
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button1"), Qt::LeftButton);
    });
    ASSERT_NE(drucker, nullptr);
    EXPECT_FALSE(programm.form4().isVisible());
    ASSERT_EQ(drucker->seiten(), 1);
    EXPECT_EQ(drucker->nur(Art::Titel).at(0).text, std::string("Wandlex '") + f.skalen + "'");
    EXPECT_TRUE(druckt(*drucker, "Art: Temperaturen"));
    EXPECT_TRUE(druckt(*drucker, f.skalen));
    // The start record in the shown scales, right-aligned in the field of 17.
    std::vector<std::string> erwartet;
    // The same temperature in three scales, found by the first letter of the scale's name.
    const std::map<char, std::string> werte{{'K', "273,15"}, {'C', "0,00"}, {'F', "32,00"}};
    // A letter counts at the start of the string or after a space; the start is tested first, so
    // s[-1] is never read in front of the string. "Celsius <-> Fahrenheit" gives 0,00 after 13
    // spaces and 32,00 after 12. The "<" also starts a word but has no entry in the map.
    for (const char* s = f.skalen; *s; ++s)
        if ((s == f.skalen || s[-1] == ' ') && werte.count(*s))
            erwartet.push_back(std::string(17 - werte.at(*s).size(), ' ') + werte.at(*s));
    EXPECT_EQ(texteAb450(*drucker, 1), erwartet);
    // No notice any more; the sheet has its focus back.
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_NE(programm.form5().focusWidget(), nullptr);
}

// Three scales leave room for one group of columns on the page, two scales for two groups. Only
// type 44 lacks Kelvin, so its direction starts with Celsius.
INSTANTIATE_TEST_SUITE_P(
    Varianten, TemperaturDruckVarianten,
    ::testing::Values(
        Fall{"alleDrei", 41, false, "Pro Seite können   1 Spalten mit je  60 Zeilen",
             "Celsius-Normliste", "... nach Kelvin", "Kelvin <-> Celsius <-> Fahrenheit"},
        Fall{"kelvinCelsiusMitStrgP", 42, true, "Pro Seite können   2 Spalten mit je  60 Zeilen",
             "Celsius-Normliste", "... nach Kelvin", "Kelvin <-> Celsius"},
        Fall{"kelvinFahrenheit", 43, false, "Pro Seite können   2 Spalten mit je  60 Zeilen",
             "Kelvin-Normliste", "... nach Kelvin", "Kelvin <-> Fahrenheit"},
        Fall{"ohneKelvinMitStrgP", 44, true, "Pro Seite können   2 Spalten mit je  60 Zeilen",
             "Celsius-Normliste", "... nach Celsius", "Celsius <-> Fahrenheit"}),
    [](const auto& info) { return std::string(info.param.name); });

// The norm list of the current scale, over several pages, with its fixed number of records.
TEST_F(TemperaturDruck, normlisteDerAktuellenSkalaUeberMehrereSeiten) {
    oeffne(41);
    // Makes Kelvin the current scale, which changes the norm list offered from the Celsius one to
    // the Kelvin one.
    QTest::mouseClick(kind<QWidget>(&programm.form5(), "RB1"), Qt::LeftButton);
    druckeMit(false, [&](QWidget* form4) {
        auto* rg1 = kind<RadioGruppe>(form4, "RG1");
        EXPECT_EQ(rg1->index(), 1); // fewer than 10 rows: the norm list is offered
        EXPECT_EQ(rg1->eintrag(1)->text(), QStringLiteral("Kelvin-Normliste"));
        EXPECT_EQ(kind<QLabel>(form4, "Label2")->text(), QStringLiteral(" 9 =>   501 Datensätze"));
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button1"), Qt::LeftButton);
    });
    ASSERT_NE(drucker, nullptr);
    // 501 records at 60 rows a page fill 8 pages with 480 and leave 21 for the ninth.
    EXPECT_EQ(drucker->seiten(), 9);
    EXPECT_TRUE(druckt(*drucker, "Seite 9 von 9"));
    const auto letzte = texteAb450(*drucker, 9);
    // 21 rows with three scales are 63 cells. The check is fatal because back() needs a list that
    // is not empty.
    ASSERT_EQ(letzte.size(), 21u * 3);
    // 440,33 Fahrenheit is 500 Kelvin, again padded to 17 characters.
    EXPECT_EQ(letzte.back(), "           440,33");
    // The sheet's own lists are not touched.
    EXPECT_EQ(programm.form5().liste(temperatur::Skala::Kelvin)->anzahl(), 1);
}

// The two-unit sheet finds its own choices again after the temperature sheet used the dialog.
TEST_F(TemperaturDruck, danachZeigtDasUmrechenblattWiederSeineWahl) {
    oeffne(41);
    // Button2 leaves the dialog without printing, so only the dialog's own state can carry over to
    // the next sheet.
    druckeMit(false, [](QWidget* form4) {
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    programm.form5().close();
    fenstertest::verarbeite();
    // With the temperature sheet closed, the dialog must no longer point to its job, or the next
    // sheet would meet the wrong one.
    EXPECT_EQ(programm.form4().auftrag(), nullptr);

    programm.sitzung.Typ = 11;
    TForm2& form2 = programm.form2();
    form2.oeffneModal();
    fenstertest::verarbeite();
    form2.activateWindow();
    fenstertest::verarbeite();
    bool offen = false;
    // druckeMit works on form5 only, so the same steps are written out here for form2.
    fenstertest::wennModal("Form4", [&](QWidget* form4) {
        offen = true;
        auto* rg1 = kind<RadioGruppe>(form4, "RG1");
        auto* rg2 = kind<RadioGruppe>(form4, "RG2");
        // The opposite of the temperature case in each point: no scale in the name of the norm
        // list, and both the direction and UpDown1 can be used again.
        EXPECT_EQ(rg1->eintrag(1)->text(), QStringLiteral("Normliste"));
        EXPECT_TRUE(rg2->isEnabled());
        EXPECT_EQ(rg2->eintrag(0)->text(), QStringLiteral("... nach €uro"));
        EXPECT_TRUE(
            kind<QLabel>(form4, "Label3")
                ->text()
                .startsWith(QStringLiteral("Pro Seite können   2 Spalten mit je  60 Zeilen")));
        EXPECT_TRUE(kind<QWidget>(form4, "UpDown1")->isEnabled());
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    QTest::keyClick(form2.focusWidget(), Qt::Key_P, Qt::ControlModifier);
    fenstertest::verarbeite();
    EXPECT_TRUE(offen);
    form2.close();
    fenstertest::verarbeite();
}

// The preview and "PDF …" of the print options run the temperature job too: the norm list of
// the current scale, on the real printer, into a PDF that reads back as the table.
TEST(TemperaturDruckWege, vorschauUndPdfZeigenDieTemperaturen) {
    Dokumentordner dokumente;
    Programm programm;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    ton::Aufnahme toene;
    programm.sitzung.Typ = 42;
    TForm5& form5 = programm.form5();
    form5.oeffneModal();
    fenstertest::verarbeite();
    form5.activateWindow();
    fenstertest::verarbeite();

    QTemporaryDir ziel;
    const QString pdf = ziel.filePath(QStringLiteral("temperaturen.pdf"));
    int vorschauSeiten = 0;
    QString vorschlag;
    bool offen = false;
    fenstertest::wennModal("Form4", [&](QWidget* form4) {
        offen = true;
        EXPECT_EQ(kind<RadioGruppe>(form4, "RG1")->index(), 1); // the Celsius norm list
        // Nested like the windows themselves: each handler is registered just before the click
        // that opens its window. The page count has to be read before reject() closes the preview.
        fenstertest::wennModal("Vorschau", [&vorschauSeiten](QWidget* w) {
            auto* bild = w->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(bild, nullptr);
            vorschauSeiten = bild->pageCount();
            qobject_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(kind<QAbstractButton>(form4, "ButtonVorschau"), Qt::LeftButton);
        fenstertest::wennModal("PdfDialog", [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // The suggested name is read first, because selectFile replaces it. value(0) gives an
            // empty string if nothing is selected.
            vorschlag = dialog->selectedFiles().value(0);
            dialog->selectFile(pdf);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(kind<QAbstractButton>(form4, "ButtonPdf"), Qt::LeftButton);
        // Preview and PDF leave the options open; this click closes them, and only then does the
        // click on Button3 below return.
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    QTest::mouseClick(kind<QAbstractButton>(&form5, "Button3"), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_TRUE(offen);
    EXPECT_GE(vorschauSeiten, 2); // 161 records in two columns a group
#ifdef _WIN32
    const QString name = QStringLiteral("Wandlex 'Kelvin _-_ Celsius'.pdf"); // no "<" or ">"
#else
    const QString name = QStringLiteral("Wandlex 'Kelvin <-> Celsius'.pdf");
#endif
    // Only the end is compared, since the folder in front of it depends on the machine.
    EXPECT_TRUE(vorschlag.endsWith(name)) << vorschlag.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const Werkzeuglauf text =
        fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf);
    ASSERT_TRUE(text.beendet);
    const QString inhalt = QString::fromUtf8(text.ausgabe);
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Art: Temperaturen")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Kelvin <-> Celsius")));
    // Type 42 shows two scales, so the third must not turn up anywhere in the file.
    EXPECT_FALSE(inhalt.contains(QStringLiteral("Fahrenheit")));
    // -20,00 Celsius is 253,15 Kelvin and 60,00 is 333,15; the pattern also demands that both
    // stand in one row.
    EXPECT_TRUE(inhalt.contains(QRegularExpression(QStringLiteral("\\b253,15\\s+-20,00\\b"))));
    EXPECT_TRUE(inhalt.contains(QRegularExpression(QStringLiteral("\\b333,15\\s+60,00\\b"))));
    // One form feed ends each page, so preview and PDF must have the same number of pages.
    EXPECT_EQ(vorschauSeiten, inhalt.count(QStringLiteral("\f")));
    form5.close();
    fenstertest::verarbeite();
}

} // namespace
