#include "gui/temperature/form5.h"

#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"
#include "core/sitzung/sitzung.h"
#include "core/temperature/temperatur_texte.h"
#include "gui/access/zugang.h"
#include "gui/dialog/meldung.h"
#include "gui/frame/freigabe.h"
#include "gui/frame/loeschfeld.h"
#include "gui/frame/satzanzeige.h"
#include "gui/print/form4.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/listbox.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"

#include <QLabel>

using temperatur::Skala;
using texte::q;
namespace t = temperatur_texte;
namespace fokus = temperatur::fokus;

namespace {

std::size_t nr(Skala s) {
    return static_cast<std::size_t>(s);
}

} // namespace

TForm5::~TForm5() = default;

void TForm5::aktivierung() {
    Init_Form5();
}

void TForm5::Init_Form5() {
    Freigabe(true);
    for (std::size_t i = 0; i < 3; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(m_edit[i]), static_cast<QWidget*>(m_feldLabel[i]),
                           static_cast<QWidget*>(m_kopf[i]), static_cast<QWidget*>(m_liste[i]),
                           static_cast<QWidget*>(m_rb[i])})
            w->setVisible(true);
    }

    const temperatur::Blattlayout layout = temperatur::layoutFuer(m_sitzung.Typ);
    for (Skala s : temperatur::Skalen) {
        const temperatur::Skalenplatz& platz = layout.platz(s);
        const std::size_t i = nr(s);
        if (!platz.sichtbar) {
            for (QWidget* w :
                 {static_cast<QWidget*>(m_edit[i]), static_cast<QWidget*>(m_feldLabel[i]),
                  static_cast<QWidget*>(m_kopf[i]), static_cast<QWidget*>(m_liste[i]),
                  static_cast<QWidget*>(m_rb[i])})
                w->setVisible(false);
            continue;
        }
        m_edit[i]->move(temperatur::FeldLinks, platz.feldOben);
        m_feldLabel[i]->move(temperatur::LabelLinks, platz.feldOben + temperatur::LabelVersatz);
        m_kopf[i]->move(platz.spalteLinks, m_kopf[i]->y());
        m_liste[i]->move(platz.spalteLinks, m_liste[i]->y());
        m_rb[i]->move(platz.spalteLinks + temperatur::RadioVersatz, m_rb[i]->y());
    }
    m_fahrenheitAn = layout.fahrenheitAn;
    m_fokus5 = layout.fokus5;

    m_label4->setText(texte::mitZeilenumbruechen(q(temperatur::grundtext(m_fahrenheitAn))));
    LeereListen();
    m_werte = temperatur::Startwerte;
    RBG1Click(this);
    ZeigeWerte(true, true);
}

void TForm5::Edit_Ein(const QObject* sender) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (sender == m_edit[i] || sender == m_rb[i])
            m_fokus5 = fokus::feld(static_cast<Skala>(i));
        else if (sender == m_liste[i])
            m_fokus5 = fokus::liste(static_cast<Skala>(i));
    }
    for (const ListBox* liste : m_liste) {
        if (sender == liste) {
            RBG1Click(sender);
            break;
        }
    }
}

void TForm5::RBG1Click(const QObject* sender) {
    for (const RadioKnopf* rb : m_rb) {
        if (sender == rb) {
            Edit_Ein(sender);
            break;
        }
    }
    m_button5->setText(q(temperatur::normlistenTitel(m_fokus5)));
    m_button5->setAccessibleName(texte::ohneKuerzel(m_button5->text()));
    if (m_fokus5 <= fokus::Edit3)
        ZeigeWerte(true, false);
}

void TForm5::Berechnen() {
    m_fokus5 = fokus::alsFeld(m_fokus5);
    const Skala skala = fokus::skala(m_fokus5);
    const temperatur::Eingabe eingabe =
        temperatur::liesEingabe(skala, texte::utf8(m_edit[nr(skala)]->text()));
    switch (skala) {
    case Skala::Kelvin:
        m_werte.K = eingabe.wert;
        break;
    case Skala::Celsius:
        m_werte.C = eingabe.wert;
        break;
    case Skala::Fahrenheit:
        m_werte.F = eingabe.wert;
        break;
    }
    if (eingabe.art != temperatur::Eingabeart::Angenommen) {
        zeigeFehler(temperatur::meldung(eingabe.art));
        return;
    }
    m_werte = temperatur::umrechnen(skala, eingabe.wert);
    ZeigeWerte(true, true);
}

void TForm5::ZeigeWerte(bool Anzeigen, bool Einfuegen) {
    if (Anzeigen) {
        zugang::zeigeMeldung(
            m_label4, texte::mitZeilenumbruechen(q(temperatur::grundtext(m_fahrenheitAn))), false);
        if (m_fokus5 >= fokus::Edit1 && m_fokus5 <= fokus::Edit3)
            m_rb[nr(fokus::skala(m_fokus5))]->setzeGewaehlt();
    }
    if (Einfuegen)
        fuegeSatzEin();
    if (Anzeigen) {
        m_anzeige->waehle(satz());
        m_button4->setEnabled(!m_sitzung.Temperatursaetze.leer());
        m_edit[0]->zeigeText(q(m_zeilen.K.str()));
        m_edit[1]->zeigeText(q(m_zeilen.C.str()));
        m_edit[2]->zeigeText(q(m_zeilen.F.str()));
        // The focus moves once, straight to where it belongs (a screen reader hears one move);
        // a field that keeps it shows its text selected, as after a move.
        QWidget* vorher = focusWidget();
        setzeFokus(fokusControl());
        if (auto* feld = qobject_cast<Eingabe*>(vorher); feld && focusWidget() == feld)
            feld->selectAll();
    }
}

// Keeps the three lists paired: a record goes into all of them or into none.
void TForm5::fuegeSatzEin() {
    m_zeilen = temperatur::satzAus(m_werte);
    const temperatur::Einfuegepruefung pruefung = temperatur::pruefeSatz(m_werte, m_zeilen);
    if (pruefung.unterNullpunkt) {
        zeigeFehler(temperatur::meldung(temperatur::Einfuegepruefung{true, false}));
        Signal(ton::Frage, true);
    }
    if (pruefung.zuBreit)
        zeigeFehler(temperatur::meldung(pruefung));
    if (pruefung.abgelehnt())
        return;

    m_anzeige->einfuegen(satz());
}

Satzliste::Satz TForm5::satz() const {
    return {m_zeilen.K.str(), m_zeilen.C.str(), m_zeilen.F.str()};
}

void TForm5::zeigeFehler(const std::string& text) {
    zugang::zeigeMeldung(m_label4, texte::mitZeilenumbruechen(q(text)), true);
}

void TForm5::LeereListen() {
    m_anzeige->leeren();
    m_button4->setEnabled(false);
}

void TForm5::Freigabe(bool An) {
    freigabe::setze({m_button1, m_button2, m_button3, m_button4, m_button5, m_edit[0], m_edit[1],
                     m_edit[2], m_liste[0], m_liste[1], m_liste[2], m_rb[0], m_rb[1], m_rb[2]},
                    An);
}

QWidget* TForm5::fokusControl() const {
    if (!fokus::gueltig(m_fokus5))
        return m_button2;
    const std::size_t i = nr(fokus::skala(m_fokus5));
    if (fokus::istListe(m_fokus5))
        return m_liste[i];
    return m_edit[i];
}

void TForm5::setzeFokus(QWidget* ziel) {
    if (ziel && ziel->isVisible() && ziel->isEnabled())
        ziel->setFocus(Qt::TabFocusReason);
}

void TForm5::Drucke() {
    if (m_form4)
        m_form4->zeigeFuerTemperaturen(m_fokus5);
    setzeFokus(fokusControl());
}

void TForm5::Button1Click() {
    LeereListen();
    setzeFokus(m_button1);
    close();
}

void TForm5::ListBoxClick(const ListBox* liste) {
    Edit_Ein(liste);
    const Satzliste::Satz gewaehlt = m_sitzung.Temperatursaetze.satz(liste->auswahl());
    if (gewaehlt.empty())
        return;
    m_zeilen = temperatur::Satz{gewaehlt[0], gewaehlt[1], gewaehlt[2]};
    ZeigeWerte(true, false);
}

void TForm5::DelDaten() {
    m_loeschfeld->frage();
    Freigabe(false);
}

void TForm5::DelOk() {
    m_loeschfeld->setVisible(false);
    Freigabe(true);
    if (m_loeschfeld->wahl() == Loeschfeld::Wahl::Aktueller) {
        // The lists stand on the same line; the first one says which.
        m_anzeige->entferne(m_anzeige->auswahl());
        ZeigeWerte(true, false);
    }
    if (m_loeschfeld->wahl() == Loeschfeld::Wahl::Alle) {
        m_anzeige->leeren();
        ZeigeWerte(true, false);
    }
    setzeFokus(fokusControl());
}

void TForm5::BauNormList() {
    Freigabe(false);
    m_anzeige->leeren();
    const Skala skala = fokus::skala(m_fokus5);
    const int n = temperatur::normSchritte(skala);
    m_prozent1->setVisible(true);
    m_prozent1->setMaximum(n);
    for (int i = 0; i <= n; ++i) {
        m_prozent1->setzePosition(i);
        m_werte = temperatur::normSatz(skala, i);
        ZeigeWerte(false, true);
    }
    m_prozent1->setVisible(false);
    Freigabe(true);
    ZeigeWerte(true, false);
    m_rb[nr(skala)]->setzeGewaehlt();
}
