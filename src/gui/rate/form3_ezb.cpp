#include "gui/rate/ezbkurse.h"
#include "gui/rate/form3.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/texte.h"

// The bank's rates in the rate dialog: what the user takes goes into the fields as if
// typed, and the dialog's own check runs.

void TForm3::KursLadenClick() {
    EzbKurse kurse(Typ, this);
    kurse.zeigeModal();
    activateWindow();
    if (kurse.wahl())
        uebernimmEzb(*kurse.wahl(), kurse.herkunft());
}

void TForm3::uebernimmEzb(const ezbwahl::Wahl& wahl, const std::string& herkunft) {
    using texte::q;
    m_richtetEin = true;
    m_edit[0]->zeigeText(q(wahl.kurs));
    if (wahl.mitNamen && !Uebernahme) {
        m_edit[2]->zeigeText(q(wahl.name1));
        m_edit[3]->zeigeText(q(wahl.kurz1));
        m_edit[4]->zeigeText(q(wahl.name2));
        m_edit[5]->zeigeText(q(wahl.kurz2));
    }
    const entwurf::Pruefung pruefung = PruefeEntwurf();
    m_fehlerGezeigt = pruefung.Fehlercode != 0;
    if (m_fehlerGezeigt) {
        zeigeFehler(pruefung);
    } else {
        Entwurf.Herkunft = herkunft;
        Entwurf.HerkunftKurs = Entwurf.Kurs;
        zeigeInfo();
    }
    ZeigeEntwurf();
    QWidget* ziel = m_fehlerGezeigt ? static_cast<QWidget*>(m_edit[pruefung.Fehlerfeld - 1])
                                    : static_cast<QWidget*>(m_bitBtn1);
    ziel->setFocus(Qt::TabFocusReason);
    m_richtetEin = false;
}
