#include "core/sheet/massstab_texte.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/sheet/form2_texte.h"
#include "gui/ui/texte.h"

// The sheet with its rate dialog and its print options.

void TForm2::setzeDialoge(TForm3* form3, TForm4* form4) {
    m_form3 = form3;
    m_form4 = form4;
}

void TForm2::beschrifteAenderung() {
    const bool massstab = m_modell.mitMassstab();
    const QString text = texte::q(massstab ? massstab_texte::Aendern : form2_texte::KursAendern);
    m_button6->setText(text);
    m_button6->setToolTip(
        texte::q(massstab ? massstab_texte::AendernHinweis : form2_texte::KursAendernHinweis));
    m_button6->setAccessibleName(texte::ohneKuerzel(text));
}

bool TForm2::AendMassstabClick(bool ausDemBlatt) {
    if (!m_massstabDialog)
        return true;
    m_massstabDialog->setzeMassstab(m_modell.massstab());
    m_massstabDialog->zeigeModal();
    const bool uebernommen = m_massstabDialog->angenommen();
    if (uebernommen) {
        // The lists go with the scale they were made with.
        if (ausDemBlatt)
            merkeListen();
        m_modell.uebernimmMassstab(m_massstabDialog->massstab());
    }
    // Without a scale the sheet has no rate: it closes as "&Schließen" does.
    if (m_modell.ohneKurs() || !isVisible()) {
        if (isVisible())
            Button1Click();
        return false;
    }
    if (uebernommen) {
        setWindowTitle(texte::q(m_modell.titel()));
        BauBlatt();
    }
    return true;
}

bool TForm2::AendKursClick(bool ausDemBlatt) {
    if (m_modell.mitMassstab())
        return AendMassstabClick(ausDemBlatt);
    if (!m_form3)
        return true;
    const bool gemerkt = m_form3->Uebernahme;
    m_form3->Entwurf = m_modell.entwurf();
    m_form3->Uebernahme = m_modell.nurKurs();
    m_form3->Typ = m_modell.typ();
    m_form3->zeigeModal();
    const bool uebernommen = m_form3->Uebernahme;
    m_form3->Uebernahme = gemerkt;
    if (uebernommen) {
        // The lists go with the rate they were made with.
        if (ausDemBlatt)
            merkeListen();
        m_modell.uebernimmEntwurf(m_form3->Entwurf);
    }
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
