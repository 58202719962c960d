/*
 * Drives the program's windows with synthetic key presses and mouse clicks and compares what they
 * report through Qt's accessibility interface (names, roles, focus, alerts) with fixed German
 * texts. A typical test takes a window from the fixture's Programm, brings it into a state, hands
 * it to pruefe with a word for that state, and then looks up single names in the map from namen.
 * Order matters: sitzung.Typ is set before a sheet opens, and the function for a modal dialog is
 * registered with wennModal before the step that raises the dialog. The fixture's helpers run the
 * event queue after their input, so that the checks that follow see the settled window.
 */
#include "core/sitzung/sitzung.h"
#include "gui/access/zugang.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/ui/radio.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"
#include "zugangstest.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <map>

using fenstertest::kind;
using zugangstest::name;
using zugangstest::pruefe;

namespace {

// Replaces the whole content of a field: Ctrl+A and Delete empty it, then the text goes in
// character by character. Nothing is confirmed here, so the caller has to send Return or Tab
// before the window evaluates the entry. An empty text just leaves the field empty.
void tippe(QWidget* w, const QString& text) {
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    // The character travels as the text of the key event, with no key code of its own. That way
    // "ß", a comma or a minus sign arrives without a matching Qt::Key value.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Asks for the interface on every call, so a role that changes with the state of the window is
// read fresh. The widget must exist and have an accessible interface, because the result is used
// without a test for null.
QAccessible::Role rolle(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->role();
}

// The names of the controls, by objectName, as the walk finds them.
std::map<QString, QString> namen(QWidget* fenster) {
    // The map is a copy of one moment: after a click that changes names it has to be fetched
    // again. If two controls share an objectName, the later one wins. The tests read it with at(),
    // which throws for a control the walk did not find, and use count() where a control may be
    // absent.
    std::map<QString, QString> n;
    for (const auto& c : zugangstest::bedienbare(fenster))
        n[c.objekt] = c.name;
    return n;
}

// Counts the widgets that receive the focus while it lives.
class Fokuszaehler : public QObject {
public:
    // A filter on the application sees the events of every widget in this thread, so focus that
    // strays to a control nobody named is counted too.
    Fokuszaehler() { qApp->installEventFilter(this); }
    ~Fokuszaehler() override { qApp->removeEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Focus events also go to window objects that are not widgets; counting those would give
        // more than one for a single change of focus.
        if (e->type() == QEvent::FocusIn && o->isWidgetType())
            ++anzahl;
        // Counting must not swallow the event, or the widget would never learn that it has the
        // focus.
        return false;
    }
};

// The names of the objects of the window that say they have the focus.
void fokussierte(QAccessibleInterface* i, QStringList& namen) {
    if (!i)
        return;
    // An object with the focus does not end the search: its children are visited as well, so a
    // list and its current line would both be recorded if both claimed it.
    if (i->state().focused)
        namen << i->text(QAccessible::Name);
    for (int k = 0; k < i->childCount(); ++k)
        fokussierte(i->child(k), namen);
}

// GoogleTest builds a new fixture for each test, and for each parameter value, so every one starts
// with its own Programm and nothing entered in one test reaches the next.
class Zugang : public ::testing::Test {
protected:
    // Runs before the member programm is destroyed. The sheets are closed and the remaining events
    // handled while the windows still exist.
    void TearDown() override {
        zugangstest::schliesseBlaetter(programm);
        fenstertest::verarbeite();
    }

    // The type is set first because the same sheet object serves several types and takes its units
    // from it: Form2 shows Seemeilen for 21 and €uro for 11. The events are run once so that the
    // window is up before it is activated, and once more so that the activation has taken effect
    // before keys are sent.
    void oeffne(Formular& f, std::uint8_t typ) {
        programm.sitzung.Typ = typ;
        f.oeffneModal();
        fenstertest::verarbeite();
        f.activateWindow();
        fenstertest::verarbeite();
    }
    // Plain QWidget is enough for focus, keys and names. A caller that needs more, such as buddy()
    // or selectedText(), names the type.
    template <typename T = QWidget> T* w(QWidget* fenster, const char* name) {
        return kind<T>(fenster, name);
    }
    // Makes one complete entry: focus, new text, Return. Setting the focus is part of it, so a
    // test that counts focus changes must not go through this helper for the entry it measures.
    void rechne(QWidget* fenster, const char* feld, const QString& text) {
        auto* e = w(fenster, feld);
        e->setFocus(Qt::TabFocusReason);
        tippe(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        fenstertest::verarbeite();
    }
    void klicke(QWidget* fenster, const char* knopf) {
        QTest::mouseClick(w<QAbstractButton>(fenster, knopf), Qt::LeftButton);
        fenstertest::verarbeite();
    }

    Programm programm;
};

// "&Berechnen" by Enter in a field: the focus stays in the field, no other control takes it
// on the way, and the field is the one object that says it has the focus (not the current
// line of every list as well), on both sheets.
TEST_F(Zugang, berechnenBewegtDenFokusHoechstensEinmal) {
    // Type 11 runs on Form2 and type 41 on Form5, so one body covers both sheets.
    for (const std::uint8_t typ : {std::uint8_t{11}, std::uint8_t{41}}) {
        SCOPED_TRACE(static_cast<int>(typ));
        Formular& blatt = typ == 41 ? static_cast<Formular&>(programm.form5())
                                    : static_cast<Formular&>(programm.form2());
        oeffne(blatt, typ);
        // This first entry brings the focus into the field. The measured one below then starts
        // from there, with the counter created only after the typing, so that Return alone can
        // cause what it counts.
        rechne(&blatt, "Edit1", QStringLiteral("2"));
        auto* feld = w<QLineEdit>(&blatt, "Edit1");
        tippe(feld, QStringLiteral("3"));
        Fokuszaehler zaehler;
        QTest::keyClick(feld, Qt::Key_Return);
        fenstertest::verarbeite();
        // Zero means the focus never moved, one that the field lost it and got it back. A detour
        // over another control would give at least two: that control, then the field again.
        EXPECT_LE(zaehler.anzahl, 1);
        EXPECT_EQ(blatt.focusWidget(), feld);
        // The whole entry is selected after the calculation, so typing the next number replaces
        // it.
        EXPECT_EQ(feld->selectedText(), feld->text());
        QStringList namen;
        fokussierte(QAccessible::queryAccessibleInterface(&blatt), namen);
        // Comparing the whole list checks the count as well: a second object claiming the focus
        // would make it longer and fail.
        EXPECT_EQ(namen, QStringList{name(feld)});
        blatt.close();
        fenstertest::verarbeite();
    }
}

TEST_F(Zugang, hauptfensterInJederArt) {
    TForm1& form1 = programm.form1();
    form1.show();
    fenstertest::verarbeite();
    auto* auswahl1 = w<RadioGruppe>(&form1, "Auswahl_1");
    // Counts down so that the loop ends on entry 0. The click on entry 3 afterwards is then a real
    // change of choice, and the names of the second group are read after that change.
    for (int art = auswahl1->anzahl() - 1; art >= 0; --art) {
        QTest::mouseClick(auswahl1->eintrag(art), Qt::LeftButton);
        fenstertest::verarbeite();
        const std::string zustand = "Art " + std::to_string(art);
        pruefe(&form1, zustand.c_str());
    }
    QTest::mouseClick(auswahl1->eintrag(3), Qt::LeftButton);
    fenstertest::verarbeite();
    const auto n = namen(&form1);
    EXPECT_EQ(n.at("Button1"), "Umrechnen");
    EXPECT_EQ(n.at("Auswahl_1_3"), "Temperatur");
    EXPECT_EQ(n.at("Auswahl_2_1"), "Kelvin <-> Celsius");
    EXPECT_EQ(name(w(&form1, "Auswahl_2")), "Temperaturen");
    form1.hide();
}

TEST_F(Zugang, umrechenblattLeerMitSaetzenMitFehlerUndBeimLoeschen) {
    TForm2& form2 = programm.form2();
    oeffne(form2, 21);
    pruefe(&form2, "mit dem Startsatz");
    // Read before any click; the map keeps these texts even when the window changes, which is why
    // later steps call namen again.
    auto n = namen(&form2);
    EXPECT_EQ(n.at("Edit1"), "Entfernung in Seemeilen");
    EXPECT_EQ(n.at("Edit2"), "Entfernung in Kilometer");
    EXPECT_EQ(n.at("ListBox1"), "Ergebnisse in Seemeilen");
    EXPECT_EQ(n.at("ListBox2"), "Ergebnisse in Kilometer");
    EXPECT_EQ(n.at("RadioButton1"), "Normliste in Seemeilen");
    EXPECT_EQ(n.at("RadioButton2"), "Normliste in Kilometer");
    // The button says which norm list it builds, and so does its name.
    EXPECT_EQ(n.at("Button4"), "KM-Normliste erstellen");
    QTest::mouseClick(w<QAbstractButton>(&form2, "RadioButton1"), Qt::LeftButton);
    EXPECT_EQ(namen(&form2).at("Button4"), "Meilen-Normliste erstellen");

    // The decimal separator is a comma here. The entry is made in Edit2, the kilometre side, while
    // the other tests of this sheet mostly use Edit1 for a calculation.
    rechne(&form2, "Edit2", QStringLiteral("12,5"));
    pruefe(&form2, "mit Sätzen");
    rechne(&form2, "Edit2", QStringLiteral("abc"));
    pruefe(&form2, "mit Fehler");
    EXPECT_EQ(name(w(&form2, "Label5")), "Die eingegebene Zeichenkette stellt keine Zahl dar.");

    klicke(&form2, "Button5");
    pruefe(&form2, "Löschauswahl offen");
    // Fetched again because the controls of the delete selection are wanted now, after Button5 has
    // opened it.
    n = namen(&form2);
    EXPECT_EQ(n.at("RadioButton3"), "Nur der aktuelle Datensatz");
    EXPECT_EQ(n.at("Button7"), "OK");
    EXPECT_EQ(name(w(&form2, "GroupBox1")), "Was soll gelöscht werden ?");
    // Chooses the other option than "Nur der aktuelle Datensatz"; confirming it with Button7 leads
    // to the state checked as empty.
    QTest::mouseClick(w<QAbstractButton>(&form2, "RadioButton4"), Qt::LeftButton);
    klicke(&form2, "Button7");
    pruefe(&form2, "leer");
}

// The names follow the units of each data sheet, also one that the user named.
TEST_F(Zugang, umrechenblattNenntDieEinheitenDesDatenblatts) {
    TForm2& form2 = programm.form2();
    oeffne(form2, 11);
    auto n = namen(&form2);
    EXPECT_EQ(n.at("Edit1"), "Betrag in €uro");
    EXPECT_EQ(n.at("ListBox2"), "Ergebnisse in Deutsche Mark");
    form2.close();
    fenstertest::verarbeite();

    // Opening type 24 first raises the dialog Form3, so this function has to be registered before
    // oeffne is called and runs inside that call.
    fenstertest::wennModal("Form3", [this](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        pruefe(dialog, "Kursanpassung mit Namen");
        // The texts follow the tab order of the dialog. Each goes into whichever field has the
        // focus, and Tab moves on to the next, so a changed tab order would put them into the
        // wrong fields. The first and third return below as the unit names "Elle" and "Fuß".
        for (const QString& text :
             {QStringLiteral("Elle"), QStringLiteral("E"), QStringLiteral("Fuß"),
              QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("3")}) {
            QWidget* feld = dialog->focusWidget();
            // A failed ASSERT leaves only this lambda, not the test around it.
            ASSERT_NE(feld, nullptr);
            tippe(feld, text);
            QTest::keyClick(feld, Qt::Key_Tab);
        }
        // Return confirms the dialog, after which the sheet opens with the units just typed.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    oeffne(form2, 24);
    n = namen(&form2);
    EXPECT_EQ(n.at("Edit1"), "Länge in Elle");
    EXPECT_EQ(n.at("Edit2"), "Länge in Fuß");
    EXPECT_EQ(n.at("ListBox1"), "Ergebnisse in Elle");
    EXPECT_EQ(n.at("RadioButton2"), "Normliste in Fuß");
    pruefe(&form2, "eigene Einheiten");
}

// One way of opening the rate dialog: with nurKurs it offers only the rate and the decimal places,
// without it also the fields for names and short signs. The name serves both as the state for
// pruefe and as the suffix of the test.
struct KursFall {
    const char* name;
    bool nurKurs;
};

class Kursanpassung : public Zugang, public ::testing::WithParamInterface<KursFall> {};

TEST_P(Kursanpassung, inBeidenArtenUndMitFehler) {
    TForm3& form3 = programm.form3();
    // The draft and the mode have to be in place before the dialog opens, since its labels are
    // built from them: "Deutsche Mark je US-Dollar" is the second unit per first.
    form3.Entwurf = TEntwurf{0.0L, 2, "US-Dollar", "$", "Deutsche Mark", "DM"};
    form3.Uebernahme = GetParam().nurKurs;
    form3.oeffneModal();
    fenstertest::verarbeite();
    pruefe(&form3, GetParam().name);
    const auto n = namen(&form3);
    EXPECT_EQ(n.at("Edit1"), "Umrechenkurs in Deutsche Mark je US-Dollar");
    EXPECT_EQ(n.at("Edit2"), "Anzahl Nachkommastellen in der Anzeige");
    // With nurKurs the field Edit3 must not turn up in the walk at all, so this asks with count(),
    // where at() would throw.
    EXPECT_EQ(n.count("Edit3"), GetParam().nurKurs ? 0u : 1u);
    if (!GetParam().nurKurs) {
        EXPECT_EQ(n.at("Edit3"), "Name der 1. Einheit");
        EXPECT_EQ(n.at("Edit6"), "Kurzzeichen der 2. Einheit");
    }
    // The label before the rate field is the field's label too.
    EXPECT_EQ(w<QLabel>(&form3, "Label1")->buddy(), w(&form3, "Edit1"));

    auto* kurs = w(&form3, "Edit1");
    kurs->setFocus(Qt::TabFocusReason);
    tippe(kurs, QStringLiteral("0"));
    // Leaving the field with Tab is what triggers the check of the rate. A "0" is then answered in
    // Label4.
    QTest::keyClick(kurs, Qt::Key_Tab);
    fenstertest::verarbeite();
    pruefe(&form3, "mit Fehler");
    EXPECT_EQ(name(w(&form3, "Label4")), "Der Umrechenkurs darf nicht '0' sein.");
    form3.close();
}

// The names become part of the test names, so they may hold only letters, digits and underscores
// and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Zugang, Kursanpassung,
                         ::testing::Values(KursFall{"nurKurs", true}, KursFall{"mitNamen", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Zugang, druckoptionenFuerBeideBlaetter) {
    TForm2& form2 = programm.form2();
    oeffne(form2, 21);
    // Shows that the function below really ran. Without it the test would pass even if the dialog
    // never appeared, because all checks on it sit inside that function.
    bool gesehen = false;
    fenstertest::wennModal("Form4", [&gesehen](QWidget* form4) {
        pruefe(form4, "Druckoptionen des Umrechenblatts");
        const auto n = namen(form4);
        // The font height by its unit, not by its value; the size is its value.
        EXPECT_EQ(n.at("CB1"), "Schrifthöhe in Punkt");
        QAccessibleInterface* schrift =
            QAccessible::queryAccessibleInterface(kind<QWidget>(form4, "CB1"));
        EXPECT_EQ(schrift->text(QAccessible::Name), "Schrifthöhe in Punkt");
        EXPECT_EQ(schrift->text(QAccessible::Value), kind<QComboBox>(form4, "CB1")->currentText());
        EXPECT_EQ(n.at("UpDown1"), "Seiten der Normliste");
        EXPECT_EQ(n.at("hoch"), "Eine Seite mehr");
        // The sorting names the units that the window shows.
        EXPECT_EQ(n.at("RG2_0"), "... nach Seemeilen");
        EXPECT_EQ(n.at("RG2_1"), "... nach Kilometer");
        EXPECT_EQ(n.at("RB1"), "Hochfoamat");
        QAccessibleInterface* seiten =
            QAccessible::queryAccessibleInterface(kind<QWidget>(form4, "UpDown1"));
        // Stops before the next lines use the interface, which is null for a widget that offers no
        // value.
        ASSERT_NE(seiten->valueInterface(), nullptr);
        EXPECT_EQ(seiten->valueInterface()->currentValue().toInt(), 1);
        // One step up must be visible through the interface as well: the page count goes from 1 to
        // 2.
        QTest::keyClick(kind<QWidget>(form4, "UpDown1"), Qt::Key_Up);
        EXPECT_EQ(seiten->valueInterface()->currentValue().toInt(), 2);
        gesehen = true;
        // The dialog is ended from within the function, so that the click on Button3 that raised
        // it can return.
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    klicke(&form2, "Button3");
    EXPECT_TRUE(gesehen);
    form2.close();

    TForm5& form5 = programm.form5();
    oeffne(form5, 41);
    // Reset, or the result of the first sheet would make the check for the second one pass.
    gesehen = false;
    fenstertest::wennModal("Form4", [&gesehen](QWidget* form4) {
        pruefe(form4, "Druckoptionen des Temperaturblatts");
        EXPECT_EQ(namen(form4).at("RG1_1"), "Celsius-Normliste");
        gesehen = true;
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button2"), Qt::LeftButton);
    });
    klicke(&form5, "Button3");
    EXPECT_TRUE(gesehen);
}

TEST_F(Zugang, temperaturblattInSeinenZustaenden) {
    TForm5& form5 = programm.form5();
    oeffne(form5, 41);
    pruefe(&form5, "mit dem Startsatz");
    auto n = namen(&form5);
    EXPECT_EQ(n.at("Edit1"), "Temperatur in Kelvin");
    EXPECT_EQ(n.at("Edit3"), "Temperatur in Fahrenheit");
    EXPECT_EQ(n.at("ListBox2"), "Ergebnisse in Celsius");
    EXPECT_EQ(n.at("RB3"), "Normliste in Fahrenheit");
    EXPECT_EQ(n.at("Button5"), "Celsius-Normliste erstellen");

    rechne(&form5, "Edit2", QStringLiteral("20"));
    pruefe(&form5, "mit Sätzen");
    rechne(&form5, "Edit2", QStringLiteral("x"));
    pruefe(&form5, "mit Fehler");
    klicke(&form5, "Button4");
    pruefe(&form5, "Löschauswahl offen");
    EXPECT_EQ(namen(&form5).at("Button6"), "OK");
    // As on the other sheet, an option is chosen first and then confirmed with Button6, which
    // leads to the empty state.
    QTest::mouseClick(w<QAbstractButton>(&form5, "RB5"), Qt::LeftButton);
    klicke(&form5, "Button6");
    pruefe(&form5, "leer");
    form5.close();
    fenstertest::verarbeite();

    // Two scales: the hidden third one is not walked.
    oeffne(form5, 44);
    pruefe(&form5, "Celsius und Fahrenheit");
    n = namen(&form5);
    // Type 44 leaves out Kelvin, the scale of Edit1, while Fahrenheit keeps its place in the third
    // list.
    EXPECT_EQ(n.count("Edit1"), 0u);
    EXPECT_EQ(n.at("ListBox3"), "Ergebnisse in Fahrenheit");
}

TEST_F(Zugang, windchillblattInSeinenZustaenden) {
    TForm6& form6 = programm.form6();
    oeffne(form6, 45);
    pruefe(&form6, "mit dem Startsatz");
    auto n = namen(&form6);
    EXPECT_EQ(n.at("Edit1"), "Lufttemperatur in °C");
    EXPECT_EQ(n.at("Edit2"), "Windgeschwindigkeit in km/h");
    EXPECT_EQ(n.at("Edit3"), "Gefühlte Temperatur in °C");
    // The wind unit box by the name it is given, not by its label or its current unit.
    EXPECT_EQ(n.at("WindEinheit"), "Einheit der Windgeschwindigkeit");
    EXPECT_EQ(n.at("ListBox3"), "Gefühlte Temperaturen in Grad Celsius");
    EXPECT_EQ(n.at("Button5"), "Windchill-Tabelle erstellen");
    klicke(&form6, "Button5");
    pruefe(&form6, "mit der Tabelle");
    // The text is a readable number, unlike the "abc" and "x" used on the other sheets, so the
    // error state here hangs on the value.
    rechne(&form6, "Edit1", QStringLiteral("20"));
    pruefe(&form6, "mit Fehler");
    klicke(&form6, "Button4");
    pruefe(&form6, "Löschauswahl offen");
}

TEST_F(Zugang, massstabsdialogUndBlatt) {
    TMassstabDialog& dialog = programm.massstab();
    dialog.oeffneModal();
    fenstertest::verarbeite();
    pruefe(&dialog, "Maßstab");
    auto n = namen(&dialog);
    EXPECT_EQ(n.at("MassstabWahl"), "Maßstab");
    EXPECT_EQ(n.at("PlanEinheit"), "Einheit auf der Karte");
    EXPECT_EQ(n.at("NaturEinheit"), "Einheit in der Natur");
    EXPECT_EQ(n.at("MassstabOk"), "OK");
    dialog.close();
    fenstertest::verarbeite();

    // Type 53 raises the scale dialog before the sheet appears. The function accepts it unchanged,
    // and it has to be registered before oeffne.
    fenstertest::wennModal("Massstab", [](QWidget* d) {
        QTest::mouseClick(kind<QAbstractButton>(d, "MassstabOk"), Qt::LeftButton);
    });
    oeffne(programm.form2(), 53);
    // The checks that follow make sense only if the sheet came up after the dialog was accepted.
    ASSERT_TRUE(programm.form2().isVisible());
    pruefe(&programm.form2(), "Maßstabsberechnung");
    n = namen(&programm.form2());
    EXPECT_EQ(n.at("Edit1"), "Länge auf der Karte in Zentimeter");
    EXPECT_EQ(n.at("Edit2"), "Länge in der Natur in Meter");
    EXPECT_EQ(n.at("Button6"), "Maßstab ändern");
}

// An error in a window's red label goes out as an alert, with the message as the label's
// name; the next good entry takes the message back without an alert.
struct FehlerFall {
    const char* name;
    std::uint8_t typ;
    const char* feld;
    const char* eingabe;
    const char* label;
    const char* meldung;
};

class Fehlermeldung : public Zugang, public ::testing::WithParamInterface<FehlerFall> {};

TEST_P(Fehlermeldung, wirdAlsAlarmGemeldet) {
    const FehlerFall& f = GetParam();
    // Integer division picks the sheet by the tens digit: 41 / 10 is 4 and gives Form5, while 21
    // and 11 give 2 and 1 and so Form2.
    Formular& fenster = f.typ / 10 == 4 ? static_cast<Formular&>(programm.form5())
                                        : static_cast<Formular&>(programm.form2());
    oeffne(fenster, f.typ);
    auto* label = w<QLabel>(&fenster, f.label);
    // The name without an error is kept, so that the end of the test can show that the label
    // returns to exactly this text.
    const QString vorher = name(label);
    EXPECT_EQ(rolle(label), QAccessible::StaticText);
    {
        // The recorder lives only in this block. The good entry further down gets a new one that
        // starts empty, so the alert of the bad entry cannot be counted there.
        zugang::Alarmaufnahme alarme;
        rechne(&fenster, f.feld, QString::fromUtf8(f.eingabe));
        // Exactly one alert: a message sent twice would be announced twice. As an ASSERT it also
        // guards the access to element 0.
        ASSERT_EQ(alarme.alarme().size(), 1u);
        EXPECT_EQ(alarme.alarme()[0], label);
    }
    EXPECT_EQ(name(label), QString::fromUtf8(f.meldung));
    EXPECT_EQ(rolle(label), QAccessible::AlertMessage);
    {
        zugang::Alarmaufnahme alarme;
        // "10" is valid in each of the cases: it is a number, has no decimal places and lies above
        // absolute zero.
        rechne(&fenster, f.feld, QStringLiteral("10"));
        EXPECT_TRUE(alarme.alarme().empty());
    }
    EXPECT_EQ(name(label), vorher);
    EXPECT_EQ(rolle(label), QAccessible::StaticText);
}

// Each case breaks a different rule or uses a different field: "1x" and "abc" are not numbers,
// "1,123" has three decimal places where two are allowed, and "-300" lies below -273.15.
INSTANTIATE_TEST_SUITE_P(
    Zugang, Fehlermeldung,
    ::testing::Values(FehlerFall{"keineZahl", 21, "Edit1", "1x", "Label5",
                                 "Die eingegebene Zeichenkette stellt keine Zahl dar."},
                      FehlerFall{"zuVieleNachkommastellen", 11, "Edit2", "1,123", "Label5",
                                 "Die Zahl darf maximal nur 2 Nachkommastellen haben."},
                      FehlerFall{"temperaturKeineZahl", 41, "Edit3", "abc", "Label4",
                                 "Die eingegebene Zeichenkette stellt keine Zahl dar."},
                      FehlerFall{
                          "unterDemNullpunkt", 41, "Edit2", "-300", "Label4",
                          "Es existiert keine Temperaturen unter dem absoluten Nullpunkt ! Und der "
                          "liegt bei 0°K = -273.15°C"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Zugang, kursanpassungMeldetIhrenFehler) {
    TForm3& form3 = programm.form3();
    // The rate of 1.5 is valid, so the only thing to complain about is the number of decimal
    // places typed below: 9, where 7 is the limit.
    form3.Entwurf = TEntwurf{1.5L, 2, "US-Dollar", "$", "Deutsche Mark", "DM"};
    form3.Uebernahme = true;
    form3.oeffneModal();
    fenstertest::verarbeite();
    auto* label4 = w<QLabel>(&form3, "Label4");
    auto* nachkomma = w(&form3, "Edit2");
    nachkomma->setFocus(Qt::TabFocusReason);
    tippe(nachkomma, QStringLiteral("9"));
    // Recording starts after the typing and before Tab, so the one alert expected is the one
    // caused by leaving the field.
    zugang::Alarmaufnahme alarme;
    QTest::keyClick(nachkomma, Qt::Key_Tab);
    fenstertest::verarbeite();
    ASSERT_EQ(alarme.alarme().size(), 1u);
    EXPECT_EQ(alarme.alarme()[0], label4);
    EXPECT_EQ(rolle(label4), QAccessible::AlertMessage);
    EXPECT_EQ(name(label4), "Es können maximal 7 Nachkommastellen angezeigt werden.");
    form3.close();
}

} // namespace

namespace {

// The dialog `Tabelle` of both sheets: every control named, and its refusal an alert.
TEST_F(Zugang, tabellendialogBeiderBlaetter) {
    for (std::uint8_t typ : {std::uint8_t{11}, std::uint8_t{41}}) {
        Formular& blatt = typ == 41 ? static_cast<Formular&>(programm.form5())
                                    : static_cast<Formular&>(programm.form2());
        oeffne(blatt, typ);
        // The "&" that marks the shortcut letter in a button's text must not end up in the name
        // that is read out.
        EXPECT_FALSE(name(w(&blatt, "ButtonTabelle")).contains(u'&'));
        bool gesehen = false;
        // Captures by reference are possible because the function runs during klicke further down,
        // in the same pass of the loop, while typ, blatt and gesehen still exist.
        fenstertest::wennModal("Tabelle", [&](QWidget* dialog) {
            gesehen = true;
            dialog->activateWindow();
            fenstertest::verarbeite();
            pruefe(dialog, typ == 41 ? "Tabelle des Temperaturblatts" : "Tabelle");
            const std::map<QString, QString> n = namen(dialog);
            EXPECT_EQ(n.at("TabelleVon"), QStringLiteral("Von"));
            EXPECT_EQ(n.at("TabelleBis"), QStringLiteral("Bis"));
            EXPECT_EQ(n.at("TabelleSchritt"), QStringLiteral("Schritt"));
            EXPECT_EQ(n.at("TabelleEinheit"), QStringLiteral("Einheit"));
            auto* meldung = w<QLabel>(dialog, "TabelleMeldung");
            EXPECT_FALSE(name(meldung).isEmpty());
            auto* schritt = w(dialog, "TabelleSchritt");
            {
                zugang::Alarmaufnahme alarme;
                schritt->setFocus(Qt::TabFocusReason);
                tippe(schritt, QStringLiteral("0"));
                // Return on a step of 0 is refused and the dialog stays open, so its message can
                // still be examined.
                QTest::keyClick(schritt, Qt::Key_Return);
                fenstertest::verarbeite();
                ASSERT_EQ(alarme.alarme().size(), 1u);
                EXPECT_EQ(alarme.alarme()[0], meldung);
            }
            EXPECT_EQ(name(meldung), QStringLiteral("Der Schritt darf nicht 0 sein."));
            EXPECT_EQ(rolle(meldung), QAccessible::AlertMessage);
            // Escape ends the dialog after the refusal, so that klicke returns and the sheet can
            // be closed before the next type is opened.
            QTest::keyClick(schritt, Qt::Key_Escape);
        });
        klicke(&blatt, "ButtonTabelle");
        EXPECT_TRUE(gesehen);
        blatt.close();
        fenstertest::verarbeite();
    }
}

} // namespace
