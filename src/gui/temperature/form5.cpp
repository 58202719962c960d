#include "gui/temperature/form5.h"

#include "core/common/signal.h"
#include "core/common/zusatz.h"
#include "core/print/temperaturdruck.h"
#include "core/sitzung/sitzung.h"
#include "core/temperature/skalen.h"
#include "core/temperature/temperatur_texte.h"
#include "gui/print/form4.h"
#include "gui/temperature/form5_namen.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/hilfe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/meldung.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/satzanzeige.h"
#include "gui/ui/tastenkuerzel.h"
#include "gui/ui/zugang.h"

#include <QApplication>
#include <QGroupBox>
#include <algorithm>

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

TForm5::TForm5(Sitzung& sitzung, QWidget* parent) : Formular(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(442, 431);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    const char* editNamen[] = {"Edit1", "Edit2", "Edit3"};
    const char* labelNamen[] = {"Label1", "Label2", "Label3"};
    const char* kopfNamen[] = {"Label5", "Label6", "Label7"};
    const char* listenNamen[] = {"ListBox1", "ListBox2", "ListBox3"};
    const char* rbNamen[] = {"RB1", "RB2", "RB3"};
    const std::string_view feldTexte[] = {t::FeldKelvin, t::FeldCelsius, t::FeldFahrenheit};
    const std::string_view kopfTexte[] = {t::KopfKelvin, t::KopfCelsius, t::KopfFahrenheit};
    const int spalte[] = {8, 112, 216};

    for (std::size_t i = 0; i < 3; ++i) {
        const int oben = 16 + 24 * static_cast<int>(i);
        m_edit[i] = bau::control<Eingabe>(this, editNamen[i], {8, oben, 81, 22});
        m_edit[i]->setFont(bau::schrift(QStringLiteral("Courier New"), 11));
        m_edit[i]->setzeTippgrenze(temperatur::Listenbreite);
        m_feldLabel[i] = bau::label(this, labelNamen[i], {96, oben + 4, 130, 13}, q(feldTexte[i]));
        m_feldLabel[i]->adjustSize();
        m_kopf[i] = bau::label(this, kopfNamen[i], {spalte[i], 101, 90, 13}, q(kopfTexte[i]));
        m_kopf[i]->setAlignment(Qt::AlignCenter);
        m_liste[i] = bau::control<ListBox>(this, listenNamen[i], {spalte[i], 120, 90, 233}, i == 0);
        m_liste[i]->setFont(bau::schrift(QStringLiteral("Terminal"), 8));
        m_rb[i] = bau::control<RadioKnopf>(this, rbNamen[i], {spalte[i] + 37, 360, 16, 17});
        m_rb[i]->setAccessibleName(q(kopfTexte[i]));
    }

    m_anzeige = std::make_unique<Satzanzeige>(
        m_sitzung.Temperatursaetze, std::vector<ListBox*>{m_liste[0], m_liste[1], m_liste[2]});

    m_label4 = bau::label(this, "Label4", {240, 16, 185, 57});
    m_label4->setAlignment(Qt::AlignCenter);
    m_label4->setWordWrap(true);

    m_button2 = bau::knopf(this, "Button2", {328, 144, 100, 25}, q(t::Berechnen),
                           q(t::BerechnenHinweis), QStyle::SP_DialogApplyButton);
    m_button3 = bau::knopf(this, "Button3", {328, 192, 100, 25}, q(t::Drucken),
                           q(t::DruckenHinweis), QStyle::SP_FileDialogDetailedView);
    m_button4 = bau::knopf(this, "Button4", {328, 240, 100, 25}, q(t::Loeschen),
                           q(t::LoeschenHinweis), QStyle::SP_TrashIcon);
    m_button1 = bau::knopf(this, "Button1", {328, 288, 100, 25}, q(t::Schliessen),
                           q(t::SchliessenHinweis), QStyle::SP_DialogCloseButton);
    m_button5 =
        bau::knopf(this, "Button5", {60, 384, 194, 25}, q(t::Normliste), q(t::NormlisteHinweis));

    m_prozent1 = bau::control<Prozentanzeige>(this, "Prozent1", {60, 412, 194, 15});
    m_prozent1->setRange(0, 500);
    m_prozent1->setVisible(false);

    m_groupBox1 = bau::control<QGroupBox>(this, "GroupBox1", {64, 168, 185, 113});
    m_groupBox1->setTitle(q(t::LoeschFrage));
    m_groupBox1->setAccessibleName(q(t::LoeschFrage).trimmed());
    m_rb4 = bau::control<RadioKnopf>(m_groupBox1, "RB4", {16, 24, 153, 17}, q(t::NurAktueller));
    m_rb5 = bau::control<RadioKnopf>(m_groupBox1, "RB5", {16, 40, 153, 17}, q(t::Alle));
    m_rb6 =
        bau::control<RadioKnopf>(m_groupBox1, "RB6", {16, 56, 153, 17}, q(t::LoeschenAbbrechen));
    for (RadioKnopf* rb : {m_rb4, m_rb5, m_rb6})
        rb->setAccessibleName(rb->text());
    m_button6 = bau::knopf(m_groupBox1, "Button6", {56, 80, 75, 25}, q(t::Ok), {},
                           QStyle::SP_DialogOkButton);
    m_groupBox1->setVisible(false);
    // The panel lies over the lists: it covers them in every style, not only in those that
    // paint a group box's background.
    m_groupBox1->setAutoFillBackground(true);

    setzeStandardKnopf(m_button2);
    setzeStandardKnopf(m_button6);
    setzeAbbruchKnopf(m_button1);

    const QWidget* reihenfolge[] = {m_button1,  m_button2,  m_button3,  m_button4, m_button5,
                                    m_liste[0], m_liste[1], m_liste[2], m_edit[0], m_edit[1],
                                    m_edit[2],  m_rb[0],    m_rb[1],    m_rb[2],   m_rb4,
                                    m_rb5,      m_rb6,      m_button6};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(const_cast<QWidget*>(reihenfolge[i - 1]), const_cast<QWidget*>(reihenfolge[i]));

    for (std::size_t i = 0; i < 3; ++i) {
        Eingabe* edit = m_edit[i];
        connect(edit, &Eingabe::betreten, this, [this, edit] { Edit_Ein(edit); });
        RadioKnopf* rb = m_rb[i];
        connect(rb, &RadioKnopf::geklickt, this, [this, rb] { RBG1Click(rb); });
        ListBox* liste = m_liste[i];
        connect(liste, &ListBox::klick, this, [this, liste] { ListBoxClick(liste); });
    }
    for (RadioKnopf* rb : {m_rb4, m_rb5, m_rb6})
        connect(rb, &RadioKnopf::geklickt, this, [this, rb] { RBG2Click(rb); });
    connect(m_button1, &QAbstractButton::clicked, this, &TForm5::Button1Click);
    connect(m_button2, &QAbstractButton::clicked, this, &TForm5::Berechnen);
    connect(m_button3, &QAbstractButton::clicked, this, &TForm5::Drucke);
    connect(m_button4, &QAbstractButton::clicked, this, &TForm5::DelDaten);
    connect(m_button5, &QAbstractButton::clicked, this, &TForm5::BauNormList);
    connect(m_button6, &QAbstractButton::clicked, this, &TForm5::DelOk);
    tastenkuerzel::fuerKnopf(this, "AktionDrucken", QKeySequence(Qt::CTRL | Qt::Key_P), m_button3);

    // Every list copies the whole record in the scales the variant shows.
    m_anzeige->kopierbar(
        [this] {
            std::vector<std::string> kopf;
            std::vector<std::size_t> spalten;
            for (Skala s : temperatur::gezeigteSkalen(m_sitzung.Typ)) {
                kopf.emplace_back(temperatur::zeichen(s));
                spalten.push_back(nr(s));
            }
            return m_sitzung.Temperatursaetze.tabelle(std::move(kopf), spalten);
        },
        [this] {
            std::string name;
            for (Skala s : temperatur::gezeigteSkalen(m_sitzung.Typ))
                name += (name.empty() ? "" : " - ") + std::string(temperatur::name(s));
            return name;
        });
    form5_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("temperaturen"));
}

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
        setzeFokus(m_button2);
    }
    if (Einfuegen)
        fuegeSatzEin();
    if (Anzeigen) {
        m_anzeige->waehle(satz());
        m_button4->setEnabled(!m_sitzung.Temperatursaetze.leer());
        m_edit[0]->zeigeText(q(m_zeilen.K.str()));
        m_edit[1]->zeigeText(q(m_zeilen.C.str()));
        m_edit[2]->zeigeText(q(m_zeilen.F.str()));
        setzeFokus(fokusControl());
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
    const std::array<QWidget*, 14> controls = {
        m_button1, m_button2,  m_button3,  m_button4,  m_button5, m_edit[0], m_edit[1],
        m_edit[2], m_liste[0], m_liste[1], m_liste[2], m_rb[0],   m_rb[1],   m_rb[2]};
    // Qt hands the focus of a control that is disabled on along the tab chain, which would
    // enter the next field and change the current input; the focus is taken away instead.
    if (!An) {
        QWidget* fokus = QApplication::focusWidget();
        if (std::find(controls.begin(), controls.end(), fokus) != controls.end())
            fokus->clearFocus();
    }
    for (QWidget* w : controls)
        w->setEnabled(An);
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
    m_groupBox1->setVisible(true);
    m_rb4->setzeGewaehlt();
    m_rb4->setFocus(Qt::TabFocusReason);
    m_button6->setToolTip(q(t::HinweisNurAktueller));
    Freigabe(false);
}

void TForm5::RBG2Click(const QObject* sender) {
    if (sender == m_rb4)
        m_button6->setToolTip(q(t::HinweisNurAktueller));
    else if (sender == m_rb5)
        m_button6->setToolTip(q(t::HinweisAlle));
    else if (sender == m_rb6)
        m_button6->setToolTip(q(t::HinweisAbbrechen));
}

void TForm5::DelOk() {
    m_groupBox1->setVisible(false);
    Freigabe(true);
    if (m_rb4->isChecked()) {
        // The lists stand on the same line; the first one says which.
        m_anzeige->entferne(m_anzeige->auswahl());
        ZeigeWerte(true, false);
    }
    if (m_rb5->isChecked()) {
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
