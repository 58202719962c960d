#include "gui/sheet/form2.h"

#include "core/common/farbe.h"
#include "core/sheet/blatt_texte.h"
#include "core/sheet/katalog.h"
#include "core/sheet/umrechnung.h"
#include "core/sitzung/sitzung.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/sheet/form2_namen.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/hilfe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/satzanzeige.h"
#include "gui/ui/tastenkuerzel.h"
#include "gui/ui/zugang.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <vector>

namespace {
namespace t = blatt_texte;
using texte::q;

void setzeSchrift(QWidget* w, const char* familie, int pixel) {
    w->setFont(bau::schrift(QString::fromLatin1(familie), pixel));
}
} // namespace

TForm2::TForm2(Sitzung& sitzung, QWidget* parent) : Formular(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setzeClientGroesse(399, 481);
    setzeSchrift(this, "MS Sans Serif", 11);
    baueFenster();
    verbinde();
    form2_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("umrechenblatt"));
}

TForm2::~TForm2() = default;

void TForm2::baueFenster() {
    m_label[0] = bau::label(this, "Label1", {8, 8, 0, 0});
    m_label[1] = bau::label(this, "Label2", {8, 24, 0, 0});
    m_edit1 = bau::control<Eingabe>(this, "Edit1", {8, 56, 129, 22});
    m_label[2] = bau::label(this, "Label3", {144, 56, 249, 25});
    m_edit2 = bau::control<Eingabe>(this, "Edit2", {8, 80, 129, 22});
    m_label[3] = bau::label(this, "Label4", {144, 80, 249, 25});
    for (Eingabe* e : {m_edit1, m_edit2}) {
        setzeSchrift(e, "Courier New", 11);
        e->setzeTippgrenze(umrechnung::MaxStellen);
    }
    for (QLabel* l : {m_label[2], m_label[3]}) {
        setzeSchrift(l, "Arial", 11);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setWordWrap(true);
    }
    m_label[4] = bau::label(this, "Label5", {8, 104, 265, 41});
    m_label[4]->setAlignment(Qt::AlignCenter);
    m_label[4]->setWordWrap(true);
    farben::setzeHintergrund(m_label[4], Farbe(farbcode::Schaltflaeche));
    m_label[5] = bau::label(this, "Label6", {8, 152, 265, 13});
    m_label[6] = bau::label(this, "Label7", {8, 168, 129, 13});
    m_label[7] = bau::label(this, "Label8", {144, 168, 129, 13});
    for (int i = 5; i < 8; ++i)
        m_label[i]->setAlignment(Qt::AlignCenter);

    m_listBox1 = bau::control<ListBox>(this, "ListBox1", {8, 184, 129, 233}, true);
    m_listBox2 = bau::control<ListBox>(this, "ListBox2", {144, 184, 129, 233}, true);
    for (ListBox* l : {m_listBox1, m_listBox2})
        setzeSchrift(l, "Terminal", 8);
    m_anzeige = std::make_unique<Satzanzeige>(m_sitzung.Blattsaetze,
                                              std::vector<ListBox*>{m_listBox1, m_listBox2});

    m_button2 = bau::knopf(this, "Button2", {288, 112, 100, 25}, q(t::Berechnen),
                           q(t::BerechnenHinweis), QStyle::SP_BrowserReload);
    m_button6 = bau::knopf(this, "Button6", {288, 184, 100, 25}, q(t::KursAendern),
                           q(t::KursAendernHinweis));
    m_button3 = bau::knopf(this, "Button3", {288, 264, 100, 25}, q(t::Drucken),
                           q(t::DruckenHinweis), QStyle::SP_DialogSaveButton);
    m_button5 = bau::knopf(this, "Button5", {288, 368, 100, 25}, q(t::Loeschen),
                           q(t::LoeschenHinweis), QStyle::SP_TrashIcon);
    m_radioButton1 = bau::control<RadioKnopf>(this, "RadioButton1", {16, 424, 113, 25});
    m_radioButton2 = bau::control<RadioKnopf>(this, "RadioButton2", {152, 424, 113, 25});
    m_radioButton2->setLayoutDirection(Qt::RightToLeft);
    // Over the middle of the radio buttons, so that only their circles show.
    m_button4 =
        bau::knopf(this, "Button4", {32, 424, 217, 25}, q(t::Normliste), q(t::NormlisteHinweis));
    m_button1 = bau::knopf(this, "Button1", {288, 424, 100, 25}, q(t::Schliessen),
                           q(t::SchliessenHinweis), QStyle::SP_DialogCloseButton);
    m_prozent1 = bau::control<Prozentanzeige>(this, "Prozent1", {32, 456, 217, 17});
    m_prozent1->setRange(0, umrechnung::NormlisteGroesse);
    m_prozent1->hide();

    m_groupBox1 = bau::control<QGroupBox>(this, "GroupBox1", {56, 240, 185, 113});
    m_groupBox1->setTitle(q(t::LoeschGruppe));
    m_radioButton3 = bau::control<RadioKnopf>(m_groupBox1, "RadioButton3", {16, 24, 153, 17});
    m_radioButton4 = bau::control<RadioKnopf>(m_groupBox1, "RadioButton4", {16, 40, 153, 17});
    m_radioButton5 = bau::control<RadioKnopf>(m_groupBox1, "RadioButton5", {16, 56, 153, 17});
    m_radioButton3->setText(q(t::NurAktueller));
    m_radioButton4->setText(q(t::Alle));
    m_radioButton5->setText(q(t::Abbrechen));
    m_button7 = bau::knopf(m_groupBox1, "Button7", {56, 80, 75, 25}, q(t::Ok), {},
                           QStyle::SP_DialogOkButton);
    m_groupBox1->hide();
    // The panel lies over the lists: it covers them in every style, not only in those that
    // paint a group box's background.
    m_groupBox1->setAutoFillBackground(true);

    setzeStandardKnopf(m_button2);
    setzeStandardKnopf(m_button7);
    setzeAbbruchKnopf(m_button1);

    QWidget* reihenfolge[] = {m_edit1,   m_edit2,        m_listBox1,     m_listBox2,
                              m_button6, m_button4,      m_radioButton1, m_radioButton2,
                              m_button1, m_radioButton3, m_radioButton4, m_radioButton5,
                              m_button7, m_button3,      m_button2,      m_button5};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        QWidget::setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

void TForm2::verbinde() {
    connect(m_button2, &QAbstractButton::clicked, this, [this] { Berechnen(); });
    for (Eingabe* e : {m_edit1, m_edit2}) {
        connect(e, &Eingabe::betreten, this, [this, e] { EditEin(e); });
    }
    for (RadioKnopf* r : {m_radioButton1, m_radioButton2})
        connect(r, &RadioKnopf::geklickt, this, [this, r] { RBG1Click(r); });
    for (ListBox* l : {m_listBox1, m_listBox2})
        connect(l, &ListBox::klick, this, [this, l] { ListBoxClick(l); });
    connect(m_button6, &QAbstractButton::clicked, this, [this] { AendKursClick(m_button6); });
    connect(m_button3, &QAbstractButton::clicked, this, [this] { Drucke(); });
    connect(m_button1, &QAbstractButton::clicked, this, [this] { Button1Click(); });
    connect(m_button4, &QAbstractButton::clicked, this, [this] { BauNormList(); });
    connect(m_button5, &QAbstractButton::clicked, this, [this] { DelDaten(); });
    for (RadioKnopf* r : {m_radioButton3, m_radioButton4, m_radioButton5})
        connect(r, &RadioKnopf::geklickt, this, [this, r] { RBG2Click(r); });
    connect(m_button7, &QAbstractButton::clicked, this, [this] { DelOk(); });
    tastenkuerzel::fuerKnopf(this, "AktionDrucken", QKeySequence(Qt::CTRL | Qt::Key_P), m_button3);

    // Both lists copy the whole record: the values of unit 1 and unit 2 side by side.
    m_anzeige->kopierbar(
        [this] {
            const TDatenblatt& blatt = m_sitzung.Datenblatt;
            return m_sitzung.Blattsaetze.tabelle({blatt.Kurz1.str(), blatt.Kurz2.str()}, {0, 1});
        },
        [this] {
            const TDatenblatt& blatt = m_sitzung.Datenblatt;
            return blatt.Name1.str() + " - " + blatt.Name2.str();
        });
}

void TForm2::setzeDialoge(TForm3* form3, TForm4* form4) {
    m_form3 = form3;
    m_form4 = form4;
}

void TForm2::Init_Form2() {
    Freigabe(true);
    m_groupBox1->hide();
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
    QWidget* steuer[] = {m_button1,  m_button2,  m_button3,      m_button4,
                         m_button5,  m_button6,  m_edit1,        m_edit2,
                         m_listBox1, m_listBox2, m_radioButton1, m_radioButton2};
    // A disabled control would hand its focus on to the next one, which may be an edit
    // whose entry changes Fokus2; the focus comes back by Fokus2 when work resumes.
    if (!An)
        for (QWidget* w : steuer)
            if (w->hasFocus())
                w->clearFocus();
    for (QWidget* w : steuer)
        w->setEnabled(An);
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

bool TForm2::AendKursClick(QObject* sender) {
    if (!m_form3)
        return true;
    TDatenblatt& blatt = m_sitzung.Datenblatt;
    const bool gemerkt = m_form3->Uebernahme;
    m_form3->Entwurf = TEntwurf{blatt.Kurs,  m_sitzung.Nachkomma, blatt.Name1,
                                blatt.Kurz1, blatt.Name2,         blatt.Kurz2};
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
    m_groupBox1->show();
    m_radioButton3->setzeGewaehlt();
    m_radioButton3->setFocus(Qt::TabFocusReason);
    m_button7->setToolTip(q(t::NurAktuellerHinweis));
    Freigabe(false);
}

void TForm2::RBG2Click(RadioKnopf* sender) {
    if (sender == m_radioButton3)
        m_button7->setToolTip(q(t::NurAktuellerHinweis));
    else if (sender == m_radioButton4)
        m_button7->setToolTip(q(t::AlleHinweis));
    else if (sender == m_radioButton5)
        m_button7->setToolTip(q(t::AbbrechenHinweis));
}

void TForm2::DelOk() {
    m_groupBox1->hide();
    Freigabe(true);
    if (m_radioButton3->isChecked()) {
        // The two selections mark the same record.
        m_anzeige->entferne(m_anzeige->auswahl());
        ZeigeWerte(true, false);
    } else if (m_radioButton4->isChecked()) {
        m_anzeige->leeren();
        ZeigeWerte(true, false);
    }
    fokusNachFokus2();
}
