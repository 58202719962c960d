#include "gui/sheet/form2.h"

#include "core/common/farbe.h"
#include "core/sheet/blatt_texte.h"
#include "core/sheet/katalog.h"
#include "core/sheet/umrechnung.h"
#include "core/sitzung/sitzung.h"
#include "gui/sheet/form2_namen.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/frame/freigabe.h"
#include "gui/ui/listbox.h"
#include "gui/frame/loeschfeld.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/frame/satzanzeige.h"
#include "gui/ui/texte.h"
#include "gui/access/zugang.h"

#include <QLabel>
#include <vector>

namespace {
namespace t = blatt_texte;
using texte::q;
} // namespace

TForm2::~TForm2() = default;

void TForm2::Init_Form2() {
    Freigabe(true);
    m_loeschfeld->hide();
    m_sitzung.KursAenderbar = false;
    for (QLabel* l : m_label)
        l->clear();
    m_edit1->clear();
    m_edit2->clear();
    const katalog::Zeile* zeile = katalog::lade(m_sitzung);
    if (zeile)
        setWindowTitle(q(zeile->titel));
    if (zeile && zeile->dialog != katalog::KursDialog::Keiner) {
        if (!AendKursClick(this))
            return;
        m_sitzung.Fokus2 = zeile->fokus2;
        m_sitzung.KursAenderbar = true;
    }
    m_button6->setVisible(m_sitzung.KursAenderbar);
    BauBlatt(this);
}

void TForm2::zeigeRundungshinweis() {
    zugang::zeigeMeldung(m_label[4], q(RundungsHinweis), false);
}

void TForm2::zeigeFehler(const std::string& text) {
    zugang::zeigeMeldung(m_label[4], q(text), true);
}

void TForm2::fokusNachFokus2() {
    switch (m_sitzung.Fokus2) {
    case fokus2::Edit1:
        m_edit1->setFocus(Qt::TabFocusReason);
        break;
    case fokus2::Edit2:
        m_edit2->setFocus(Qt::TabFocusReason);
        break;
    case fokus2::ListBox1:
        m_listBox1->setFocus(Qt::TabFocusReason);
        break;
    case fokus2::ListBox2:
        m_listBox2->setFocus(Qt::TabFocusReason);
        break;
    default:
        break;
    }
}

Satzliste::Satz TForm2::satz() const {
    return {texte::utf8(Zeile1), texte::utf8(Zeile2)};
}

void TForm2::ZeigeWerte(bool Anzeigen, bool Einfuegen) {
    if (Anzeigen) {
        zeigeRundungshinweis();
        if (m_sitzung.Fokus2 == fokus2::Edit1)
            m_radioButton1->setzeGewaehlt();
        else if (m_sitzung.Fokus2 == fokus2::Edit2)
            m_radioButton2->setzeGewaehlt();
        m_button2->setFocus(Qt::OtherFocusReason);
    }
    if (Einfuegen) {
        Zeile1 = q(umrechnung::zeile(Wert1, m_sitzung.Nachkomma));
        Zeile2 = q(umrechnung::zeile(Wert2, m_sitzung.Nachkomma));
        if (!umrechnung::passtInListe(texte::utf8(Zeile1)) ||
            !umrechnung::passtInListe(texte::utf8(Zeile2)))
            zeigeFehler(umrechnung::zuLangText());
        else
            m_anzeige->einfuegen(satz());
    }
    if (Anzeigen) {
        m_anzeige->waehle(satz());
        m_button5->setEnabled(!m_sitzung.Blattsaetze.leer());
        m_edit1->zeigeText(Zeile1);
        m_edit2->zeigeText(Zeile2);
        fokusNachFokus2();
    }
}

void TForm2::LeereListen() {
    m_anzeige->leeren();
    m_button5->setEnabled(false);
    ZeigeWerte(true, false);
}

void TForm2::BauBlatt(QObject* sender) {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    LeereListen();
    RundungsHinweis = umrechnung::rundungsHinweis(m_sitzung.Nachkomma);
    const umrechnung::Kurszeilen kurs = umrechnung::kurszeilen(m_sitzung.Typ, blatt);
    m_label[0]->setText(q(kurs.hin));
    m_label[1]->setText(q(kurs.zurueck));
    m_label[0]->adjustSize();
    m_label[1]->adjustSize();
    m_kursStand->setText(q(blatt.KursStand));
    zugang::nenne(m_kursStand, q(blatt.KursStand));
    m_kursStand->setVisible(!blatt.KursStand.empty());
    m_label[2]->setText(q(umrechnung::einheitText(blatt.Art, blatt.Name1.str())));
    m_label[3]->setText(q(umrechnung::einheitText(blatt.Art, blatt.Name2.str())));
    m_label[4]->setText(q(RundungsHinweis));
    m_label[5]->setText(q(blatt.Art));
    m_label[6]->setText(q(blatt.Kurz1.str()));
    m_label[7]->setText(q(blatt.Kurz2.str()));
    Wert1 = 1.0L;
    Wert2 = umrechnung::nachEinheit2(Wert1, blatt.Kurs);
    form2_namen::folge(this, blatt);
    RBG1Click(sender);
    ZeigeWerte(true, true);
}

void TForm2::Freigabe(bool An) {
    // The focus comes back by Fokus2 when work resumes.
    freigabe::setze({m_button1, m_button2, m_button3, m_button4, m_button5, m_button6, m_edit1,
                     m_edit2, m_listBox1, m_listBox2, m_radioButton1, m_radioButton2},
                    An);
}

void TForm2::Berechnen() {
    std::int32_t& fokus = m_sitzung.Fokus2;
    if (fokus == fokus2::ListBox1)
        fokus = fokus2::Edit1;
    else if (fokus == fokus2::ListBox2)
        fokus = fokus2::Edit2;
    if (fokus != fokus2::Edit1 && fokus != fokus2::Edit2)
        return;
    const Eingabe* feld = fokus == fokus2::Edit1 ? m_edit1 : m_edit2;
    const umrechnung::Eingabe e =
        umrechnung::liesEingabe(texte::utf8(feld->text()), m_sitzung.Nachkomma);
    if (e.fehler != umrechnung::KeinFehler) {
        zeigeFehler(umrechnung::fehlertext(e.fehler, m_sitzung.Nachkomma));
        return;
    }
    const long double kurs = m_sitzung.Datenblatt.Kurs;
    if (fokus == fokus2::Edit1) {
        Wert1 = e.wert;
        Wert2 = umrechnung::nachEinheit2(Wert1, kurs);
    } else {
        Wert2 = e.wert;
        Wert1 = umrechnung::nachEinheit1(Wert2, kurs);
    }
    ZeigeWerte(true, true);
}

void TForm2::EditEin(QObject* sender) {
    std::int32_t& fokus = m_sitzung.Fokus2;
    if (sender == m_edit1 || sender == m_radioButton1)
        fokus = fokus2::Edit1;
    else if (sender == m_edit2 || sender == m_radioButton2)
        fokus = fokus2::Edit2;
    else if (sender == m_listBox1)
        fokus = fokus2::ListBox1;
    else if (sender == m_listBox2)
        fokus = fokus2::ListBox2;
    if (sender == m_listBox1 || sender == m_listBox2)
        RBG1Click(sender);
}

void TForm2::RBG1Click(QObject* sender) {
    if (sender == m_radioButton1 || sender == m_radioButton2)
        EditEin(sender);
    const std::int32_t fokus = m_sitzung.Fokus2;
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    if (fokus == fokus2::Edit1 || fokus == fokus2::ListBox1)
        m_button4->setText(q(umrechnung::normlistenTitel(blatt.Kurz1.str())));
    else if (fokus == fokus2::Edit2 || fokus == fokus2::ListBox2)
        m_button4->setText(q(umrechnung::normlistenTitel(blatt.Kurz2.str())));
    if (fokus == fokus2::Edit1 || fokus == fokus2::Edit2)
        ZeigeWerte(true, false);
}

void TForm2::ListBoxClick(ListBox* sender) {
    EditEin(sender);
    const Satzliste::Satz gewaehlt = m_sitzung.Blattsaetze.satz(sender->auswahl());
    if (gewaehlt.empty())
        return;
    Zeile1 = q(gewaehlt[0]);
    Zeile2 = q(gewaehlt[1]);
    ZeigeWerte(true, false);
}

void TForm2::Button1Click() {
    LeereListen();
    m_button1->setFocus(Qt::OtherFocusReason);
    close();
}

void TForm2::BauNormList() {
    // The list is built in one go; while it fills, only the gauge repaints.
    std::vector<QWidget*> angehalten;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != m_prozent1 && w->updatesEnabled()) {
            w->setUpdatesEnabled(false);
            angehalten.push_back(w);
        }
    }
    Freigabe(false);
    m_anzeige->leeren();
    m_prozent1->setMaximum(umrechnung::NormlisteGroesse);
    m_prozent1->setValue(0);
    m_prozent1->show();
    m_prozent1->repaint();
    const bool basisEinheit1 = fokus2::istEinheit1(m_sitzung.Fokus2);
    const long double kurs = m_sitzung.Datenblatt.Kurs;
    for (int n = umrechnung::NormlisteGroesse; n >= 1; --n) {
        m_prozent1->setzePosition(umrechnung::NormlisteGroesse - n);
        const umrechnung::Satz satz = umrechnung::normsatz(n, basisEinheit1, kurs);
        Wert1 = satz.wert1;
        Wert2 = satz.wert2;
        ZeigeWerte(false, true);
    }
    m_prozent1->hide();
    for (QWidget* w : angehalten)
        w->setUpdatesEnabled(true);
    Freigabe(true);
    ZeigeWerte(true, false);
    (basisEinheit1 ? m_radioButton1 : m_radioButton2)->setzeGewaehlt();
}

void TForm2::DelDaten() {
    m_loeschfeld->frage();
    Freigabe(false);
}

void TForm2::DelOk() {
    m_loeschfeld->hide();
    Freigabe(true);
    if (m_loeschfeld->wahl() == Loeschfeld::Wahl::Aktueller) {
        // The two selections mark the same record.
        m_anzeige->entferne(m_anzeige->auswahl());
        ZeigeWerte(true, false);
    } else if (m_loeschfeld->wahl() == Loeschfeld::Wahl::Alle) {
        m_anzeige->leeren();
        ZeigeWerte(true, false);
    }
    fokusNachFokus2();
}
