/*
 * Works the windows mainly through key events and checks that context menus, deletion panels, help
 * pages and the focus mark serve a user without a mouse. Tests that need a window build a Programm
 * of their own, set sitzung.Typ before a sheet opens and process events between the steps, so that
 * focus and visibility have settled before the next key. Actions that must run while a menu or a
 * modal window is up are registered before the key or click that opens it. The help links and the
 * drawn focus mark are checked without a window, from the resources and from images.
 */
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/dialog/dateiwahl.h"
#include "gui/dialog/meldung.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/fokusstil.h"
#include "gui/ui/listbox.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"
#include "support/tempordner.h"
#include "zugangstest.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>

using fenstertest::kind;

namespace {

void tippe(QWidget* w, const QString& text) {
    // The key code is Key_unknown for each character, so the receiving field has to take its input
    // from the event's text. Keys that act by their code, such as Return, are sent separately by
    // the tests.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Tab until the control has the focus; false when the Tab order never gets there.
bool tabBis(QWidget* fenster, const char* ziel) {
    // Tab runs in a ring, so a control that it skips would keep the loop going for ever without a
    // limit. The focus is compared before each Tab, so a control that already has it costs no key
    // and one up to 39 Tabs away is found.
    for (int i = 0; i < 40; ++i) {
        QWidget* fokus = fenster->focusWidget();
        if (!fokus)
            return false;
        if (fokus->objectName() == QLatin1String(ziel))
            return true;
        QTest::keyClick(fokus, Qt::Key_Tab);
        fenstertest::verarbeite();
    }
    return false;
}

// Runs `aktion` on the context menu as soon as it is up (QMenu::exec blocks meanwhile).
void wennMenue(QWidget* eltern, const std::function<void(QMenu*)>& aktion) {
    // The widget owns the timer, so a timer that never meets a menu is deleted along with it. An
    // interval of 0 makes it fire whenever an event loop runs, and that includes the loop inside
    // QMenu::exec.
    auto* timer = new QTimer(eltern);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, aktion] {
        // Another kind of popup, or none, gives null here, and the timer simply tries again.
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue || !menue->isVisible())
            return;
        // Stopped before `aktion` runs, since the action may process events and would otherwise be
        // started again. The timer is deleted later, not at once, because the running lambda and
        // its copy of `aktion` belong to the timer's connection.
        timer->stop();
        timer->deleteLater();
        aktion(menue);
    });
    timer->start();
}

// Builds the text a copied record should have: the cells of one row, trimmed and joined by tabs in
// the order of the lists. Cells " 250" and "410 " give "250\t410".
QString satz(const std::vector<ListBox*>& listen, int zeile) {
    QStringList felder;
    for (ListBox* l : listen)
        felder << l->zeile(zeile).trimmed();
    return felder.join(u'\t');
}

// `feld` is the field that gets the value and `liste` the list whose menu is opened; the other
// members choose the sheet and the key.
struct MenueFall {
    const char* name;
    std::uint8_t typ;
    const char* feld;
    const char* liste;
    bool shiftF10; // else the Menu key
};

class Kontextmenue : public ::testing::TestWithParam<MenueFall> {
protected:
    // Runs after a failed ASSERT as well, and before `programm` is destroyed, so the sheet is
    // closed while its owner still exists.
    void TearDown() override {
        fenster()->close();
        fenstertest::verarbeite();
    }

    Formular* fenster() {
        // The tens digit of the type picks the sheet: 41 / 10 is 4 and gives form5, 21 / 10 is 2
        // and gives form2.
        return GetParam().typ / 10 == 4 ? static_cast<Formular*>(&programm.form5())
                                        : static_cast<Formular*>(&programm.form2());
    }
    // Hidden lists are left out, so the expected record has just the columns on screen. The sheet
    // must therefore be open when this is called.
    std::vector<ListBox*> listen() {
        std::vector<ListBox*> l;
        for (const char* n : {"ListBox1", "ListBox2", "ListBox3"})
            if (auto* liste = fenster()->findChild<ListBox*>(QString::fromLatin1(n));
                liste && liste->isVisible())
                l.push_back(liste);
        return l;
    }
    // Opens the focused list's menu by keyboard and hands it to `aktion`.
    bool oeffneMenue(ListBox* liste, const std::function<void(QMenu*)>& aktion) {
        // Becomes true only when the menu has really come up. Without it, the checks inside
        // `aktion` could be skipped and the test would still pass.
        bool offen = false;
        // Has to come before the key: QMenu::exec holds up keyClick until the menu is gone, so
        // nothing after the key could still reach the menu.
        wennMenue(liste, [&offen, aktion](QMenu* m) {
            offen = true;
            aktion(m);
        });
        if (GetParam().shiftF10)
            QTest::keyClick(liste, Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::keyClick(liste, Qt::Key_Menu);
        fenstertest::verarbeite();
        return offen;
    }

    Programm programm;
};

// Without the mouse: a value typed and computed, Tab to the list, a row chosen with the
// arrow keys, the menu opened by key at that row; O copies the record, C saves the CSV.
TEST_P(Kontextmenue, oeffnetAmGewaehltenSatzUndKopiertUndSpeichertPerTaste) {
    const MenueFall& f = GetParam();
    programm.sitzung.Typ = f.typ;
    Formular* w = fenster();
    w->oeffneModal();
    fenstertest::verarbeite();
    w->activateWindow();
    fenstertest::verarbeite();
    ASSERT_TRUE(tabBis(w, f.feld));
    tippe(w->focusWidget(), QStringLiteral("250"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    fenstertest::verarbeite();
    ASSERT_TRUE(tabBis(w, f.liste));
    auto* liste = kind<ListBox>(w, f.liste);
    // Down needs a second row to move to.
    ASSERT_GE(liste->anzahl(), 2);
    QTest::keyClick(liste, Qt::Key_Home);
    // Home and Down lead to index 1. Row 0 would prove less, because a menu opened at the top of
    // the list would then look right too.
    QTest::keyClick(liste, Qt::Key_Down);
    fenstertest::verarbeite();
    const int gewaehlt = liste->auswahl();
    ASSERT_EQ(gewaehlt, 1);

    // A known text in the clipboard makes a copy that does nothing show up, whatever an earlier
    // test left there.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    const bool offen = oeffneMenue(liste, [&](QMenu* menue) {
        EXPECT_EQ(menue->objectName(), "Kontextmenue");
        // At the selected row, not at the mouse or the top of the list.
        const QRect zeile = liste->visualItemRect(liste->item(gewaehlt));
        const QPoint oben(zeile.left(), zeile.top());
        // The row's rectangle is relative to the viewport, while the menu's geometry is in screen
        // coordinates, so the row is mapped before the two are compared.
        const int y = liste->viewport()->mapToGlobal(oben).y();
        EXPECT_GE(menue->geometry().top(), y);
        // With a row 16 pixels high at y = 300, the menu's top may lie from 300 to 318, that is,
        // on the row or just below it.
        EXPECT_LE(menue->geometry().top(), y + zeile.height() + 2);
        // Every item has an Alt key of its own, and a name without "&".
        QSet<QChar> tasten;
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(menue);
        // Separators count on both sides, so index i means the same entry among the actions and
        // among the accessible children. That is why separators are skipped inside the loop and
        // not filtered out beforehand.
        ASSERT_EQ(zugang->childCount(), menue->actions().size());
        for (int i = 0; i < menue->actions().size(); ++i) {
            if (menue->actions()[i]->isSeparator())
                continue;
            const QString text = menue->actions()[i]->text();
            const qsizetype und = text.indexOf(u'&');
            ASSERT_GE(und, 0) << text.toStdString();
            ASSERT_LT(und + 1, text.size());
            // The Alt key is the character after the "&". It is compared in lower case, so "&O"
            // and "&o" would count as the same key twice.
            const QChar taste = text.at(und + 1).toLower();
            EXPECT_FALSE(tasten.contains(taste)) << text.toStdString();
            tasten.insert(taste);
            const QString name = zugang->child(i)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains(u'&')) << name.toStdString();
        }
        QTest::keyClick(menue, Qt::Key_O);
    });
    ASSERT_TRUE(offen);
    EXPECT_EQ(QApplication::clipboard()->text(), satz(listen(), gewaehlt));
    // After the menu the focus must be back on the list, or the arrow keys would no longer move
    // the selection.
    EXPECT_EQ(w->focusWidget(), liste);

    Tempordner ordner;
    const QString datei = QString::fromStdString((ordner.pfad() / "liste.csv").string());
    // Must exist before C is pressed: it supplies the path for saving and counts how often it was
    // asked for one.
    dateiwahl::Testwahl wahl(datei);
    QTest::keyClick(liste, Qt::Key_End);
    ASSERT_TRUE(oeffneMenue(liste, [](QMenu* menue) { QTest::keyClick(menue, Qt::Key_C); }));
    ASSERT_EQ(wahl.aufrufe(), 1);
    QFile csv(datei);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(csv.readAll());
    // The file has one line more than the list has rows, so 5 rows give 6 line ends. The selection
    // is on the last row by now, which shows that the whole list is saved and not the selected
    // record alone.
    EXPECT_EQ(inhalt.count(QStringLiteral("\r\n")), liste->anzahl() + 1);
}

// Each sheet is tried once with the Menu key and once with Shift+F10. The names become part of the
// test names, where GoogleTest accepts only letters, digits and underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Tastatur, Kontextmenue,
    ::testing::Values(MenueFall{"umrechenblattMenuetaste", 21, "Edit2", "ListBox1", false},
                      MenueFall{"umrechenblattShiftF10", 21, "Edit1", "ListBox2", true},
                      MenueFall{"temperaturMenuetaste", 41, "Edit2", "ListBox3", false},
                      MenueFall{"temperaturShiftF10", 41, "Edit1", "ListBox1", true}),
    [](const auto& info) { return info.param.name; });

// The start builds the main window only; "Umrechnen" builds the sheets and shows one.
TEST(Programmstart, bautDieBlaetterErstBeimErstenUmrechnen) {
    // Searches the widgets that Qt knows, hidden ones included. Programm's accessors return
    // references and so could not say that a window does not exist yet.
    const auto da = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                return true;
        return false;
    };
    Programm programm;
    TForm1& form1 = programm.form1();
    form1.show();
    fenstertest::verarbeite();
    for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6"})
        EXPECT_FALSE(da(name)) << name;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    // Closes Form2 as soon as it shows, so it must be set up before the click. A closed sheet
    // still counts as existing below, since closing only hides it.
    fenstertest::wennModal("Form2", [](QWidget* blatt) { blatt->close(); });
    QTest::mouseClick(kind<QAbstractButton>(&form1, "Button1"), Qt::LeftButton);
    fenstertest::verarbeite();
    for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6"})
        EXPECT_TRUE(da(name)) << name;
    form1.hide();
}

// Esc in the deletion panel deletes nothing and closes it, as "Abbrechen" with OK does.
struct LoeschFall {
    const char* name;
    std::uint8_t typ;
    const char* loeschen; // the button that opens the panel
    const char* feld;     // the panel
    const char* liste;
};

class EscImLoeschfeld : public ::testing::TestWithParam<LoeschFall> {
protected:
    void TearDown() override {
        zugangstest::schliesseBlaetter(programm);
        fenstertest::verarbeite();
    }
    Programm programm;
};

TEST_P(EscImLoeschfeld, schliesstOhneZuLoeschen) {
    const LoeschFall& f = GetParam();
    programm.sitzung.Typ = f.typ;
    Formular* w = f.typ / 10 == 4 ? static_cast<Formular*>(&programm.form5())
                                  : static_cast<Formular*>(&programm.form2());
    w->oeffneModal();
    fenstertest::verarbeite();
    w->activateWindow();
    fenstertest::verarbeite();
    ASSERT_TRUE(tabBis(w, "Edit1"));
    QWidget* feld = w->focusWidget();
    tippe(feld, QStringLiteral("250"));
    QTest::keyClick(feld, Qt::Key_Return);
    fenstertest::verarbeite();
    auto* liste = kind<ListBox>(w, f.liste);
    const int vorher = liste->anzahl();
    // With an empty list, the later comparison of the counts could not reveal a deletion.
    ASSERT_GE(vorher, 1);
    ASSERT_TRUE(tabBis(w, f.loeschen));
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    fenstertest::verarbeite();
    auto* panel = kind<QWidget>(w, f.feld);
    ASSERT_TRUE(panel->isVisible());
    // Goes to whichever control got the focus when the panel opened, as a real key press would.
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    fenstertest::verarbeite();
    EXPECT_FALSE(panel->isVisible());
    // Esc may close the panel only; the sheet around it stays open and keeps its records.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(liste->anzahl(), vorher);
    EXPECT_TRUE(kind<QWidget>(w, f.loeschen)->isEnabled());
    // The focus must have moved to a control outside the closed panel, or the next key press would
    // have no useful receiver.
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_FALSE(panel->isAncestorOf(w->focusWidget()));
}

INSTANTIATE_TEST_SUITE_P(
    Tastatur, EscImLoeschfeld,
    ::testing::Values(LoeschFall{"umrechenblatt", 21, "Button5", "GroupBox1", "ListBox1"},
                      LoeschFall{"temperatur", 41, "Button4", "GroupBox1", "ListBox1"}),
    [](const auto& info) { return info.param.name; });

// F1 opens the help page of the window it is pressed in; Esc closes it again.
struct HilfeFall {
    const char* name;
    // Serves twice: as the page's file name without ".html" and as the key by which the test
    // chooses the window.
    const char* seite;
    const char* titel;
};

class Hilfe : public ::testing::TestWithParam<HilfeFall> {
protected:
    void TearDown() override {
        zugangstest::schliesseBlaetter(programm);
        programm.form1().hide();
        fenstertest::verarbeite();
    }

    // F1 in the window; checks the page it opens and closes it with Esc.
    static void pruefeF1(QWidget* fenster, const HilfeFall& f) {
        // A window without a focus widget gets the key itself.
        QWidget* fokus = fenster->focusWidget() ? fenster->focusWidget() : fenster;
        QTest::keyClick(fokus, Qt::Key_F1);
        fenstertest::verarbeite();
        // The dialog is looked up among the children of the window, so help that belongs to
        // another window is not accepted.
        auto* hilfe = fenster->findChild<QDialog*>(QStringLiteral("Hilfe"));
        ASSERT_NE(hilfe, nullptr) << f.name;
        ASSERT_TRUE(hilfe->isVisible()) << f.name;
        auto* text = kind<QTextBrowser>(hilfe, "HilfeText");
        EXPECT_EQ(text->source().toString(), QStringLiteral("qrc:/hilfe/%1.html").arg(f.seite));
        EXPECT_EQ(text->documentTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(hilfe->windowTitle(), QStringLiteral("Hilfe: ") + QString::fromUtf8(f.titel));
        // Looks at the text without markup, so a page that loads but has hardly any content fails.
        EXPECT_GT(text->toPlainText().size(), 500) << f.name;
        // Sent to the text, not to the dialog, so Esc has to work while the reader is in the page.
        QTest::keyClick(text, Qt::Key_Escape);
        fenstertest::verarbeite();
        EXPECT_FALSE(hilfe->isVisible()) << f.name;
        EXPECT_TRUE(fenster->isVisible()) << f.name;
    }

    Programm programm;
};

TEST_P(Hilfe, f1OeffnetDieSeiteDesFensters) {
    const HilfeFall& f = GetParam();
    const QString seite = QString::fromLatin1(f.seite);
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    if (seite == "hauptfenster") {
        programm.form1().show();
        fenstertest::verarbeite();
        programm.form1().activateWindow();
        fenstertest::verarbeite();
        pruefeF1(&programm.form1(), f);
        // F1 is help now; the notice stays on its button.
        EXPECT_TRUE(antworten.aufrufe().empty());
        return;
    }
    if (seite == "kursanpassung") {
        TForm3& form3 = programm.form3();
        form3.Entwurf = TEntwurf{1.5L, 2, "US-Dollar", "$", "Deutsche Mark", "DM"};
        form3.Uebernahme = true;
        form3.oeffneModal();
        fenstertest::verarbeite();
        pruefeF1(&form3, f);
        // The field check does not take the help window for a move to another field.
        EXPECT_TRUE(form3.isVisible());
        return;
    }
    if (seite == "massstab") {
        programm.massstab().oeffneModal();
        fenstertest::verarbeite();
        programm.massstab().activateWindow();
        fenstertest::verarbeite();
        pruefeF1(&programm.massstab(), f);
        return;
    }
    // "drucken" takes form2 as well, because the print window is reached from an open sheet. The
    // type is set before that sheet opens: 41 for temperatures, 45 for windchill, 21 for the rest.
    Formular& blatt = seite == "temperaturen" ? static_cast<Formular&>(programm.form5())
                      : seite == "windchill"  ? static_cast<Formular&>(programm.form6())
                                              : static_cast<Formular&>(programm.form2());
    programm.sitzung.Typ = seite == "temperaturen" ? 41 : seite == "windchill" ? 45 : 21;
    blatt.oeffneModal();
    fenstertest::verarbeite();
    blatt.activateWindow();
    fenstertest::verarbeite();
    if (seite != "drucken") {
        pruefeF1(&blatt, f);
        return;
    }
    bool geprueft = false;
    // Ctrl+P opens the print window, so its check is registered beforehand. The help test leaves
    // that window open, hence the click on Button2 at the end; `geprueft` shows that the callback
    // ran at all.
    fenstertest::wennModal("Form4", [&](QWidget* form4) {
        form4->activateWindow();
        fenstertest::verarbeite();
        pruefeF1(form4, f);
        geprueft = true;
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    QTest::keyClick(blatt.focusWidget(), Qt::Key_P, Qt::ControlModifier);
    fenstertest::verarbeite();
    EXPECT_TRUE(geprueft);
}

INSTANTIATE_TEST_SUITE_P(
    Tastatur, Hilfe,
    ::testing::Values(HilfeFall{"hauptfenster", "hauptfenster", "Hauptfenster"},
                      HilfeFall{"umrechenblatt", "umrechenblatt", "Umrechenblatt"},
                      HilfeFall{"kursanpassung", "kursanpassung", "Kursanpassung"},
                      HilfeFall{"drucken", "drucken", "Daten ausdrucken"},
                      HilfeFall{"temperaturen", "temperaturen", "Temperaturblatt"},
                      HilfeFall{"windchill", "windchill", "Gefühlte Temperatur (Windchill)"},
                      HilfeFall{"massstab", "massstab", "Maßstabsberechnung"}),
    [](const auto& info) { return info.param.name; });

// Each page links to all the others, and every link leads to a page that is built in.
TEST(Hilfeseiten, verweisenAufeinander) {
    // Each of the eight pages must link to the seven others, which makes 56 links. "tabelle" has
    // no case among the F1 tests above but is held to the same rule.
    const QStringList seiten = {"hauptfenster", "umrechenblatt", "kursanpassung", "drucken",
                                "temperaturen", "windchill",     "massstab",      "tabelle"};
    for (const QString& seite : seiten) {
        QFile datei(QStringLiteral(":/hilfe/%1.html").arg(seite));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << seite.toStdString();
        const QString html = QString::fromUtf8(datei.readAll());
        for (const QString& andere : seiten) {
            if (andere != seite) {
                EXPECT_TRUE(html.contains(QStringLiteral("href=\"%1.html\"").arg(andere)))
                    << seite.toStdString() << " -> " << andere.toStdString();
            }
        }
        // Captures whatever stands between the quotes and looks it up as a file under :/hilfe/. A
        // web address or a target with a "#" anchor would therefore fail here.
        static const QRegularExpression verweis(QStringLiteral("href=\"([^\"]+)\""));
        for (const auto& treffer : verweis.globalMatch(html))
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/hilfe/") + treffer.captured(1)))
                << seite.toStdString() << ": " << treffer.captured(1).toStdString();
    }
}

// The focus mark: drawn in the text colour of the face, where the default button's frame
// is drawn in the highlight colour; in a light and a dark palette.
QPalette dunkel() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(10, 20, 90));
    p.setColor(QPalette::Text, QColor(240, 240, 120));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return p;
}

// Draws the button through the style alone, without a widget. Size, text and palette stay the
// same, so two images of one palette can differ only through `standard` and `fokus`.
QImage knopfBild(QStyle& stil, const QPalette& palette, bool standard, bool fokus) {
    QImage bild(95, 25, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and whatever the style leaves unpainted would make the
    // comparisons random.
    bild.fill(palette.color(QPalette::Window));
    QStyleOptionButton option;
    option.rect = bild.rect();
    option.palette = palette;
    option.text = QStringLiteral("Umrechnen");
    option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised;
    if (fokus)
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (standard)
        option.features |= QStyleOptionButton::DefaultButton;
    QPainter maler(&bild);
    stil.drawControl(QStyle::CE_PushButton, &option, &maler);
    return bild;
}

// The straight distance in RGB space. For the dark palette's button text (230, 230, 230) and
// highlight (42, 130, 218) it is about 213.
double abstand(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

struct PalettenFall {
    const char* name;
    bool dunkel;
};

class Fokusrahmen : public ::testing::TestWithParam<PalettenFall> {};

TEST_P(Fokusrahmen, unterscheidetSichVomStandardknopf) {
    Fokusstil stil(QStringLiteral("Fusion"));
    const QPalette palette = GetParam().dunkel ? dunkel() : stil.standardPalette();
    const QImage ohne = knopfBild(stil, palette, true, false);
    const QImage mit = knopfBild(stil, palette, true, true);
    // The default frame: halfway down, the first pixel from the left in which the default
    // button differs from a plain one.
    const QImage schlicht = knopfBild(stil, palette, false, false);
    // An invalid colour stands for "not found yet" and ends the search at the first hit. The row
    // is 25 / 2 = 12, away from the rounded corners.
    QColor standardRahmen;
    for (int x = 0; x < ohne.width() && !standardRahmen.isValid(); ++x)
        if (ohne.pixel(x, ohne.height() / 2) != schlicht.pixel(x, ohne.height() / 2))
            standardRahmen = ohne.pixelColor(x, ohne.height() / 2);
    ASSERT_TRUE(standardRahmen.isValid()) << "the default button has no frame of its own";
    const QColor text = palette.color(QPalette::ButtonText);
    int anders = 0;
    int inTextfarbe = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            if (mit.pixel(x, y) == ohne.pixel(x, y))
                continue;
            ++anders;
            // A distance below 40 still counts as the text colour, which leaves room for blended
            // edge pixels.
            if (abstand(mit.pixelColor(x, y), text) < 40)
                ++inTextfarbe;
        }
    EXPECT_GE(anders, 150) << "the focus hardly shows";
    // Whole-number arithmetic: of 155 changed pixels, 155 * 9 / 10 = 139 must be near the text
    // colour.
    EXPECT_GE(inTextfarbe, anders * 9 / 10) << "the focus is not drawn in the text colour";
    // Together with the limit of 40 above, this keeps the pixels counted as text colour more than
    // 80 away from the frame's colour.
    EXPECT_GE(abstand(text, standardRahmen), 120.0)
        << "the focus colour is too close to the default frame";
    // A button that is not the default shows the same mark.
    EXPECT_NE(knopfBild(stil, palette, false, true), schlicht);
}

INSTANTIATE_TEST_SUITE_P(Tastatur, Fokusrahmen,
                         ::testing::Values(PalettenFall{"hell", false},
                                           PalettenFall{"dunkel", true}),
                         [](const auto& info) { return info.param.name; });

// In the running program: "Umrechnen", the default button, looks different once Tab
// brings the focus to it.
TEST(Fokusrahmen, umrechnenZeigtDenFokusImProgramm) {
    Programm programm;
    TForm1& form1 = programm.form1();
    form1.show();
    fenstertest::verarbeite();
    form1.activateWindow();
    fenstertest::verarbeite();
    auto* umrechnen = kind<QPushButton>(&form1, "Button1");
    ASSERT_TRUE(umrechnen->isDefault());
    // Moves the focus off the button for the first picture. Info1 has to follow it directly in the
    // Tab order, since a single step back must return to it; the ASSERT after that step checks
    // this.
    ASSERT_TRUE(tabBis(&form1, "Info1"));
    const QImage ohne = umrechnen->grab().toImage();
    // The focus returns by key and not through setFocus(), so that it counts as keyboard focus.
    QTest::keyClick(form1.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    fenstertest::verarbeite();
    ASSERT_EQ(form1.focusWidget(), umrechnen);
    const QImage mit = umrechnen->grab().toImage();
    // Equal sizes let one pair of coordinates address both images.
    ASSERT_EQ(mit.size(), ohne.size());
    const QColor text = umrechnen->palette().color(QPalette::ButtonText);
    int inTextfarbe = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y) && abstand(mit.pixelColor(x, y), text) < 40)
                ++inTextfarbe;
    EXPECT_GE(inTextfarbe, 100);
    form1.hide();
}

} // namespace
