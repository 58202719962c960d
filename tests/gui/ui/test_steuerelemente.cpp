/*
 * Exercises the small controls and helpers of the user interface on real Qt widgets, reading back
 * state, signals and even grabbed pixels. The number field is covered from several sides: the mark
 * on cut text, selection and signals when the focus moves, and the limit on what the user may type
 * or paste. Pixel tests compare two grabs of equal size and look at where they differ. Radio
 * buttons and groups must report a choice made by the program just like a click. The text and
 * colour helpers are plain functions, checked by input and result.
 */
#include "core/common/farbe.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"
#include "gui/ui/updown.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A number wider than its field: "…" where it is cut, the whole number in the tooltip and
// for screen readers; a number that fits shows neither.
TEST(Eingabe, eineZuBreiteZahlZeigtDassSieAbgeschnittenIst) {
    QWidget fenster;
    auto* knopf = new QPushButton(&fenster); // holds the focus: both fields draw alike
    auto* feld = new Eingabe(&fenster);
    auto* schlicht = new QLineEdit(&fenster);
    knopf->setGeometry(0, 60, 50, 21);
    feld->setGeometry(0, 0, 100, 21);
    schlicht->setGeometry(0, 30, 100, 21);
    fenster.show();
    knopf->setFocus();
    const QString lang = QStringLiteral("100005492102,0656140");
    feld->zeigeText(lang);
    schlicht->setText(lang);
    QApplication::processEvents();
    EXPECT_TRUE(feld->abgeschnitten());
    EXPECT_EQ(feld->toolTip(), lang);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Description), lang);
    EXPECT_EQ(feld->text(), lang); // the value itself stays whole
    const QImage mit = feld->grab().toImage();
    const QImage ohne = schlicht->grab().toImage();
    ASSERT_EQ(mit.size(), ohne.size());
    EXPECT_NE(mit.copy(0, 0, 20, mit.height()), ohne.copy(0, 0, 20, ohne.height()))
        << "the cut start is not marked";
    // Columns 30 to 89 must match the plain field, so the mark may cover the cut start but must
    // not shift or repaint the digits behind it.
    EXPECT_EQ(mit.copy(30, 0, 60, mit.height()), ohne.copy(30, 0, 60, ohne.height()));

    // A text that fits must also clear the tooltip and the description left by the long number,
    // and the field must then draw exactly like a plain QLineEdit.
    feld->zeigeText(QStringLiteral("12,5"));
    schlicht->setText(QStringLiteral("12,5"));
    EXPECT_FALSE(feld->abgeschnitten());
    EXPECT_TRUE(feld->toolTip().isEmpty());
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(feld->grab().toImage(), schlicht->grab().toImage());
}

// Controls that draw no focus of their own show it all the same: an empty list (no line to
// carry it) and the up-down control (its arrows cover it), in the text colour of their face.
struct FokusFall {
    const char* name;
    // Builds the control as a child of the given window, which then owns and deletes it.
    std::function<QWidget*(QWidget*)> baue;
    // The palette role whose colour the focus mark must have, looked up in the control's own
    // palette.
    QPalette::ColorRole farbe;
};

class FokusSichtbar : public ::testing::TestWithParam<FokusFall> {};

TEST_P(FokusSichtbar, auchOhneEigeneFokusanzeige) {
    QWidget fenster;
    auto* knopf = new QPushButton(QStringLiteral("Knopf"), &fenster);
    knopf->setGeometry(0, 100, 60, 25);
    QWidget* control = GetParam().baue(&fenster);
    fenster.resize(200, 140);
    fenster.show();
    fenster.activateWindow();
    // The focus starts on the button so that the first grab shows the control without it. The Tab
    // reason matters because some styles draw focus marks only after keyboard use.
    knopf->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage ohne = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(control->hasFocus());
    const QImage mit = control->grab().toImage();
    ASSERT_EQ(mit.size(), ohne.size());
    const QColor farbe = control->palette().color(GetParam().farbe);
    int anders = 0;
    int inFarbe = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                ++anders;
                const QColor c = mit.pixelColor(x, y);
                // The three channel differences are summed, which leaves room for blended edges:
                // against pure black, (19, 19, 19) gives 57 and counts as the colour, (20, 20, 20)
                // gives 60 and does not.
                if (std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) +
                        std::abs(c.blue() - farbe.blue()) <
                    60)
                    ++inFarbe;
            }
    EXPECT_GE(anders, 60) << "the focus hardly shows";
    // Four fifths of the changed pixels must have the role's colour. The division rounds down, so
    // 61 changed pixels require 48.
    EXPECT_GE(inFarbe, anders * 8 / 10);
}

// The case names become part of the test names, so they may hold only ASCII letters, digits and
// underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Steuerelemente, FokusSichtbar,
                         ::testing::Values(FokusFall{"leereListe",
                                                     [](QWidget* f) -> QWidget* {
                                                         auto* l = new ListBox(f);
                                                         l->setGeometry(0, 0, 120, 80);
                                                         return l;
                                                     },
                                                     QPalette::Text},
                                           FokusFall{"aufAb",
                                                     [](QWidget* f) -> QWidget* {
                                                         auto* u = new UpDown(f, 1, 9);
                                                         u->setGeometry(0, 0, 17, 40);
                                                         return u;
                                                     },
                                                     QPalette::ButtonText}),
                         [](const auto& info) { return info.param.name; });

TEST(RadioKnopf, klickHandlerLaeuftAuchWennDasProgrammIhnSetzt) {
    QWidget fenster;
    auto* links = new RadioKnopf(&fenster);
    auto* rechts = new RadioKnopf(&fenster);
    QSignalSpy linksKlicks(links, &RadioKnopf::geklickt);
    QSignalSpy rechtsKlicks(rechts, &RadioKnopf::geklickt);
    links->setzeGewaehlt();
    links->setzeGewaehlt(); // already checked: nothing runs
    // A plain setChecked must report as well. Both buttons share a parent and exclude each other,
    // so this also unchecks links, and links must not report that.
    rechts->setChecked(true);
    EXPECT_EQ(linksKlicks.count(), 1);
    EXPECT_EQ(rechtsKlicks.count(), 1);
    EXPECT_FALSE(links->isChecked());
}

TEST(RadioGruppe, indexAusDemProgrammIstEinKlick) {
    RadioGruppe gruppe(nullptr, "&Auswahl");
    gruppe.setObjectName("Auswahl_1");
    gruppe.setzeEintraege({"a", "b", "c"});
    QSignalSpy klicks(&gruppe, &RadioGruppe::geklickt);
    EXPECT_EQ(gruppe.index(), -1);
    gruppe.setzeIndex(2);
    // Choosing the index that is chosen already changes nothing, so the count below stays at 1.
    gruppe.setzeIndex(2);
    EXPECT_EQ(gruppe.index(), 2);
    EXPECT_EQ(klicks.count(), 1);
    gruppe.setzeIndex(-1);
    EXPECT_EQ(gruppe.index(), -1);
    // New entries replace the old ones instead of adding to them, and each object name is the
    // group's name plus the entry's index.
    gruppe.setzeEintraege({"x"});
    EXPECT_EQ(gruppe.anzahl(), 1);
    EXPECT_EQ(gruppe.eintrag(0)->text(), "x");
    EXPECT_EQ(gruppe.eintrag(0)->objectName(), "Auswahl_1_0");
}

TEST(RadioGruppe, derGanzeEintragNimmtDenKlickAn) {
    RadioGruppe gruppe(nullptr, "Art");
    gruppe.resize(300, 100);
    gruppe.setzeEintraege({"a", "b"});
    gruppe.show();
    QRadioButton* zweiter = gruppe.eintrag(1);
    // Three pixels inside the right edge at half height: the click must count there too, not just
    // on the circle and its label.
    QTest::mouseClick(zweiter, Qt::LeftButton, {},
                      QPoint(zweiter->width() - 3, zweiter->height() / 2));
    EXPECT_EQ(gruppe.index(), 1);
}

class EingabeFokus : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&fenster);
        // Qt's default tab order follows the creation of the widgets, so Tab leads from erste to
        // zweite. The test of verlassen relies on that order.
        erste = new Eingabe(&fenster);
        zweite = new Eingabe(&fenster);
        knopf = new QPushButton("OK", &fenster);
        layout->addWidget(erste);
        layout->addWidget(zweite);
        layout->addWidget(knopf);
        erste->setText("  12,50");
        zweite->setText("abc");
        fenster.show();
        fenster.activateWindow();
        // Widgets receive the focus only in an active window, so the window is activated before
        // the first field asks for it.
        QApplication::setActiveWindow(&fenster);
        erste->setFocus(Qt::OtherFocusReason);
    }
    QWidget fenster;
    Eingabe* erste = nullptr;
    Eingabe* zweite = nullptr;
    QPushButton* knopf = nullptr;
};

TEST_F(EingabeFokus, waehltBeimBetretenDenGanzenText) {
    EXPECT_EQ(erste->selectedText(), "  12,50");
    // A plain QLineEdit selects its text on entry by Tab, Backtab or shortcut. Here the mouse
    // reason, and the other reason used in SetUp, must select it too.
    zweite->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(zweite->selectedText(), "abc");
}

TEST_F(EingabeFokus, verlassenKenntDenNaechsten) {
    QWidget* naechster = nullptr;
    int verlassen = 0;
    // The signal carries the widget that takes the focus next, so the lambda can record both how
    // often erste was left and for whom.
    QObject::connect(erste, &Eingabe::verlassen, erste, [&](QWidget* w) {
        ++verlassen;
        naechster = w;
    });
    QSignalSpy betreten(zweite, &Eingabe::betreten);
    QTest::keyClick(erste, Qt::Key_Tab);
    EXPECT_EQ(verlassen, 1);
    EXPECT_EQ(naechster, zweite);
    EXPECT_EQ(betreten.count(), 1);
    // Coming back to erste is no leaving, so the second verlassen arrives only with the step on to
    // knopf.
    erste->setFocus(Qt::BacktabFocusReason);
    knopf->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(verlassen, 2);
    EXPECT_EQ(naechster, knopf);
}

TEST(Texte, zeilenumbruecheUndKuerzel) {
    // A pair of the two break characters counts as one break in either order, and a lone one
    // counts as one too. The closing "\r\r" is no such pair and gives two breaks.
    EXPECT_EQ(texte::mitZeilenumbruechen("a\n\rb\r\nc\rd\ne\r\r"), "a\nb\nc\nd\ne\n\n");
    EXPECT_EQ(texte::ohneKuerzel("Daten &löschen"), "Daten löschen");
    EXPECT_EQ(texte::ohneKuerzel("A&&B"), "A&B");
}

TEST(Farben, systemfarbenKommenAusDerPalette) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(4, 5, 6));
    // Codes 30 and 20 must follow the palette passed in, which holds odd colours here so that a
    // default could not match by chance. Codes 4 and 12 give fixed red and dark blue.
    EXPECT_EQ(farben::alsQColor(Farbe(30), palette), QColor(1, 2, 3));
    EXPECT_EQ(farben::alsQColor(Farbe(20), palette), QColor(4, 5, 6));
    EXPECT_EQ(farben::alsQColor(Farbe(4), palette), QColor(255, 0, 0));
    EXPECT_EQ(farben::alsQColor(Farbe(12), palette), QColor(0, 0, 128));
}

} // namespace

namespace {

TEST(Eingabe, tippgrenzeSchneidetNurWasDerBenutzerEingibt) {
    Eingabe feld;
    feld.setzeTippgrenze(5);
    feld.show();
    feld.setFocus();
    QTest::keyClicks(&feld, "1234567");
    EXPECT_EQ(feld.text(), "12345");
    // The program's own text stands in full; the user cannot type beyond the limit.
    feld.zeigeText("123456789");
    EXPECT_EQ(feld.text(), "123456789");
    // The cursor goes to the end with nothing selected. Nine characters already exceed the limit
    // of 5, so the typed "0" finds no room, and the program's text must not be shortened either.
    feld.end(false);
    QTest::keyClicks(&feld, "0");
    EXPECT_EQ(feld.text(), "123456789");
    // Once the user's edit fits, the typed limit holds again; a paste is cut to fit.
    feld.selectAll();
    QTest::keyClicks(&feld, "9");
    // One character stands, so four of the eight inserted still fit: "9" and "abcd" make 5.
    feld.insert("abcdefgh");
    EXPECT_EQ(feld.text(), "9abcd");
    feld.zeigeText("€€€€€€€");
    EXPECT_EQ(feld.text(), "€€€€€€€");
}

struct KappFall {
    const char* name;
    int grenze;
    const char* vorher; // UTF-8, cursor at its end
    const char* einfuegen;
    const char* danach;
};

class EingabeKappt : public ::testing::TestWithParam<KappFall> {};

// A paste is cut at a whole character: an emoji (two UTF-16 units) or a letter with its
// accents stays whole or stays out; the limit counts characters, not UTF-16 units.
TEST_P(EingabeKappt, einfuegenAnGanzenZeichen) {
    const KappFall& f = GetParam();
    Eingabe feld;
    feld.setzeTippgrenze(f.grenze);
    feld.show();
    feld.setFocus();
    // These keys pass through the limit as well, so vorher must itself fit into grenze.
    QTest::keyClicks(&feld, QString::fromUtf8(f.vorher));
    feld.insert(QString::fromUtf8(f.einfuegen));
    EXPECT_EQ(feld.text(), QString::fromUtf8(f.danach));
    // Cursor and size both count UTF-16 units: "abcd" with one emoji behind it puts the cursor at
    // 6, though the limit sees 5 characters.
    EXPECT_EQ(feld.cursorPosition(), feld.text().size());
}

// The limit counts code points, but the cut falls only between visible characters. A thumb with
// its skin tone is two code points, so "abcd" would reach 6 against 5 and both stay out; "e" with
// one accent brings "abc" to exactly 5 and fits. The joined emoji needs three (2 + 3 = 5 against
// 4), the flag two (2 + 2 = 4 against 3).
INSTANTIATE_TEST_SUITE_P(
    Texte, EingabeKappt,
    ::testing::Values(KappFall{"emojiPasstAlsEinZeichen", 5, "abcd", "\U0001F600xyz",
                               "abcd\U0001F600"},
                      KappFall{"fuenfEmojis", 5, "",
                               "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605",
                               "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604"},
                      KappFall{"emojiHinterDerGrenze", 4, "abcd", "\U0001F600", "abcd"},
                      KappFall{"hauttonUeberDerGrenze", 5, "abcd", "\U0001F44D\U0001F3FD", "abcd"},
                      KappFall{"akzenteUeberDerGrenze", 5, "abc", "de\u0301\u0323", "abcd"},
                      KappFall{"akzentPasst", 5, "abc", "e\u0301", "abce\u0301"},
                      KappFall{"verbundenesEmoji", 4, "ab", "\U0001F469\u200D\U0001F4BB", "ab"},
                      KappFall{"flagge", 3, "ab", "\U0001F1E9\U0001F1EA", "ab"}),
    [](const auto& info) { return info.param.name; });

TEST(Eingabe, einfuegenInDieMitteHaeltDenRestDahinter) {
    Eingabe feld;
    feld.setzeTippgrenze(4);
    feld.show();
    feld.setFocus();
    QTest::keyClicks(&feld, "ab");
    feld.home(false);
    // Two places are free. The emoji takes one, the accented "e" would need two, and the cut ends
    // there: "x" is dropped although it alone would still fit.
    feld.insert(QString::fromUtf8("\U0001F600e\u0301x"));
    EXPECT_EQ(feld.text(), QString::fromUtf8("\U0001F600ab"));
    EXPECT_EQ(feld.cursorPosition(), 2);
    // Overwriting a selection frees its room.
    feld.selectAll();
    // All text is selected, so the whole limit of 4 is free: four of the five emojis stay, which
    // makes 8 UTF-16 units.
    feld.insert(QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"));
    EXPECT_EQ(feld.text().size(), 8);
}

} // namespace
