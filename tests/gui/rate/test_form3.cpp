/*
 * Drives the modal rate dialog with key, mouse and clipboard events and checks its fields,
 * messages, focus and the values it hands back. Tests fill Entwurf and Uebernahme, open the dialog
 * through the Kursdialog fixture, act on it, and let pending events run before they judge where it
 * ended up. Uebernahme works in both directions: going in, true hides the name fields; coming out,
 * it tells whether the entries were taken. The parameterised suites derive from the same fixture
 * and send tables of typed entries, pasted names and ways of cancelling through one test body
 * each.
 */
#include "core/common/farbe.h"
#include "gui/rate/form3.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/texte.h"
#include "support/fenstertest.h"

#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using fenstertest::kind;

namespace {

const QString Infotext = QStringLiteral(
    "'Anzahl Nachkommastellen' gibt an, auf wieviele Nachkommastellen die Anzeige gerundet "
    "werden soll.  Die Berechnung wird aber mit dem obigen Kurs durchgeführt.");

// Types any text, also characters beyond ASCII, key by key; an emoji is one key.
void tippe(QWidget* w, const QString& text) {
    // "a", an emoji and "b" make four UTF-16 units: the loop sends unit 0, then units 1 and 2
    // together, then unit 3. Sent apart, the halves of the emoji would be two broken characters.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, laenge), Qt::NoModifier);
        i += laenge - 1;
    }
}

// Builds the exact label text of a refusal: the dialog puts a line break before the message, and
// the tests compare the whole text.
QString fehler(const char* meldung) {
    return QStringLiteral("\n") + QString::fromUtf8(meldung);
}

class Kursdialog : public ::testing::Test {
protected:
    void TearDown() override {
        // A failed ASSERT can end a test with the dialog still open; it is closed here, before the
        // form is destroyed, and its remaining events are run.
        if (form3.isVisible())
            form3.close();
        fenstertest::verarbeite();
    }

    // The dollar variant: rate and decimals only, rate 0 preset.
    void oeffneDollar(long double kurs = 0.0L) {
        form3.Entwurf = TEntwurf{kurs, 2, "US-Dollar", "$", "Deutsche Mark", "DM"};
        // Set before each opening, because the dialog may change the flag by the time it closes.
        form3.Uebernahme = true;
        oeffne();
    }
    // A free variant: all names empty, rate 0, three decimals.
    void oeffneFrei() {
        form3.Entwurf = TEntwurf{0.0L, 3, "", "", "", ""};
        form3.Uebernahme = false;
        oeffne();
    }
    void oeffne() {
        // The call returns while the dialog is still showing, which is what lets a test go on to
        // operate it; the event run then settles visibility and focus.
        form3.oeffneModal();
        fenstertest::verarbeite();
    }

    // Field numbers follow the draft, not the tab order: 1 is the rate, 2 the decimals, 3 and 4
    // the first unit's name and short sign, 5 and 6 those of the second.
    Eingabe* edit(int i) {
        const std::string name = "Edit" + std::to_string(i);
        return kind<Eingabe>(&form3, name.c_str());
    }
    QAbstractButton* fertig() { return kind<QAbstractButton>(&form3, "BitBtn1"); }
    QAbstractButton* abbrechen() { return kind<QAbstractButton>(&form3, "BitBtn2"); }
    QString info() { return kind<QLabel>(&form3, "Label4")->text(); }
    QString infoTitel() { return kind<QGroupBox>(&form3, "GroupBox2")->title(); }
    bool infoRot() {
        return farben::hintergrund(kind<QLabel>(&form3, "Label4")) ==
               farben::alsQColor(Farbe(farbcode::Rot));
    }
    QWidget* fokus() { return QApplication::focusWidget(); }

    // Replaces the text of the focused field as a user does and leaves it with Tab.
    void tippeUndTab(const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* f = fokus();
        // ASSERT leaves only this helper; the calling test is marked as failed but runs on.
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A only selects. Typed text replaces the selection, but an empty text sends no key
        // at all, so the old content has to be deleted.
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Delete);
        else
            tippe(f, text);
        QTest::keyClick(f, Qt::Key_Tab, mod);
        fenstertest::verarbeite();
    }

    TForm3 form3;
};

TEST_F(Kursdialog, dollarFragtNurNachKursUndMeldetNull) {
    oeffneDollar();
    EXPECT_EQ(form3.windowTitle(), "Kursanpassung");
    EXPECT_EQ(form3.size(), QSize(393, 343));
    EXPECT_FALSE(kind<QGroupBox>(&form3, "GroupBox3")->isVisible());
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_EQ(edit(1)->text(), "0");
    EXPECT_EQ(edit(1)->selectedText(), "0");
    EXPECT_EQ(edit(2)->text(), "2");
    EXPECT_EQ(kind<QLabel>(&form3, "Label1")->text(), "1 US-Dollar =");
    EXPECT_EQ(kind<QLabel>(&form3, "Label2")->text(), "Deutsche Mark");
    EXPECT_EQ(info(), Infotext);
    EXPECT_EQ(infoTitel(), " Info ");
    EXPECT_FALSE(infoRot());

    QTest::keyClick(edit(1), Qt::Key_Tab);
    fenstertest::verarbeite();
    EXPECT_EQ(info(), fehler("Der Umrechenkurs darf nicht '0' sein."));
    EXPECT_EQ(infoTitel(), " Fehler ");
    EXPECT_TRUE(infoRot());
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_TRUE(form3.isVisible());
}

TEST_F(Kursdialog, einGueltigerKursWirdMitFertigUebernommen) {
    oeffneDollar();
    tippeUndTab("1.62");
    EXPECT_EQ(info(), Infotext);
    EXPECT_FALSE(infoRot());
    EXPECT_EQ(edit(1)->text(), "1,62"); // shown back with the user's separator
    EXPECT_EQ(fokus(), edit(2));
    tippeUndTab("4");
    EXPECT_EQ(fokus(), fertig());
    QTest::keyClick(fertig(), Qt::Key_Return);
    EXPECT_FALSE(form3.isVisible());
    EXPECT_TRUE(form3.Uebernahme);
    // 1.62 has no exact binary form. Where long double is wider than double, this equality holds
    // only if the rate is never rounded to double on its way.
    EXPECT_EQ(form3.Entwurf.Kurs, 1.62L);
    EXPECT_EQ(form3.Entwurf.Nachkomma, 4);
    EXPECT_EQ(form3.Entwurf.Name1.str(), "US-Dollar"); // untouched in this mode
}

// Each Tab out of a filled field brings up the next entry still missing, in the order 3, 4, 5, 6,
// 1; the info text returns only once the rate is valid too.
TEST_F(Kursdialog, freieVarianteMeldetErstDieNamen) {
    oeffneFrei();
    EXPECT_TRUE(kind<QGroupBox>(&form3, "GroupBox3")->isVisible());
    EXPECT_EQ(fokus(), edit(3));
    tippeUndTab("Elle");
    EXPECT_EQ(info(), fehler("Kein Einheiten-Kurzzeichen eingegeben."));
    EXPECT_EQ(fokus(), edit(4));
    tippeUndTab("E");
    EXPECT_EQ(info(), fehler("Kein Einheiten-Name eingegeben."));
    EXPECT_EQ(fokus(), edit(5));
    tippeUndTab("Meter");
    EXPECT_EQ(info(), fehler("Kein Einheiten-Kurzzeichen eingegeben."));
    EXPECT_EQ(fokus(), edit(6));
    tippeUndTab("m");
    EXPECT_EQ(info(), fehler("Der Umrechenkurs darf nicht '0' sein."));
    EXPECT_EQ(fokus(), edit(1));
    tippeUndTab("0,5");
    EXPECT_EQ(info(), Infotext);
    EXPECT_EQ(kind<QLabel>(&form3, "Label1")->text(), "1 Elle =");
    EXPECT_EQ(kind<QLabel>(&form3, "Label2")->text(), "Meter");
    tippeUndTab("2");
    QTest::mouseClick(fertig(), Qt::LeftButton);
    EXPECT_FALSE(form3.isVisible());
    EXPECT_TRUE(form3.Uebernahme);
    EXPECT_EQ(form3.Entwurf.Kurs, 0.5L);
    EXPECT_EQ(form3.Entwurf.Name1.str(), "Elle");
    EXPECT_EQ(form3.Entwurf.Kurz2.str(), "m");
}

// Needs the free variant: with the name fields hidden, the walk below would skip them and the
// order would not match.
TEST_F(Kursdialog, tabOrdnungUndFeldlaengen) {
    oeffneFrei();
    const char* reihe[] = {"Edit3", "Edit4", "Edit5", "Edit6", "Edit1", "Edit2", "BitBtn1"};
    QWidget* w = edit(3);
    for (const char* name : reihe) {
        EXPECT_EQ(w->objectName(), name);
        w = w->nextInFocusChain();
        // The chain also holds widgets that Tab does not reach, such as labels. Testing the
        // TabFocus bit accepts StrongFocus, which contains it, and passes over ClickFocus and
        // NoFocus. The chain is a ring, so the loop ends as long as one visible widget takes Tab.
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(w, abbrechen());
    EXPECT_EQ(edit(1)->tippgrenze(), 11);
    EXPECT_EQ(edit(2)->tippgrenze(), 1);
    EXPECT_EQ(edit(3)->tippgrenze(), 20);
    EXPECT_EQ(edit(4)->tippgrenze(), 10);
    EXPECT_EQ(edit(5)->tippgrenze(), 20);
    EXPECT_EQ(edit(6)->tippgrenze(), 10);
    EXPECT_EQ(fertig()->toolTip(), "Werte übernehmen");
    EXPECT_EQ(abbrechen()->toolTip(), "Schließen");
}

struct FeldFall {
    // Becomes the suffix of the test's name, so it must be unique in its table and use only
    // letters, digits and underscores.
    const char* name;
    int feld;
    const char* eingabe; // UTF-8
    const char* meldung; // empty: passes
    const char* danach;  // what the field shows after the check
};

// Uses WithParamInterface rather than TestWithParam, because Kursdialog already brings the
// ::testing::Test base and a second one would be ambiguous.
class Feldeingaben : public Kursdialog, public ::testing::WithParamInterface<FeldFall> {};

// With every other field valid, one field gets a bad or odd entry.
TEST_P(Feldeingaben, meldenUndZeigenZurueck) {
    const FeldFall& f = GetParam();
    form3.Entwurf = TEntwurf{2.0L, 3, "Elle", "E", "Meter", "m"};
    form3.Uebernahme = false;
    oeffne();
    edit(f.feld)->setFocus(Qt::TabFocusReason);
    fenstertest::verarbeite();
    tippeUndTab(QString::fromUtf8(f.eingabe));
    // A refusal has to hold the focus in the field. After a pass the focus goes to a place that
    // depends on the field, so it is not checked.
    if (*f.meldung) {
        EXPECT_EQ(info(), fehler(f.meldung));
        EXPECT_TRUE(infoRot());
        EXPECT_EQ(fokus(), edit(f.feld));
    } else {
        EXPECT_EQ(info(), Infotext);
        EXPECT_FALSE(infoRot());
    }
    EXPECT_EQ(edit(f.feld)->text(), QString::fromUtf8(f.danach));
    for (int i = 1; i <= 6; ++i) {
        if (i != f.feld) {
            EXPECT_EQ(edit(i)->text(), QStringList({"2", "3", "Elle", "E", "Meter", "m"})[i - 1]);
        }
    }
}

// Text that is no number, such as "abc" or "1,2.3", is read as rate 0 and gets the zero message.
// The million is the last rate allowed: 1000000 passes, 1000000,5 does not. Nineteen digits are
// cut to the 11 the field holds, and 12345678901 is then too large. For the decimals a lone comma
// passes as 0, while an empty field or a minus sign does not. "Neunzehn Buchstaben" has 19
// characters, so an emoji still fits as the 20th and the x after it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Felder, Feldeingaben,
    ::testing::Values(
        FeldFall{"kursBuchstaben", 1, "abc", "Der Umrechenkurs darf nicht '0' sein.", "0"},
        FeldFall{"kursZweiKommas", 1, "1,2.3", "Der Umrechenkurs darf nicht '0' sein.", "0"},
        FeldFall{"kursBlanks", 1, "  ", "Der Umrechenkurs darf nicht '0' sein.", "0"},
        FeldFall{"kursArabisch", 1, "٣٫٥", "Der Umrechenkurs darf nicht '0' sein.", "0"},
        FeldFall{"kursLangesEinfuegen", 1, "1234567890123456789",
                 "Der Umrechenkurs darf nicht größer als 1 : 1000000 sein.", "12345678901"},
        FeldFall{"kursMillion", 1, "1000000", "", "1000000"},
        FeldFall{"kursUeberMillion", 1, "1000000,5",
                 "Der Umrechenkurs darf nicht größer als 1 : 1000000 sein.", "1000000,5"},
        FeldFall{"kursNegativ", 1, "-2", "", "-2"}, FeldFall{"kursSemikolon", 1, "2;5", "", "2,5"},
        FeldFall{"nachkommaAcht", 2, "8", "Es können maximal 7 Nachkommastellen angezeigt werden.",
                 "8"},
        FeldFall{"nachkommaNeun", 2, "9", "Es können maximal 7 Nachkommastellen angezeigt werden.",
                 "9"},
        FeldFall{"nachkommaLeer", 2, "", "Die eingegebenen Zeichen stellen keine gültige Zahl dar.",
                 "0"},
        FeldFall{"nachkommaMinus", 2, "-",
                 "Die eingegebenen Zeichen stellen keine gültige Zahl dar.", "0"},
        FeldFall{"nachkommaBuchstabe", 2, "x",
                 "Die eingegebenen Zeichen stellen keine gültige Zahl dar.", "0"},
        FeldFall{"nachkommaKomma", 2, ",", "", "0"},
        FeldFall{"nameLeer", 3, "", "Kein Einheiten-Name eingegeben.", ""},
        FeldFall{"nameBlank", 3, " ", "", " "},
        FeldFall{"nameGriechisch", 3, "Ωμέγα Ελληνικά Ζ", "", "Ωμέγα Ελληνικά Ζ"},
        FeldFall{"nameLang", 3, "Ein sehr langer Einheitenname", "", "Ein sehr langer Einh"},
        FeldFall{"kurzLeer", 6, "", "Kein Einheiten-Kurzzeichen eingegeben.", ""},
        FeldFall{"kurzChinesisch", 4, "米米米米米米米米米米米米", "", "米米米米米米米米米米"},
        // An emoji is two UTF-16 units but one character: the limit counts it once.
        FeldFall{"nameEmojiAlsZwanzigstesZeichen", 3, "Neunzehn Buchstaben\U0001F600x", "",
                 "Neunzehn Buchstaben\U0001F600"},
        FeldFall{"kurzZehnEmojis", 6,
                 "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604"
                 "\U0001F605\U0001F606\U0001F607\U0001F608\U0001F609\U0001F60A",
                 "",
                 "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604"
                 "\U0001F605\U0001F606\U0001F607\U0001F608\U0001F609"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Kursdialog, fertigMitAbgelehntemFeldBleibtOffen) {
    oeffneDollar(1.5L);
    QTest::keyClick(edit(1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit(1), "abc");
    // Mouse: the field's check moves the focus back, the click takes no effect.
    QTest::mouseClick(fertig(), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_EQ(info(), fehler("Der Umrechenkurs darf nicht '0' sein."));
    // Keyboard: Tab towards "Fertig" lands in the field again, Enter there accepts nothing.
    QTest::keyClick(edit(1), Qt::Key_Tab);
    QTest::keyClick(edit(2), Qt::Key_Tab);
    fenstertest::verarbeite();
    EXPECT_EQ(fokus(), edit(1));
    // Either key would press a focused "Fertig", so the dialog staying open shows that the button
    // did not have the focus.
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTest::keyClick(fokus(), Qt::Key_Space);
    fenstertest::verarbeite();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(fokus(), edit(1));
}

TEST_F(Kursdialog, eingefuegterLangerTextWirdGekappt) {
    oeffneFrei();
    QApplication::clipboard()->setText(QString(300, QChar(0x05D0)) + "1,5,6");
    QTest::keyClick(edit(3), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit(3)->text(), QString(20, QChar(0x05D0)));
    QTest::keyClick(edit(3), Qt::Key_Tab);
    EXPECT_EQ(info(), fehler("Kein Einheiten-Kurzzeichen eingegeben."));
    // The draft takes the name as soon as the field is left, before any "Fertig". Each of these
    // letters is two bytes in UTF-8, so all 40 bytes must arrive.
    EXPECT_EQ(form3.Entwurf.Name1.str(), texte::utf8(QString(20, QChar(0x05D0))));
    form3.close();

    oeffneDollar();
    // The pasted text replaces the selected 0. Of its 203 characters 11 stay: "0,5" and eight
    // sevens.
    QApplication::clipboard()->setText("0,5" + QString(200, u'7'));
    QTest::keyClick(edit(1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit(1)->text(), "0,577777777");
    QTest::keyClick(edit(1), Qt::Key_Tab);
    fenstertest::verarbeite();
    EXPECT_EQ(form3.Entwurf.Kurs, 0.577777777L);
    EXPECT_FALSE(infoRot());
}

struct EinfuegeFall {
    const char* name;
    int feld;
    const char* einfuegen; // UTF-8
    const char* danach;
};

class Einfuegen : public Kursdialog, public ::testing::WithParamInterface<EinfuegeFall> {};

// A name pasted beyond the field's capacity is cut at a whole character, and the unit takes
// exactly what the field shows.
TEST_P(Einfuegen, kapptNamenAnGanzenZeichen) {
    const EinfuegeFall& f = GetParam();
    form3.Entwurf = TEntwurf{2.0L, 3, "Elle", "E", "Meter", "m"};
    form3.Uebernahme = false;
    oeffne();
    edit(f.feld)->setFocus(Qt::TabFocusReason);
    fenstertest::verarbeite();
    QApplication::clipboard()->setText(QString::fromUtf8(f.einfuegen));
    QTest::keyClick(edit(f.feld), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit(f.feld)->text(), QString::fromUtf8(f.danach));
    QTest::mouseClick(fertig(), Qt::LeftButton);
    fenstertest::verarbeite();
    ASSERT_FALSE(form3.isVisible());
    // Same order as fields 3 to 6, so field 5 gives index 2, Name2. A row with field 1 or 2 would
    // index outside the array.
    const std::string namen[] = {form3.Entwurf.Name1, form3.Entwurf.Kurz1, form3.Entwurf.Name2,
                                 form3.Entwurf.Kurz2};
    EXPECT_EQ(namen[f.feld - 3], f.danach);
}

// The limit counts code points, but the cut goes back to the last whole character. The thumb and
// its skin tone would be numbers 20 and 21, so both go. "Familie" has 7 and its joined emoji 5
// more, over the limit of 10, so the whole emoji goes. In the last row the separate accent uses up
// a place of its own, so the tenth code point is the s after "l".
INSTANTIATE_TEST_SUITE_P(
    Namen, Einfuegen,
    ::testing::Values(
        EinfuegeFall{"emojiAufDerGrenze", 3, "Neunzehn Buchstaben\U0001F600\U0001F600",
                     "Neunzehn Buchstaben\U0001F600"},
        EinfuegeFall{"hauttonUeberDerGrenze", 5, "Neunzehn Buchstaben\U0001F44D\U0001F3FD",
                     "Neunzehn Buchstaben"},
        EinfuegeFall{"akzenteUeberDerGrenze", 4,
                     "Kurzzeich"
                     "e\u0301\u0323n",
                     "Kurzzeich"},
        EinfuegeFall{"verbundenesEmoji", 6, "Familie\U0001F468\u200D\U0001F469\u200D\U0001F467",
                     "Familie"},
        EinfuegeFall{"flaggeHalbiert", 6, "Flagge!!!\U0001F1E9\U0001F1EA", "Flagge!!!"},
        EinfuegeFall{"akzentBleibtBeiSeinemBuchstaben", 4, "Grad Ce\u0301lsius",
                     "Grad Ce\u0301ls"}),
    [](const auto& info) { return info.param.name; });

// Enter in a field checks it as leaving it would, then presses "Fertig".
TEST_F(Kursdialog, enterImFeldPrueftUndDruecktFertig) {
    oeffneDollar(1.5L);
    QTest::keyClick(edit(1), Qt::Key_A, Qt::ControlModifier);
    tippe(edit(1), QStringLiteral("2,5"));
    // The field is not left by Tab or mouse here, so the draft can hold 2.5 only if Enter itself
    // runs the check.
    QTest::keyClick(edit(1), Qt::Key_Return);
    fenstertest::verarbeite();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_TRUE(form3.Uebernahme);
    EXPECT_EQ(form3.Entwurf.Kurs, 2.5L);
}

TEST_F(Kursdialog, enterMitAbgelehntemFeldMeldetUndBleibtOffen) {
    oeffneDollar(1.5L);
    QTest::keyClick(edit(1), Qt::Key_A, Qt::ControlModifier);
    tippe(edit(1), QStringLiteral("0"));
    // The keypad's Enter is a key of its own in Qt, apart from Key_Return, and has to be refused
    // the same way.
    QTest::keyClick(edit(1), Qt::Key_Enter, Qt::KeypadModifier);
    fenstertest::verarbeite();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(info(), fehler("Der Umrechenkurs darf nicht '0' sein."));
    EXPECT_EQ(fokus(), edit(1));
    EXPECT_EQ(edit(1)->selectedText(), "0");
}

// The last two both step backwards from the first field, which is Edit1 in the dollar variant and
// Edit3 in the free one. ZumAbbruchknopf only moves the focus, without a click.
enum class Abbruchweg { Knopf, Esc, ZumAbbruchknopf, RueckTabDollar, RueckTabFrei };

struct AbbruchFall {
    const char* name;
    Abbruchweg weg;
};

class Abbruchwege : public Kursdialog, public ::testing::WithParamInterface<AbbruchFall> {};

// Every way of cancelling ends the dialog at once, even with a refused entry in a field.
TEST_P(Abbruchwege, schliessenOhneUebernahme) {
    const Abbruchweg weg = GetParam().weg;
    if (weg == Abbruchweg::RueckTabFrei)
        oeffneFrei();
    else
        oeffneDollar(1.5L);
    QWidget* feld = fokus();
    ASSERT_NE(feld, nullptr);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    // Not a number, so the rate field would refuse it. In the free variant the first field is a
    // name and x is legal there, but the entries after it are still missing.
    QTest::keyClicks(feld, "x");
    switch (weg) {
    case Abbruchweg::Knopf:
        QTest::mouseClick(abbrechen(), Qt::LeftButton);
        break;
    case Abbruchweg::Esc:
        QTest::keyClick(feld, Qt::Key_Escape);
        break;
    case Abbruchweg::ZumAbbruchknopf:
        // Reaching the cancel button is enough to cancel; no press follows.
        abbrechen()->setFocus(Qt::MouseFocusReason);
        break;
    case Abbruchweg::RueckTabDollar:
    case Abbruchweg::RueckTabFrei:
        // Qt reports Shift+Tab as Key_Backtab. From the first field the chain wraps round to the
        // cancel button, and its getting the focus ends the dialog.
        QTest::keyClick(feld, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    }
    fenstertest::verarbeite();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_FALSE(form3.Uebernahme);
    EXPECT_FALSE(infoRot());
    EXPECT_EQ(info(), Infotext); // no complaint about the field
}

INSTANTIATE_TEST_SUITE_P(
    Wege, Abbruchwege,
    ::testing::Values(AbbruchFall{"knopf", Abbruchweg::Knopf}, AbbruchFall{"esc", Abbruchweg::Esc},
                      AbbruchFall{"fokusZumAbbruch", Abbruchweg::ZumAbbruchknopf},
                      AbbruchFall{"rueckTabDollar", Abbruchweg::RueckTabDollar},
                      AbbruchFall{"rueckTabFrei", Abbruchweg::RueckTabFrei}),
    [](const auto& info) { return info.param.name; });

// Closing the window goes by the last check: after a refusal it counts as cancelling and clears
// Uebernahme, while the next test shows that a passed check leaves the flag alone.
TEST_F(Kursdialog, schliessfeldNachAbgelehntemEintragBrichtAb) {
    oeffneDollar();
    QTest::keyClick(edit(1), Qt::Key_Tab); // rate 0 refused
    fenstertest::verarbeite();
    ASSERT_TRUE(infoRot());
    form3.close();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_FALSE(form3.Uebernahme);
}

TEST_F(Kursdialog, schliessfeldNachBestandenerPruefungBehaeltDenModus) {
    oeffneDollar();
    tippeUndTab("3");
    ASSERT_FALSE(infoRot());
    form3.close();
    EXPECT_TRUE(form3.Uebernahme);
    EXPECT_EQ(form3.Entwurf.Kurs, 3.0L);

    oeffneFrei(); // no check at all: the mode stays as the caller set it
    form3.close();
    EXPECT_FALSE(form3.Uebernahme);
}

TEST_F(Kursdialog, kleinerKursWirdWiederGelesen) {
    oeffneDollar();
    // The shown text is what the next check reads, so a small rate must appear in full; a rounded
    // one would change the rate on the next Tab.
    tippeUndTab("0,00005");
    EXPECT_EQ(edit(1)->text(), "0,00005");
    EXPECT_FALSE(infoRot());
    EXPECT_EQ(form3.Entwurf.Kurs, 0.00005L);
    // Leaving the field again without retyping keeps the rate.
    edit(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit(1), Qt::Key_Tab);
    fenstertest::verarbeite();
    EXPECT_FALSE(infoRot());
    EXPECT_EQ(edit(1)->text(), "0,00005");
    EXPECT_EQ(form3.Entwurf.Kurs, 0.00005L);
}

TEST_F(Kursdialog, neuesOeffnenZeigtWiederDieInfo) {
    oeffneDollar();
    QTest::keyClick(edit(1), Qt::Key_Tab);
    fenstertest::verarbeite();
    form3.close();
    oeffneDollar(2.0L);
    EXPECT_EQ(info(), Infotext);
    EXPECT_EQ(infoTitel(), " Info ");
    EXPECT_FALSE(infoRot());
    EXPECT_EQ(edit(1)->text(), "2");
    // and the new showing takes "Fertig" again
    QTest::keyClick(edit(1), Qt::Key_Tab);
    QTest::keyClick(edit(2), Qt::Key_Tab);
    QTest::keyClick(fertig(), Qt::Key_Space);
    fenstertest::verarbeite();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_TRUE(form3.Uebernahme);
}

} // namespace

namespace {

// The help page names, for a rate typed without digits, the message the dialog gives then.
TEST_F(Kursdialog, hilfeseiteNenntDieMeldungFuerEinenKursOhneZiffern) {
    oeffneDollar(1.5L);
    tippeUndTab(QStringLiteral("abc"));
    // The label text starts with a line break, which has to go before the comparison with the help
    // page.
    const QString meldung = info().trimmed();
    ASSERT_TRUE(infoRot());
    QFile seite(QStringLiteral(":/hilfe/kursanpassung.html"));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(seite.readAll());
    // Matches a quoted message and the explanation right after it. [^<]* stops at the next tag, so
    // an entry with markup inside does not match.
    const QRegularExpression eintrag(QStringLiteral("<dt>„([^<]*)“</dt>\\s*<dd>([^<]*)</dd>"));
    QString erklaerung;
    for (auto treffer = eintrag.globalMatch(html); treffer.hasNext();) {
        const auto t = treffer.next();
        if (t.captured(1) == meldung)
            erklaerung = t.captured(2);
    }
    ASSERT_FALSE(erklaerung.isEmpty()) << meldung.toStdString();
    EXPECT_TRUE(erklaerung.contains(QStringLiteral("„abc“"))) << erklaerung.toStdString();
}

} // namespace
