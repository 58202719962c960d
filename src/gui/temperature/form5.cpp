/*
 * Refills the temperature sheet whenever it is activated: the model opens a variant, stelleAuf()
 * arranges the controls for it, and the lists are emptied before the values are shown.
 */
#include "gui/temperature/form5.h"

#include "gui/print/form4.h"
#include "gui/temperature/form5_platz.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"

#include <QLabel>

using texte::q;

TForm5::~TForm5() = default;

void TForm5::aktivierung() {
    Init_Form5();
}

void TForm5::stelleAuf(const temperatur::Variante& variante) {
    const std::array<form5_platz::Platz, 3> plaetze = form5_platz::plaetze(variante);
    for (std::size_t i = 0; i < 3; ++i) {
        const form5_platz::Platz& platz = plaetze[i];
        for (QWidget* w : {static_cast<QWidget*>(m_edit[i]), static_cast<QWidget*>(m_feldLabel[i]),
                           static_cast<QWidget*>(m_kopf[i]), static_cast<QWidget*>(m_liste[i]),
                           static_cast<QWidget*>(m_rb[i])})
            w->setVisible(platz.sichtbar);
        // A hidden scale's Platz holds zeros for its position, so its controls are not moved and
        // keep their last place.
        if (!platz.sichtbar)
            continue;
        m_edit[i]->move(form5_platz::FeldLinks, platz.feldOben);
        m_feldLabel[i]->move(form5_platz::LabelLinks, platz.feldOben + form5_platz::LabelVersatz);
        // Only x changes here; y stays as it was built. With two scales shown, the second column
        // lands at 164 and its radio button at 201.
        m_kopf[i]->move(platz.spalteLinks, m_kopf[i]->y());
        m_liste[i]->move(platz.spalteLinks, m_liste[i]->y());
        m_rb[i]->move(platz.spalteLinks + form5_platz::RadioVersatz, m_rb[i]->y());
    }
}

void TForm5::Init_Form5() {
    Freigabe(true);
    stelleAuf(m_modell.oeffne());
    m_label4->setText(texte::mitZeilenumbruechen(q(m_modell.grundtext())));
    LeereListen();
    RBG1Click();
    ZeigeWerte(true, true);
}

void TForm5::Drucke() {
    // m_form4 stays null until setzeDruckdialog() is called; until then only the focus step runs.
    if (m_form4)
        m_form4->zeigeFuerTemperaturen(m_modell.fokus5());
    fokusNachModell();
}
