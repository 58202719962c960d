// Every text of a label, button, radio item and group title fits into its room, in every
// window and every state the windows show. ctest runs this program once per scale factor
// (QT_SCALE_FACTOR 1, 1.5 and 2).
#include "core/print/druckaufnahme.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/dialog/meldung.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/radio.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <functional>
#include <sstream>

namespace {

// The text as a button or group title shows it: "&&" is "&", a single "&" marks a key.
QString ohneKuerzel(QString text) {
    // The pairs are parked as \x01 first, because removing single "&" would delete them too: "A &&
    // &B" becomes "A \x01 &B", then "A \x01 B", then "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The part of `w` that shows inside its window, in window coordinates.
QRect sichtbarerTeil(const QWidget* w, const QWidget* fenster) {
    // Each step moves the rectangle into the parent's coordinates and cuts it to the parent's
    // area, so a clipping container in between counts too. `fenster` must be an ancestor of `w` or
    // `w` itself, or the walk would run past the last parent.
    QRect r = w->rect();
    for (const QWidget* p = w; p != fenster; p = p->parentWidget())
        r = r.translated(p->pos()) & p->parentWidget()->rect();
    return r;
}

QRect imFenster(const QWidget* w, const QWidget* fenster, const QRect& r) {
    return r.translated(w->mapTo(fenster, QPoint(0, 0)));
}

struct Befund {
    // Object names of the window and the control, joined by a slash.
    std::string wo;
    QRect text;  // where the whole text would stand
    QRect platz; // the room it has
};

// The room a control gives its text and where the whole text would stand, both in the
// control's coordinates; false for controls without text.
bool vermesse(const QWidget* w, QRect& text, QRect& platz) {
    // Metrics of the control's own font, in logical pixels like the rectangles, so the same
    // comparison works at each scale factor.
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // The markup of rich text would be measured as if it were visible characters, so such
        // labels are left out.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return false;
        platz = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // The lines' ink: a line's height without the leading below the last one.
        const auto hoehe = [&fm](int zeilen) { return zeilen * fm.lineSpacing() - fm.leading(); };
        // Starts with a width of -1, so the first measured word or line replaces it in std::max.
        QSize groesse;
        if (l->wordWrap()) {
            // Wrapped at the label's width: every word fits, and all lines fit below.
            const QRect umbrochen =
                fm.boundingRect(QRect(0, 0, platz.width(), 100000),
                                int(l->alignment()) | Qt::TextWordWrap, l->text());
            // Dividing the wrapped height by the line spacing gives the number of lines, at least
            // one. With a spacing of 15 and a leading of 1, three lines need 3 * 15 - 1 = 44
            // pixels.
            groesse.setHeight(hoehe(std::max(1, umbrochen.height() / fm.lineSpacing())));
            for (const QString& wort :
                 l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                groesse.setWidth(std::max(groesse.width(), fm.horizontalAdvance(wort)));
        } else {
            // Without word wrap only explicit line breaks count, and the longest line decides the
            // width.
            const QStringList zeilen = l->text().split(QLatin1Char('\n'));
            for (const QString& zeile : zeilen)
                groesse.setWidth(std::max(groesse.width(), fm.horizontalAdvance(zeile)));
            groesse.setHeight(hoehe(int(zeilen.size())));
        }
        // The rectangle keeps its full size even if it is larger than the room, so it sticks out
        // opposite the alignment: left-aligned text on the right, right-aligned text on the left.
        // That overhang is what abgeschnitten detects.
        text = QStyle::alignedRect(l->layoutDirection(), l->alignment(), groesse, platz);
        return true;
    }
    if (const auto* k = qobject_cast<const QPushButton*>(w)) {
        if (k->text().isEmpty())
            return false;
        // The style computes the content area from this option and not from the text we measure,
        // so state, text and icon are filled in as the button has them.
        QStyleOptionButton opt;
        opt.initFrom(k);
        opt.text = k->text();
        opt.icon = k->icon();
        opt.iconSize = k->iconSize();
        platz = k->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, k);
        // The "&" of a shortcut takes no room on the button, so it is removed before measuring. An
        // icon adds its own width and 4 pixels more.
        int breite = fm.horizontalAdvance(ohneKuerzel(k->text()));
        if (!k->icon().isNull())
            breite += k->iconSize().width() + 4;
        // Centered text that is too wide sticks out on both sides.
        text = QStyle::alignedRect(k->layoutDirection(), Qt::AlignCenter,
                                   QSize(breite, fm.height()), platz);
        return true;
    }
    if (const auto* k = qobject_cast<const QRadioButton*>(w)) {
        if (k->text().isEmpty())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(k);
        opt.text = k->text();
        // The content area leaves out the round indicator, so the text has only the rest of the
        // control's width.
        platz = k->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, k);
        const QSize groesse(fm.horizontalAdvance(ohneKuerzel(k->text())), fm.height());
        text = QStyle::alignedRect(k->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, groesse,
                                   platz);
        return true;
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return false;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        // The label has to be among the requested sub-controls, since its rectangle is asked for
        // below.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.features = QStyleOptionFrame::None;
        platz = g->rect();
        const QRect titel =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // Only position and height limit come from the style. The width is measured from the title
        // itself, so a title wider than its box reaches past `platz` instead of being shortened
        // unnoticed.
        text = QRect(titel.topLeft(), QSize(fm.horizontalAdvance(ohneKuerzel(g->title())),
                                            std::min(titel.height(), fm.height())));
        return true;
    }
    return false;
}

// Measures each visible child at any depth and collects the texts that do not fit, so one run
// reports all of them.
std::vector<Befund> abgeschnitten(const QWidget* fenster) {
    std::vector<Befund> befunde;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        // Hidden controls may hold texts for another state, which nobody sees in this one.
        if (!w->isVisible())
            continue;
        QRect text;
        QRect platz;
        if (!vermesse(w, text, platz))
            continue;
        // The room is cut down twice, to the control's own text area and to what its parents let
        // show. A text that fits its label is still reported if a container cuts the label off.
        const QRect raum = imFenster(w, fenster, platz) & sichtbarerTeil(w, fenster);
        const QRect ganz = imFenster(w, fenster, text);
        // Touching the edge is allowed. A left-aligned text 120 wide in a room 100 wide covers x 0
        // to 119 where only 0 to 99 exist, and is reported.
        if (!raum.contains(ganz))
            befunde.push_back(
                {fenster->objectName().toStdString() + "/" + w->objectName().toStdString(), ganz,
                 raum});
    }
    return befunde;
}

std::ostream& operator<<(std::ostream& os, const QRect& r) {
    return os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

// ---- the states the windows show ----

void tippeUeber(QWidget* feld, const QString& text) {
    // Works through focus and keys as a user does, so the field's own key handling runs. Select
    // all and Delete come first, or the new text would be added to the old one.
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

// Answers the next rate dialog: the texts go into the fields in their tab order.
void kursEingabe(QStringList texte) {
    // Has to be called before the dialog opens. The texts are captured by value because the
    // handler runs after this function has returned.
    fenstertest::wennModal("Form3", [texte](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        for (const QString& text : texte) {
            // Asked anew in each round, since the Tab at the end of the last one moved the focus.
            // The dialog was activated first so that a focused widget exists.
            QWidget* feld = QApplication::focusWidget();
            tippeUeber(feld, text);
            QTest::keyClick(feld, Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
}

QWidget* blatt(Programm& p, std::uint8_t typ) {
    // The type selects the sheet and must be set before the window opens.
    p.sitzung.Typ = typ;
    p.form2().oeffneModal();
    fenstertest::verarbeite();
    return &p.form2();
}

// Declared early because massstabsdialog uses it before its definition.
void klicke(QWidget* fenster, const char* name);

QWidget* windchillblatt(Programm& p) {
    p.sitzung.Typ = 45;
    p.form6().oeffneModal();
    fenstertest::verarbeite();
    return &p.form6();
}

// The scale calculation after the scale dialog took `massstab`.
QWidget* massstabsblatt(Programm& p, const char* massstab, int plan, int natur) {
    const QString text = QString::fromUtf8(massstab);
    // The answer must be registered before the sheet of type 53 is opened at the end, because the
    // dialog appears during that opening. `plan` and `natur` are positions in the two unit lists.
    fenstertest::wennModal("Massstab", [text, plan, natur](QWidget* dialog) {
        dialog->findChild<QComboBox*>("MassstabWahl")->setEditText(text);
        dialog->findChild<QComboBox*>("PlanEinheit")->setCurrentIndex(plan);
        dialog->findChild<QComboBox*>("NaturEinheit")->setCurrentIndex(natur);
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("MassstabOk"), Qt::LeftButton);
    });
    return blatt(p, 53);
}

QWidget* massstabsdialog(Programm& p, const char* fehlerEingabe) {
    TMassstabDialog& d = p.massstab();
    d.oeffneModal();
    fenstertest::verarbeite();
    // A null pointer leaves the dialog as it opened. Otherwise the text is entered and confirmed,
    // and the dialog is returned in the state that follows.
    if (fehlerEingabe) {
        d.findChild<QComboBox*>("MassstabWahl")->setEditText(QString::fromUtf8(fehlerEingabe));
        klicke(&d, "MassstabOk");
    }
    return &d;
}

QWidget* temperaturblatt(Programm& p, std::uint8_t typ) {
    p.sitzung.Typ = typ;
    p.form5().oeffneModal();
    fenstertest::verarbeite();
    return &p.form5();
}

void klicke(QWidget* fenster, const char* name) {
    // The name must belong to an existing child, since the result of findChild is used unchecked.
    // Pending events are processed afterwards so that the window shows the result of the click.
    QTest::mouseClick(fenster->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
    fenstertest::verarbeite();
}

QWidget* hauptfenster(Programm& p, int art) {
    TForm1& f = p.form1();
    f.show();
    fenstertest::verarbeite();
    // Clicks the entry instead of setting the choice, so the window reacts as it does to a user;
    // `art` is the zero-based entry.
    QTest::mouseClick(f.findChild<RadioGruppe*>("Auswahl_1")->eintrag(art), Qt::LeftButton);
    fenstertest::verarbeite();
    return &f;
}

QWidget* kursdialog(Programm& p, bool nurKurs, const char* fehlerEingabe = nullptr) {
    TForm3& f = p.form3();
    // The draft is filled before opening, because the dialog starts from it: with names given for
    // a rate only, with empty names otherwise.
    f.Entwurf = nurKurs ? TEntwurf{0.0L, 2, "US-Dollar", "$", "Deutsche Mark", "DM"}
                        : TEntwurf{0.0L, 3, "", "", "", ""};
    f.Uebernahme = nurKurs;
    f.oeffneModal();
    fenstertest::verarbeite();
    if (fehlerEingabe) {
        QWidget* feld = QApplication::focusWidget();
        tippeUeber(feld, QString::fromUtf8(fehlerEingabe));
        // Leaving the field with Tab ends the input, so the window is measured in the state after
        // it.
        QTest::keyClick(feld, Qt::Key_Tab);
        fenstertest::verarbeite();
    }
    return &f;
}

QWidget* druckdialog(Programm& p, int saetze, bool quer) {
    blatt(p, 11);
    // Types the numbers 2 to `saetze` into the sheet, confirming each with Return: 12 means eleven
    // inputs, 1 means none.
    for (int i = 2; i <= saetze; ++i) {
        tippeUeber(p.form2().findChild<Eingabe*>("Edit1"), QString::number(i));
        QTest::keyClick(p.form2().findChild<Eingabe*>("Edit1"), Qt::Key_Return);
    }
    TForm4& f = p.form4();
    // Replaced before the dialog opens, so that it works with a recording object instead of a real
    // printer.
    f.setzeDruckerquelle([] { return std::make_shared<Druckaufnahme>(2395, 3424); });
    f.oeffneModal();
    fenstertest::verarbeite();
    if (quer)
        klicke(&f, "RB2");
    return &f;
}

// One test case: `herstelle` opens the window, brings it into the named state and returns it still
// open. The window belongs to the Programm passed in.
struct Zustand {
    const char* name;
    std::function<QWidget*(Programm&)> herstelle;
};

// The functions run only when a test calls them, so building this table opens no window. The names
// double as test names and may hold only letters and digits.
const Zustand Zustaende[] = {
    {"hauptfensterWaehrungen", [](Programm& p) { return hauptfenster(p, 0); }},
    {"hauptfensterLaengen", [](Programm& p) { return hauptfenster(p, 1); }},
    {"hauptfensterGeschwindigkeiten", [](Programm& p) { return hauptfenster(p, 2); }},
    {"hauptfensterTemperatur", [](Programm& p) { return hauptfenster(p, 3); }},
    {"hauptfensterSonstiges", [](Programm& p) { return hauptfenster(p, 4); }},
    {"blattEuro", [](Programm& p) { return blatt(p, 11); }},
    {"blattDollar",
     [](Programm& p) {
         // The answer to the rate dialog is registered first, because opening the sheet brings
         // that dialog up.
         kursEingabe({"1,62", "2"});
         return blatt(p, 12);
     }},
    {"blattFrei",
     [](Programm& p) {
         kursEingabe({"Elle", "E", "Meter", "m", "2", "3"});
         return blatt(p, 13);
     }},
    {"blattSeemeilen", [](Programm& p) { return blatt(p, 21); }},
    {"blattLandmeilen", [](Programm& p) { return blatt(p, 22); }},
    {"blattZoll", [](Programm& p) { return blatt(p, 23); }},
    {"blattMeterProSekunde", [](Programm& p) { return blatt(p, 31); }},
    {"blattKnoten", [](Programm& p) { return blatt(p, 32); }},
    {"blattMph", [](Programm& p) { return blatt(p, 33); }},
    {"blattPs", [](Programm& p) { return blatt(p, 51); }},
    {"blattRegistertonnen", [](Programm& p) { return blatt(p, 52); }},
    {"blattEinheit2UndFehler",
     [](Programm& p) {
         // The input in the second field is no number, so the sheet is also measured with its
         // error showing.
         QWidget* f = blatt(p, 32);
         tippeUeber(f->findChild<Eingabe*>("Edit2"), QStringLiteral("x"));
         QTest::keyClick(f->findChild<Eingabe*>("Edit2"), Qt::Key_Return);
         fenstertest::verarbeite();
         return f;
     }},
    {"blattLoeschtafel",
     [](Programm& p) {
         QWidget* f = blatt(p, 11);
         klicke(f, "Button5");
         return f;
     }},
    {"kursdialogNurKurs", [](Programm& p) { return kursdialog(p, true); }},
    {"kursdialogMitNamen", [](Programm& p) { return kursdialog(p, false); }},
    {"kursdialogFehler", [](Programm& p) { return kursdialog(p, true, "abc"); }},
    {"druckdialogAktuelleDaten", [](Programm& p) { return druckdialog(p, 12, false); }},
    {"druckdialogNormlisteQuer", [](Programm& p) { return druckdialog(p, 1, true); }},
    {"druckdialogSeitenzahl",
     [](Programm& p) {
         QWidget* f = druckdialog(p, 1, false);
         for (int i = 0; i < 9; ++i)
             QTest::keyClick(f->findChild<QWidget*>("UpDown1"), Qt::Key_Up);
         fenstertest::verarbeite();
         return f;
     }},
    {"temperaturAlleDrei", [](Programm& p) { return temperaturblatt(p, 41); }},
    {"temperaturKelvinCelsius", [](Programm& p) { return temperaturblatt(p, 42); }},
    {"temperaturKelvinFahrenheit", [](Programm& p) { return temperaturblatt(p, 43); }},
    {"temperaturCelsiusFahrenheit", [](Programm& p) { return temperaturblatt(p, 44); }},
    {"temperaturFehler",
     [](Programm& p) {
         QWidget* f = temperaturblatt(p, 41);
         tippeUeber(f->findChild<Eingabe*>("Edit1"), QStringLiteral("-5"));
         QTest::keyClick(f->findChild<Eingabe*>("Edit1"), Qt::Key_Return);
         fenstertest::verarbeite();
         return f;
     }},
    {"windchill", [](Programm& p) { return windchillblatt(p); }},
    {"windchillTabelleUndFehler",
     [](Programm& p) {
         QWidget* f = windchillblatt(p);
         // The click on Button5 comes first and the bad input last, so both leave their mark on
         // the same window. 11 °C lies above the formula's limit of 10 °C.
         klicke(f, "Button5");
         tippeUeber(f->findChild<Eingabe*>("Edit1"), QStringLiteral("11"));
         QTest::keyClick(f->findChild<Eingabe*>("Edit1"), Qt::Key_Return);
         fenstertest::verarbeite();
         return f;
     }},
    {"windchillLoeschtafel",
     [](Programm& p) {
         QWidget* f = windchillblatt(p);
         klicke(f, "Button4");
         return f;
     }},
    {"massstabKarte", [](Programm& p) { return massstabsblatt(p, "1 : 25.000", 1, 2); }},
    // The longest unit names both ways, and a rate line with the longest numbers.
    {"massstabLang", [](Programm& p) { return massstabsblatt(p, "1 : 100.000.000", 0, 3); }},
    {"massstabVergroesserung", [](Programm& p) { return massstabsblatt(p, "87:1", 2, 0); }},
    {"massstabsdialog", [](Programm& p) { return massstabsdialog(p, nullptr); }},
    {"massstabsdialogFehler", [](Programm& p) { return massstabsdialog(p, "2 : 3"); }},
    {"temperaturLoeschtafel",
     [](Programm& p) {
         QWidget* f = temperaturblatt(p, 41);
         klicke(f, "Button4");
         return f;
     }},
};

// Found by googletest when it prints the parameter; otherwise it would print the raw bytes of the
// struct.
void PrintTo(const Zustand& zustand, std::ostream* os) {
    *os << zustand.name;
}

class NichtsAbgeschnitten : public ::testing::TestWithParam<Zustand> {
protected:
    // Runs once before the cases. Text widths depend on the font, so with some substitute font the
    // measurements would say nothing about the designs.
    static void SetUpTestSuite() {
        // The fonts of the designs, or their metric twins where they are missing.
#ifdef _WIN32
        ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Arial")) ||
                    QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
#else
        ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
#endif
    }
    // Declared before `programm`, so the prepared answers exist before the program is built and
    // outlive it. A fresh pair is made for each case.
    meldung::Testantworten antworten{meldung::Antwort::Ok};
    Programm programm;
};

TEST_P(NichtsAbgeschnitten, jederTextPasstInSeinenPlatz) {
    QWidget* fenster = GetParam().herstelle(programm);
    // Children of a hidden window are not visible and would all be skipped, so the test would pass
    // without measuring anything.
    ASSERT_TRUE(fenster->isVisible());
    // The scale this run was started for is the one the window has.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        // Without this check a run meant for 1.5 could pass at scale 1 unnoticed.
        EXPECT_DOUBLE_EQ(fenster->devicePixelRatioF(), qgetenv("QT_SCALE_FACTOR").toDouble());
    }
    std::ostringstream liste;
    const std::vector<Befund> befunde = abgeschnitten(fenster);
    for (const Befund& b : befunde)
        liste << "\n  " << b.wo << ": text " << b.text << ", room " << b.platz;
    EXPECT_TRUE(befunde.empty()) << "scale " << qgetenv("QT_SCALE_FACTOR").toStdString()
                                 << ", cut:" << liste.str();
    // Closes what the state left open, including sheets behind a dialog, while the program still
    // exists, so the next case starts with no window showing.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    fenstertest::verarbeite();
}

INSTANTIATE_TEST_SUITE_P(Fenster, NichtsAbgeschnitten, ::testing::ValuesIn(Zustaende),
                         [](const auto& info) { return info.param.name; });

// The paper picture of the print options shows the whole sheet, its four edges, at the
// screen's pixel density, in both orientations.
bool tinte(const QImage& b, const QRectF& logisch, qreal dichte, const QColor& grund) {
    // Turns logical into device pixels: at density 2 the strip from x 45 to 46 becomes columns 90
    // and 91. The part outside the image is cut off, since only existing pixels may be read.
    const QRect r = QRectF(logisch.topLeft() * dichte, logisch.size() * dichte).toRect() & b.rect();
    // right() and bottom() name the last pixel inside, hence <=. One pixel that differs from the
    // background is enough, and an empty area gives false.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (b.pixelColor(x, y) != grund)
                return true;
    return false;
}

TEST(Papierbild, ganzBeiJederSkala) {
    meldung::Testantworten antworten{meldung::Antwort::Ok};
    for (const bool quer : {false, true}) {
        // A new program for each orientation, so the choice made in one round does not carry over.
        Programm programm;
        QWidget* f = druckdialog(programm, 1, quer);
        auto* bild = f->findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(bild, nullptr);
        const QPixmap p = bild->pixmap();
        const qreal dichte = bild->devicePixelRatioF();
        EXPECT_DOUBLE_EQ(p.devicePixelRatio(), dichte) << quer;
        // The logical size stays 46 by 46 while the pixels grow with the density, to 92 by 92 at
        // density 2; a picture merely stretched by the label would fail the check above.
        EXPECT_EQ(p.deviceIndependentSize(), QSizeF(46, 46)) << quer;
        const QImage b = p.toImage();
        const QColor grund = b.pixelColor(b.width() - 1, 0); // above the corner's fold
        // Left, right, top and bottom edge; the sheet lies 45 wide from y 10 or stands 25
        // wide from x 10.
        const QRectF links = quer ? QRectF(0, 15, 1, 15) : QRectF(10, 15, 1, 15);
        const QRectF rechts = quer ? QRectF(45, 20, 1, 10) : QRectF(35, 20, 1, 10);
        const QRectF oben = quer ? QRectF(5, 10, 25, 1) : QRectF(12, 0, 12, 1);
        const QRectF unten = quer ? QRectF(5, 35, 30, 1) : QRectF(12, 45, 20, 1);
        for (const auto& [name, kante] : {std::pair{"links", links}, std::pair{"rechts", rechts},
                                          std::pair{"oben", oben}, std::pair{"unten", unten}})
            EXPECT_TRUE(tinte(b, kante, dichte, grund)) << (quer ? "quer " : "hoch ") << name;
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        fenstertest::verarbeite();
    }
}

} // namespace
