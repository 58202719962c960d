/*
 * Creates the windchill sheet's controls and connects them to the model. The constructor first
 * builds everything, then verbinde hands the controls to the shared frame, which needs them to
 * exist. The sheet's own handlers are added after that for the wind unit and printing. The three
 * columns share one index throughout: 0 temperature, 1 wind, 2 felt temperature.
 */
#include "core/windchill/windchill_texte.h"
#include "gui/access/zugang.h"
#include "gui/dialog/hilfe.h"
#include "gui/frame/dreispalten.h"
#include "gui/frame/loeschfeld.h"
#include "gui/frame/rahmen_texte.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/symbole.h"
#include "gui/ui/tastenkuerzel.h"
#include "gui/windchill/form6.h"

#include <QComboBox>
#include <QLabel>

// The sheet's controls at their places, and their wiring.

using texte::q;
namespace t = windchill_texte;
namespace b = rahmen_texte;

TForm6::TForm6(Sitzung& sitzung, QWidget* parent)
    : Blattrahmen(parent), m_sitzung(sitzung), m_modell(sitzung) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(442, 431);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));
    baueFenster();
    verbinde();
    hilfe::fuerFenster(this, QStringLiteral("windchill"));
}

void TForm6::baueFenster() {
    const std::string_view listenNamenText[] = {t::ListeTemperatur, t::ListeWind, t::ListeGefuehlt};
    // Fields, labels, headings and lists come back as arrays by column, in the order of the texts
    // given here.
    const Dreispalten s = baueDreiSpalten(this, {t::FeldTemperatur, t::FeldWind, t::FeldGefuehlt},
                                          {t::KopfTemperatur, t::KopfWind, t::KopfGefuehlt}, 150,
                                          windchill::Listenbreite);
    m_edit = s.edit;
    m_feldLabel = s.feldLabel;
    m_kopf = s.kopf;
    m_liste = s.liste;
    for (std::size_t i = 0; i < 3; ++i) {
        zugang::beschrifte(m_feldLabel[i], m_edit[i]);
        zugang::nenne(m_liste[i], q(listenNamenText[i]));
    }
    // The felt temperature is computed, never typed.
    m_edit[2]->setReadOnly(true);

    m_windEinheit = bau::control<QComboBox>(this, "WindEinheit", {140, 40, 72, 22});
    // Filled in the order of Windeinheiten, because the change handler uses the item's index to
    // look up the unit there.
    for (windchill::Windeinheit e : windchill::Windeinheiten)
        m_windEinheit->addItem(q(windchill::zeichen(e)));
    zugang::nenne(m_windEinheit, q(t::WindEinheit));
    // "Wind in" stands before the unit: it names the choice, as screen readers name a
    // choice by its label; the field is named with its unit by name.
    zugang::beschrifte(m_feldLabel[1], m_windEinheit);
    // Narrowed to make room for the unit choice: the label ends at 96 + 42 = 138, and the choice
    // starts at 140.
    m_feldLabel[1]->setGeometry(96, 44, 42, 13);

    m_label4 = bau::label(this, "Label4", {256, 16, 176, 81});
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
    m_button5 =
        bau::knopf(this, "Button5", {60, 384, 194, 25}, q(t::Tabelle), q(t::TabelleHinweis));

    // Sits right below the chart button with the same left edge and width: the button ends at 384
    // + 25 = 409, the gauge starts at 412.
    m_prozent1 = bau::control<Prozentanzeige>(this, "Prozent1", {60, 412, 194, 15});
    // The range counts from 0, so the gauge is full at TabellenSaetze - 1.
    m_prozent1->setRange(0, windchill::TabellenSaetze - 1);
    m_prozent1->setVisible(false);

    m_loeschfeld =
        new Loeschfeld(this, {"GroupBox1", "RB4", "RB5", "RB6", "Button6"}, {64, 168, 185, 113});
    m_loeschfeld->setAccessibleName(m_loeschfeld->title().trimmed());
    using Wahl = Loeschfeld::Wahl;
    for (Wahl w : {Wahl::Aktueller, Wahl::Alle, Wahl::Abbrechen})
        m_loeschfeld->knopf(w)->setAccessibleName(m_loeschfeld->knopf(w)->text());

    setzeStandardKnopf(m_button2);
    setzeStandardKnopf(m_loeschfeld->ok());
    setzeAbbruchKnopf(m_button1);

    // Tab order follows the work, not the order of creation: inputs with the unit beside its wind
    // field, then buttons, lists and the deletion choice. A new control must be entered here by
    // hand.
    QWidget* reihenfolge[] = {m_edit[0],
                              m_edit[1],
                              m_windEinheit,
                              m_edit[2],
                              m_button2,
                              m_button5,
                              m_button3,
                              m_button4,
                              m_button1,
                              m_liste[0],
                              m_liste[1],
                              m_liste[2],
                              m_loeschfeld->knopf(Wahl::Aktueller),
                              m_loeschfeld->knopf(Wahl::Alle),
                              m_loeschfeld->knopf(Wahl::Abbrechen),
                              m_loeschfeld->ok()};
    // Each call puts the second widget behind the first, so the chain is built from the front.
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

void TForm6::verbinde() {
    Teile teile;
    teile.modell = &m_modell;
    teile.meldung = m_label4;
    // Given by position, not by number: calculate, delete, chart, close.
    teile.knoepfe = {m_button2, m_button4, m_button5, m_button1};
    for (std::size_t i = 0; i < 3; ++i)
        // The only norm list is the chart: no column has a button to base one on.
        teile.spalten.push_back({m_edit[i], m_liste[i], nullptr});
    teile.prozent = m_prozent1;
    teile.loeschfeld = m_loeschfeld;
    teile.weitere = {m_button3, m_windEinheit};
    // Must precede the connections below: Qt runs slots in the order they were connected, and
    // zeigeWindeinheit has to read the model after the frame has handled the click. The parts are
    // moved away here and must not be used afterwards.
    richteRahmenEin(std::move(teile));
    zugang::nenne(m_prozent1, q(t::Fortschritt));

    connect(m_windEinheit, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when nothing is selected; the model then keeps its unit.
        if (index >= 0 && index < static_cast<int>(windchill::Windeinheiten.size()))
            m_modell.setzeWindeinheit(windchill::Windeinheiten[static_cast<std::size_t>(index)]);
        zugang::nenne(m_edit[1], q(t::WindIn) + m_windEinheit->currentText());
    });
    // After the frame has run them: a computed or recalled record shows its wind in km/h.
    connect(m_button2, &QAbstractButton::clicked, this, &TForm6::zeigeWindeinheit);
    for (ListBox* liste : m_liste)
        connect(liste, &ListBox::klick, this, &TForm6::zeigeWindeinheit);
    connect(m_button3, &QAbstractButton::clicked, this, &TForm6::Drucke);
    // Ctrl+P clicks the button, so it prints by the same path and does nothing while the button is
    // hidden or disabled.
    tastenkuerzel::fuerKnopf(this, "AktionDrucken", QKeySequence(Qt::CTRL | Qt::Key_P), m_button3);
    // The first unit was selected while the box was filled, before the handler was connected, so
    // the field gets its first name here.
    zugang::nenne(m_edit[1], q(t::WindIn) + m_windEinheit->currentText());
}
