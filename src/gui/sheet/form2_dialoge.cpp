#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/sheet/form2.h"

// The sheet with its rate dialog and its print options.

void TForm2::setzeDialoge(TForm3* form3, TForm4* form4) {
    m_form3 = form3;
    m_form4 = form4;
}

bool TForm2::AendKursClick() {
    if (!m_form3)
        return true;
    const bool gemerkt = m_form3->Uebernahme;
    m_form3->Entwurf = m_modell.entwurf();
    m_form3->Uebernahme = m_modell.nurKurs();
    m_form3->Typ = m_modell.typ();
    m_form3->zeigeModal();
    const bool uebernommen = m_form3->Uebernahme;
    m_form3->Uebernahme = gemerkt;
    if (uebernommen)
        m_modell.uebernimmEntwurf(m_form3->Entwurf);
    // The sheet cannot work with the rate 0: left without a rate, it closes as "&Schließen"
    // does. A sheet closed meanwhile has nothing to build.
    if (m_modell.ohneKurs() || !isVisible()) {
        if (isVisible())
            Button1Click();
        return false;
    }
    if (uebernommen)
        BauBlatt();
    return true;
}

void TForm2::Drucke() {
    if (m_form4)
        m_form4->zeigeModal();
    fokusNachModell();
}
