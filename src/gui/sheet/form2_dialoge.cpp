#include "core/sheet/katalog.h"
#include "core/sitzung/sitzung.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/sheet/form2.h"

// The sheet with its rate dialog and its print options.

void TForm2::setzeDialoge(TForm3* form3, TForm4* form4) {
    m_form3 = form3;
    m_form4 = form4;
}

bool TForm2::AendKursClick(QObject* sender) {
    if (!m_form3)
        return true;
    TDatenblatt& blatt = m_sitzung.Datenblatt;
    const bool gemerkt = m_form3->Uebernahme;
    m_form3->Entwurf = TEntwurf{blatt.Kurs,  m_sitzung.Nachkomma, blatt.Name1,     blatt.Kurz1,
                                blatt.Name2, blatt.Kurz2,         blatt.KursStand, blatt.Kurs};
    m_form3->Typ = m_sitzung.Typ;
    const katalog::Zeile* zeile = katalog::zeile(m_sitzung.Typ);
    m_form3->Uebernahme = zeile && zeile->dialog == katalog::KursDialog::NurKurs;
    m_form3->zeigeModal();
    const bool uebernommen = m_form3->Uebernahme;
    m_form3->Uebernahme = gemerkt;
    if (uebernommen) {
        const TEntwurf& e = m_form3->Entwurf;
        blatt.Kurs = e.Kurs;
        m_sitzung.Nachkomma = e.Nachkomma;
        blatt.Name1 = e.Name1.str();
        blatt.Kurz1 = e.Kurz1.str();
        blatt.Name2 = e.Name2.str();
        blatt.Kurz2 = e.Kurz2.str();
        blatt.KursStand = e.Herkunft;
    }
    // The sheet cannot work with the rate 0: left without a rate, it closes as "&Schließen"
    // does. A sheet closed meanwhile has nothing to build.
    if (blatt.Kurs == 0.0L || !isVisible()) {
        if (isVisible())
            Button1Click();
        return false;
    }
    if (uebernommen)
        BauBlatt(sender);
    return true;
}

void TForm2::Drucke() {
    if (m_form4)
        m_form4->zeigeModal();
    fokusNachFokus2();
}
