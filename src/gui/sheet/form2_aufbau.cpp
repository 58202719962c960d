/*
 * Builds the conversion sheet's window once and hands it to the sheet frame. The constructor runs
 * in a fixed order: baueFenster creates the controls, verbinde passes their pointers on to the
 * frame, and form2_namen then looks some of them up by object name. So the names given as strings
 * here are also keys that form2_namen depends on. The captions of units and rates stay blank until
 * the model fills them at opening.
 */
#include "core/common/farbe.h"
#include "core/sheet/umrechnung.h"
#include "core/sitzung/sitzung.h"
#include "gui/dialog/hilfe.h"
#include "gui/frame/loeschfeld.h"
#include "gui/frame/rahmen_texte.h"
#include "gui/frame/tabellendialog_texte.h"
#include "gui/sheet/form2.h"
#include "gui/sheet/form2_namen.h"
#include "gui/sheet/form2_texte.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/symbole.h"
#include "gui/ui/tastenkuerzel.h"

#include <QLabel>
#include <vector>

// The sheet's controls at their design places, and their wiring.

namespace {
namespace t = form2_texte;
namespace b = rahmen_texte;
using texte::q;

void setzeSchrift(QWidget* w, const char* familie, int pixel) {
    w->setFont(bau::schrift(QString::fromLatin1(familie), pixel));
}
} // namespace

TForm2::TForm2(Sitzung& sitzung, QWidget* parent) : Blattrahmen(parent), m_modell(sitzung) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setzeClientGroesse(399, 481);
    setzeSchrift(this, "MS Sans Serif", 11);
    baueFenster();
    verbinde();
    form2_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("umrechenblatt"));
}

void TForm2::baueFenster() {
    // Size 0 by 0 is only a start: beschrifte fills in the rate lines and calls adjustSize, so
    // each label grows to its text.
    m_label[0] = bau::label(this, "Label1", {8, 8, 0, 0});
    m_label[1] = bau::label(this, "Label2", {8, 24, 0, 0});
    // Under the two rate lines: where a rate taken from the bank's file came from.
    m_kursStand = bau::label(this, "KursStand", {8, 40, 265, 13});
    m_kursStand->hide();
    m_edit1 = bau::control<Eingabe>(this, "Edit1", {8, 56, 129, 22});
    m_label[2] = bau::label(this, "Label3", {144, 56, 249, 25});
    m_edit2 = bau::control<Eingabe>(this, "Edit2", {8, 80, 129, 22});
    m_label[3] = bau::label(this, "Label4", {144, 80, 249, 25});
    for (Eingabe* e : {m_edit1, m_edit2}) {
        setzeSchrift(e, "Courier New", 11);
        e->setzeTippgrenze(umrechnung::MaxStellen);
    }
    for (QLabel* l : {m_label[2], m_label[3]}) {
        setzeSchrift(l, "Arial", 11);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setWordWrap(true);
    }
    // Serves twice: beschrifte shows the model's grundtext here, and verbinde gives the same label
    // to the frame for its messages. Either text may wrap within the height of 41.
    m_label[4] = bau::label(this, "Label5", {8, 104, 265, 41});
    m_label[4]->setAlignment(Qt::AlignCenter);
    m_label[4]->setWordWrap(true);
    farben::setzeHintergrund(m_label[4], Farbe(farbcode::Schaltflaeche));
    m_label[5] = bau::label(this, "Label6", {8, 152, 265, 13});
    m_label[6] = bau::label(this, "Label7", {8, 168, 129, 13});
    m_label[7] = bau::label(this, "Label8", {144, 168, 129, 13});
    for (int i = 5; i < 8; ++i)
        m_label[i]->setAlignment(Qt::AlignCenter);

    m_listBox1 = bau::control<ListBox>(this, "ListBox1", {8, 184, 129, 233});
    m_listBox2 = bau::control<ListBox>(this, "ListBox2", {144, 184, 129, 233});
    for (ListBox* l : {m_listBox1, m_listBox2})
        setzeSchrift(l, "Terminal", 8);

    m_button2 = bau::knopf(this, "Button2", {288, 112, 100, 25}, q(b::Berechnen),
                           q(b::BerechnenHinweis), symbole::Berechnen);
    m_button6 = bau::knopf(this, "Button6", {288, 184, 100, 25}, q(t::KursAendern),
                           q(t::KursAendernHinweis));
    m_button3 = bau::knopf(this, "Button3", {288, 264, 100, 25}, q(b::Drucken),
                           q(b::DruckenHinweis), symbole::Drucken);
    // In the free place of the right-hand column, between "Drucken" and "Daten löschen".
    m_buttonTabelle =
        bau::knopf(this, "ButtonTabelle", {288, 316, 100, 25}, q(tabellendialog_texte::Knopf),
                   q(tabellendialog_texte::KnopfHinweis));
    m_button5 = bau::knopf(this, "Button5", {288, 368, 100, 25}, q(b::Loeschen),
                           q(b::LoeschenHinweis), QStyle::SP_TrashIcon);
    // These two come before Button4 because Qt stacks later siblings on top. The first circle sits
    // at the left edge, from x 16; the second, laid out right to left, ends at 152 + 113 = 265.
    // Button4 covers x 32 to 249, which leaves 16 pixels free on either side.
    m_radioButton1 = bau::control<RadioKnopf>(this, "RadioButton1", {16, 424, 113, 25});
    m_radioButton2 = bau::control<RadioKnopf>(this, "RadioButton2", {152, 424, 113, 25});
    m_radioButton2->setLayoutDirection(Qt::RightToLeft);
    // Over the middle of the radio buttons, so that only their circles show.
    m_button4 =
        bau::knopf(this, "Button4", {32, 424, 217, 25}, q(b::Normliste), q(b::NormlisteHinweis));
    m_button1 = bau::knopf(this, "Button1", {288, 424, 100, 25}, q(b::Schliessen),
                           q(b::SchliessenHinweis), QStyle::SP_DialogCloseButton);
    m_prozent1 = bau::control<Prozentanzeige>(this, "Prozent1", {32, 456, 217, 17});
    m_prozent1->setRange(0, umrechnung::NormlisteGroesse);
    m_prozent1->hide();

    // Lies over both lists, across x 56 to 241, so it too must be created after them. Init_Form2
    // hides it at each opening.
    m_loeschfeld = new Loeschfeld(
        this, {"GroupBox1", "RadioButton3", "RadioButton4", "RadioButton5", "Button7"},
        {56, 240, 185, 113});
    using Wahl = Loeschfeld::Wahl;

    setzeStandardKnopf(m_button2);
    setzeStandardKnopf(m_loeschfeld->ok());
    setzeAbbruchKnopf(m_button1);

    // The order of the Tab key, which differs from the order of creation. Linking neighbours from
    // front to back matters, as each call places its second widget right after its first: 17
    // entries make 16 calls.
    QWidget* reihenfolge[] = {m_edit1,
                              m_edit2,
                              m_listBox1,
                              m_listBox2,
                              m_button6,
                              m_button4,
                              m_radioButton1,
                              m_radioButton2,
                              m_button1,
                              m_loeschfeld->knopf(Wahl::Aktueller),
                              m_loeschfeld->knopf(Wahl::Alle),
                              m_loeschfeld->knopf(Wahl::Abbrechen),
                              m_loeschfeld->ok(),
                              m_button3,
                              m_button2,
                              m_button5,
                              m_buttonTabelle};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        QWidget::setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

void TForm2::verbinde() {
    Teile teile;
    teile.modell = &m_modell;
    // Left column first, and within each the field, its list and its radio button belong together.
    teile.spalten = {{m_edit1, m_listBox1, m_radioButton1}, {m_edit2, m_listBox2, m_radioButton2}};
    teile.meldung = m_label[4];
    // Filled by position: Berechnen, Löschen, Normliste, Schließen. All four have the same pointer
    // type, so a swapped pair would compile and give a button another one's task.
    teile.knoepfe = {m_button2, m_button5, m_button4, m_button1};
    teile.prozent = m_prozent1;
    teile.loeschfeld = m_loeschfeld;
    teile.weitere = {m_button3, m_button6};
    teile.tabelle = m_buttonTabelle;
    teile.knopfFokus = Qt::OtherFocusReason;
    richteRahmenEin(std::move(teile));
    // Passing true marks a request from the open sheet, so the old lists are remembered for undo
    // once a new rate is accepted; opening the sheet passes false.
    connect(m_button6, &QAbstractButton::clicked, this, [this] { AendKursClick(true); });
    connect(m_button3, &QAbstractButton::clicked, this, [this] { Drucke(); });
    tastenkuerzel::fuerKnopf(this, "AktionDrucken", QKeySequence(Qt::CTRL | Qt::Key_P), m_button3);
}
