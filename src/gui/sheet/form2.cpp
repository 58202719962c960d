/*
 * Opens and rebuilds the two-unit conversion sheet, carrying text from the model into the window.
 * Opening clears the last contents, has the model pick its row, asks for a rate or scale where
 * that row needs one, then builds. BauBlatt empties the lists before the model rebuilds and reads
 * the captions only afterwards, so these steps keep their order.
 */
#include "gui/sheet/form2.h"

#include "core/sitzung/sitzung.h"
#include "gui/access/zugang.h"
#include "gui/frame/loeschfeld.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/texte.h"

#include <QLabel>

using texte::q;

TForm2::~TForm2() = default;

void TForm2::Init_Form2() {
    Freigabe(true);
    m_loeschfeld->hide();
    // Lists the close box left behind belong to the last opening, which kept them for undo;
    // they do not stand behind the rate dialog, nor go with its rate.
    Blattrahmen::LeereListen();
    for (QLabel* l : m_label)
        l->clear();
    m_edit1->clear();
    m_edit2->clear();
    const katalog::Zeile* zeile = m_modell.oeffne();
    if (zeile)
        setWindowTitle(q(zeile->titel));
    if (zeile && zeile->dialog != katalog::KursDialog::Keiner) {
        // False means the sheet has closed, or been closed, while the dialog was up, so nothing
        // more may be built.
        if (!AendKursClick())
            return;
        m_modell.kursErhalten(*zeile);
        setWindowTitle(q(m_modell.titel()));
    }
    beschrifteAenderung();
    m_button6->setVisible(m_modell.kursAenderbar());
    BauBlatt();
}

void TForm2::LeereListen() {
    Blattrahmen::LeereListen();
    ZeigeWerte(true, false);
}

void TForm2::BauBlatt() {
    LeereListen();
    m_modell.baue();
    beschrifte();
    ZeigeWerte(true, true);
}

void TForm2::bezugGeaendert() {
    if (m_modell.mitMassstab())
        setWindowTitle(q(m_modell.titel()));
    beschrifte();
}

void TForm2::beschrifte() {
    const Umrechenmodell::Beschriftung b = m_modell.beschriftung();
    m_label[0]->setText(q(b.kursHin));
    m_label[1]->setText(q(b.kursZurueck));
    m_label[0]->adjustSize();
    m_label[1]->adjustSize();
    m_kursStand->setText(q(b.kursStand));
    zugang::nenne(m_kursStand, q(b.kursStand));
    // Hidden again when the model gives no text, since the sheet is reused from one opening to the
    // next.
    m_kursStand->setVisible(!b.kursStand.empty());
    m_label[2]->setText(q(b.einheit1));
    m_label[3]->setText(q(b.einheit2));
    m_label[4]->setText(q(m_modell.grundtext()));
    m_label[5]->setText(q(b.art));
    m_label[6]->setText(q(b.kurz1));
    m_label[7]->setText(q(b.kurz2));
    benenneSpalten({m_modell.datenblatt().Name1.str(), m_modell.datenblatt().Name2.str()});
    RBG1Click();
}
