/*
 * Resets the windchill sheet on each activation, keeps its unit choice in step with the model and
 * opens the print options.
 */
#include "gui/windchill/form6.h"

#include "core/print/windchillauftrag.h"
#include "core/windchill/windchill_texte.h"
#include "gui/access/zugang.h"
#include "gui/print/form4.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/texte.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

using texte::q;

TForm6::~TForm6() = default;

void TForm6::aktivierung() {
    Init_Form6();
}

void TForm6::Init_Form6() {
    Freigabe(true);
    m_modell.oeffne();
    zeigeWindeinheit();
    m_label4->setText(texte::mitZeilenumbruechen(q(m_modell.grundtext())));
    LeereListen();
    RBG1Click();
    ZeigeWerte(true, true);
}

void TForm6::zeigeWindeinheit() {
    {
        // Blocked, so that showing the model's unit does not write it back; the handler's renaming
        // of the field is therefore done below.
        const QSignalBlocker still(m_windEinheit);
        m_windEinheit->setCurrentIndex(static_cast<int>(m_modell.windeinheit()));
    }
    zugang::nenne(m_edit[1], q(windchill_texte::WindIn) + m_windEinheit->currentText());
}

void TForm6::Drucke() {
    if (m_form4)
        m_form4->zeigeFuer(std::make_unique<Windchillauftrag>(m_sitzung));
    fokusNachModell();
}
