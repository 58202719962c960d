/*
 * Builds the temperature sheet once, when it is constructed. baueFenster() creates the controls
 * and fills the member pointers, then verbinde() hands these pointers to the sheet frame together
 * with the model. The positions of the scale controls are provisional, because stelleAuf() moves
 * or hides them for the variant when the sheet is activated.
 */
#include "core/sitzung/sitzung.h"
#include "core/temperature/skalen.h"
#include "gui/dialog/hilfe.h"
#include "gui/frame/dreispalten.h"
#include "gui/frame/loeschfeld.h"
#include "gui/frame/rahmen_texte.h"
#include "gui/frame/tabellendialog_texte.h"
#include "gui/temperature/form5.h"
#include "gui/temperature/form5_namen.h"
#include "gui/temperature/form5_texte.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/symbole.h"
#include "gui/ui/tastenkuerzel.h"

#include <QLabel>

// The sheet's controls at their design places, and their wiring.

using texte::q;
namespace t = form5_texte;
namespace b = rahmen_texte;

// The order matters: verbinde() passes on pointers that are null before baueFenster() has run, and
// form5_namen::richteEin() looks up the labels and fields by object name, so they must already
// exist.
TForm5::TForm5(Sitzung& sitzung, QWidget* parent) : Blattrahmen(parent), m_modell(sitzung) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(442, 431);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));
    baueFenster();
    verbinde();
    form5_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("temperaturen"));
}

// Controls made with `this` as parent are deleted by Qt along with the sheet, so the members are
// plain pointers that nobody here deletes.
void TForm5::baueFenster() {
    const char* rbNamen[] = {"RB1", "RB2", "RB3"};
    const std::array<std::string_view, 3> kopfTexte = {t::KopfKelvin, t::KopfCelsius,
                                                       t::KopfFahrenheit};
    const Dreispalten s = baueDreiSpalten(this, {t::FeldKelvin, t::FeldCelsius, t::FeldFahrenheit},
                                          kopfTexte, 130, temperatur::Listenbreite);
    m_edit = s.edit;
    m_feldLabel = s.feldLabel;
    m_kopf = s.kopf;
    m_liste = s.liste;
    // The left edges of three columns, 104 pixels apart, as plaetze() computes them when all
    // scales are shown. The radio buttons therefore start at 45, 149 and 253; a change of the
    // spacing belongs in both places.
    const int spalte[] = {8, 112, 216};
    for (std::size_t i = 0; i < 3; ++i) {
        // Fits the label to its caption now; stelleAuf() later only moves it, so this size stays.
        m_feldLabel[i]->adjustSize();
        m_rb[i] = bau::control<RadioKnopf>(this, rbNamen[i], {spalte[i] + 37, 360, 16, 17});
        // The radio button is given no caption here, so it borrows its column's heading as the
        // name for screen readers.
        m_rb[i]->setAccessibleName(q(kopfTexte[i]));
    }

    // Created without text: Init_Form5() fills it from the model at each activation, and that text
    // may hold line breaks as well as being wrapped.
    m_label4 = bau::label(this, "Label4", {240, 16, 185, 57});
    m_label4->setAlignment(Qt::AlignCenter);
    m_label4->setWordWrap(true);

    m_button2 = bau::knopf(this, "Button2", {328, 144, 100, 25}, q(b::Berechnen),
                           q(b::BerechnenHinweis), symbole::Berechnen);
    m_button3 = bau::knopf(this, "Button3", {328, 192, 100, 25}, q(b::Drucken),
                           q(b::DruckenHinweis), symbole::Drucken);
    m_button4 = bau::knopf(this, "Button4", {328, 240, 100, 25}, q(b::Loeschen),
                           q(b::LoeschenHinweis), QStyle::SP_TrashIcon);
    m_button1 = bau::knopf(this, "Button1", {328, 288, 100, 25}, q(b::Schliessen),
                           q(b::SchliessenHinweis), QStyle::SP_DialogCloseButton);
    // Under "Schließen", in the free place of the right-hand column.
    m_buttonTabelle =
        bau::knopf(this, "ButtonTabelle", {328, 336, 100, 25}, q(tabellendialog_texte::Knopf),
                   q(tabellendialog_texte::KnopfHinweis));
    m_button5 =
        bau::knopf(this, "Button5", {60, 384, 194, 25}, q(b::Normliste), q(b::NormlisteHinweis));

    m_prozent1 = bau::control<Prozentanzeige>(this, "Prozent1", {60, 412, 194, 15});
    m_prozent1->setRange(0, 500);
    m_prozent1->setVisible(false);

    m_loeschfeld =
        new Loeschfeld(this, {"GroupBox1", "RB4", "RB5", "RB6", "Button6"}, {64, 168, 185, 113});
    m_loeschfeld->setAccessibleName(m_loeschfeld->title().trimmed());
    using Wahl = Loeschfeld::Wahl;
    // The names are copied from the captions at this moment; a caption changed later would not
    // carry over to them.
    for (Wahl w : {Wahl::Aktueller, Wahl::Alle, Wahl::Abbrechen})
        m_loeschfeld->knopf(w)->setAccessibleName(m_loeschfeld->knopf(w)->text());

    // bau::knopf() switches autoDefault off, so the sheet's own buttons do not become the default
    // merely by getting the focus; the choice is made explicitly here.
    setzeStandardKnopf(m_button2);
    setzeStandardKnopf(m_loeschfeld->ok());
    setzeAbbruchKnopf(m_button1);

    // The Tab key follows this array, not the places on the sheet or the order of creation. A new
    // control that takes the focus needs its entry here.
    const QWidget* reihenfolge[] = {m_button1,
                                    m_button2,
                                    m_button3,
                                    m_button4,
                                    m_button5,
                                    m_liste[0],
                                    m_liste[1],
                                    m_liste[2],
                                    m_edit[0],
                                    m_edit[1],
                                    m_edit[2],
                                    m_rb[0],
                                    m_rb[1],
                                    m_rb[2],
                                    m_loeschfeld->knopf(Wahl::Aktueller),
                                    m_loeschfeld->knopf(Wahl::Alle),
                                    m_loeschfeld->knopf(Wahl::Abbrechen),
                                    m_loeschfeld->ok(),
                                    m_buttonTabelle};
    // Each call puts the second control behind the first, so the pairs must run from front to
    // back: 19 entries make 18 calls. The const_cast is sound because the controls themselves were
    // not created const.
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(const_cast<QWidget*>(reihenfolge[i - 1]), const_cast<QWidget*>(reihenfolge[i]));
}

void TForm5::verbinde() {
    // The button list is filled by position: calculate, delete, standard list, close. It does not
    // follow the numbers in the member names.
    Teile teile{&m_modell, {}, m_label4, {m_button2, m_button4, m_button5, m_button1}};
    // One index joins the field, list and radio button of the same scale. The columns go in as
    // Kelvin, Celsius, Fahrenheit, the order that benenneSpalten() below relies on too.
    for (std::size_t i = 0; i < 3; ++i)
        teile.spalten.push_back({m_edit[i], m_liste[i], m_rb[i]});
    teile.prozent = m_prozent1;
    teile.loeschfeld = m_loeschfeld;
    teile.weitere = {m_button3};
    teile.tabelle = m_buttonTabelle;
    teile.normlisteBenennen = true;
    // The parts are moved away here, so everything must be filled in before this call and `teile`
    // not used after it.
    richteRahmenEin(std::move(teile));
    connect(m_button3, &QAbstractButton::clicked, this, &TForm5::Drucke);
    tastenkuerzel::fuerKnopf(this, "AktionDrucken", QKeySequence(Qt::CTRL | Qt::Key_P), m_button3);
    benenneSpalten({std::string(temperatur::name(temperatur::Skala::Kelvin)),
                    std::string(temperatur::name(temperatur::Skala::Celsius)),
                    std::string(temperatur::name(temperatur::Skala::Fahrenheit))});
}
