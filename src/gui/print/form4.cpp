/*
 * Builds the window of print options and keeps its page information in step with the controls.
 * Opening it takes over a waiting job, or makes one for the session's sheet, then resets the
 * controls and measures the page. After that, nearly every change ends in the same recalculation,
 * which reads the controls into one value, lets the job measure the printer's page into the shared
 * layout, and shows the result. The layout left by the last measuring is what the print buttons
 * start from, so a change that affects it has to pass through that recalculation.
 */
#include "gui/print/form4.h"

#include "core/common/farbe.h"
#include "core/common/zusatz.h"
#include "core/print/blattauftrag.h"
#include "core/print/temperaturauftrag.h"
#include "gui/dialog/hilfe.h"
#include "gui/print/form4_namen.h"
#include "gui/print/form4_texte.h"
#include "gui/print/papierbild.h"
#include "gui/ui/bau.h"
#include "gui/ui/farben.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/updown.h"

#include <QComboBox>
#include <QGroupBox>

using texte::q;
namespace t = form4_texte;

TForm4::TForm4(Sitzung& sitzung, QWidget* parent) : Formular(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(524, 385);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    m_rg1 = bau::control<RadioGruppe>(this, "RG1", {16, 16, 169, 65}, q(t::Datenstamm));
    m_rg1->setzeEintraege({q(t::AktuelleDaten), q(t::Normliste)});
    m_rg2 = bau::control<RadioGruppe>(this, "RG2", {200, 16, 305, 65}, q(t::Sortierung));
    m_rg2->setzeEintraege({q(t::NachEinheit1), q(t::NachEinheit2)});
    // The sorting gets its default here and not at each opening: a job that names no starting
    // order finds the one chosen last.
    m_rg2->setzeIndex(0);

    auto* gb1 = bau::control<QGroupBox>(this, "GB1", {16, 96, 105, 89});
    gb1->setTitle(q(t::Schrifthoehe));
    m_cb1 = bau::control<QComboBox>(gb1, "CB1", {16, 24, 65, 22});
    // The position in this list is what wahl() passes on as schriftIndex, so the entries have to
    // stay in the order of schriftgroessen().
    for (int punkte : drucklayout::schriftgroessen())
        m_cb1->addItem(QString::number(punkte));

    auto* gb4 = bau::control<QGroupBox>(this, "GB4", {136, 96, 145, 89});
    gb4->setTitle(q(t::PapierFormat));
    m_image1 = bau::label(gb4, "Image1", {8, 23, 46, 46});
    m_rb1 = bau::control<RadioKnopf>(gb4, "RB1", {56, 24, 81, 17}, q(t::Hochformat));
    m_rb2 = bau::control<RadioKnopf>(gb4, "RB2", {56, 48, 81, 17}, q(t::Querformat));
    m_rb1->setAccessibleName(q(t::Hochformat));
    m_rb2->setAccessibleName(q(t::Querformat));

    m_gb3 = bau::control<QGroupBox>(this, "GB3", {296, 96, 209, 89});
    m_gb3->setTitle(q(t::Normlistenausdruck));
    m_label1 = bau::label(m_gb3, "Label1", {8, 24, 150, 13}, q(t::WievieleSeiten));
    m_upDown1 = bau::control<UpDown>(m_gb3, "UpDown1", {8, 48, 25, 25}, 1, 10);
    m_label2 = bau::label(m_gb3, "Label2", {40, 52, 161, 17}, q(t::Label2Entwurf));
    m_label2->setAlignment(Qt::AlignCenter);
    m_label2->setFont(bau::schrift(QStringLiteral("Arial"), 13, true));

    auto* gb2 = bau::control<QGroupBox>(this, "GB2", {16, 200, 489, 89});
    gb2->setTitle(q(t::SeitenInfo));
    m_label3 = bau::label(gb2, "Label3", {8, 20, 473, 61});
    m_label3->setWordWrap(true);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_button1 = bau::knopf(this, "Button1", {16, 312, 89, 25}, q(t::Drucken), {},
                           QStyle::SP_DialogOkButton);
    QAbstractButton* button2 = bau::knopf(this, "Button2", {128, 312, 89, 25}, q(t::Abbruch), {},
                                          QStyle::SP_DialogCancelButton);
    m_buttonDrucker = bau::knopf(this, "ButtonDrucker", {16, 348, 89, 25}, q(t::Drucker));
    m_buttonVorschau = bau::knopf(this, "ButtonVorschau", {128, 348, 89, 25}, q(t::Vorschau));
    m_buttonPdf = bau::knopf(this, "ButtonPdf", {240, 348, 89, 25}, q(t::Pdf));
    setzeStandardKnopf(m_button1);
    setzeAbbruchKnopf(button2);

    m_prozent1 = bau::control<Prozentanzeige>(this, "Prozent1", {240, 312, 265, 25});
    m_prozent1->setzeBalkenfarbe(QColor(0, 0, 128)); // navy
    // Shown by fuehreAus() for the length of a run only.
    m_prozent1->hide();

    RadioGruppe::tabfolge({button2, m_rg1, m_rg2, m_cb1, m_upDown1, m_rb1, m_rb2, m_button1,
                           m_buttonDrucker, m_buttonVorschau, m_buttonPdf});

    // The handlers are connected after the controls are filled, so building the window triggers no
    // measuring while there is no job yet. The sorting group has no handler here; wahl() reads it
    // whenever the choices are needed.
    connect(m_rg1, &RadioGruppe::geklickt, this, &TForm4::Akt_DrAnz);
    // activated comes from the user's choice only, not from setCurrentIndex(), so resetting the
    // font size in aktivierung() does not start a recalculation.
    connect(m_cb1, &QComboBox::activated, this, [this](int) { Akt_DrAnz(); });
    connect(m_upDown1, &UpDown::klick, this, &TForm4::UpDown1Click);
    connect(m_rb1, &RadioKnopf::geklickt, this, &TForm4::RB_Click);
    connect(m_rb2, &RadioKnopf::geklickt, this, &TForm4::RB_Click);
    connect(m_button1, &QAbstractButton::clicked, this, &TForm4::DatenCheck);
    connect(button2, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_buttonDrucker, &QAbstractButton::clicked, this, &TForm4::DruckerClick);
    connect(m_buttonVorschau, &QAbstractButton::clicked, this, &TForm4::VorschauClick);
    connect(m_buttonPdf, &QAbstractButton::clicked, this, &TForm4::PdfClick);
    // Has to follow the building of the controls, since it finds them by name and reads the group
    // titles.
    form4_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("drucken"));
}

void TForm4::setzeDruckerquelle(Druckerquelle quelle) {
    m_drucker.setzeQuelle(std::move(quelle));
}

void TForm4::setzeMitschrift(Mitschrift mitschrift) {
    m_mitschrift = std::move(mitschrift);
}

// The job waits in m_naechster until aktivierung() moves it to m_auftrag. Both are cleared after
// closing, so a job that was never taken over cannot turn up in a later opening. Blocks until the
// window closes and returns its result.
int TForm4::zeigeFuer(std::unique_ptr<Druckauftrag> auftrag) {
    m_naechster = std::move(auftrag);
    const int ergebnis = zeigeModal();
    m_naechster.reset();
    m_auftrag.reset();
    return ergebnis;
}

int TForm4::zeigeFuerTemperaturen(std::int32_t fokus5) {
    return zeigeFuer(std::make_unique<Temperaturauftrag>(m_sitzung, fokus5));
}

// Prepares each opening. The job has to be in place first, since everything after it asks the job;
// the server check comes before the first use of m_drucker, because making a printer could block.
// When the server is silent, the window is rejected with the controls untouched.
void TForm4::aktivierung() {
    if (m_naechster)
        m_auftrag = std::move(m_naechster);
    else
        m_auftrag = std::make_unique<Blattauftrag>(m_sitzung);
    // Every printer of Qt, even a PDF one, begins by asking the print server for its
    // printers: a silent server would hold the window for good.
    if (!pruefeDruckserver()) {
        reject();
        return;
    }
    m_drucker.neueOeffnung();
    m_button1->setFocus(Qt::OtherFocusReason);
    farben::setzeHintergrund(m_label2, Farbe(farbcode::Fensterhintergrund));
    m_upDown1->setzePosition(1);
    m_cb1->setCurrentIndex(drucklayout::StandardSchrift);
    m_rb1->setzeGewaehlt();
    // The job's list decides which source is preselected and whether the user may change it. Index
    // 1 is the norm list, as wahl() reads it.
    const druckauftrag::Startquelle start =
        druckauftrag::startquelle(m_auftrag->listenZeilen(), m_auftrag->listenSindTabelle());
    m_rg1->setEnabled(start.waehlbar);
    m_rg1->setzeIndex(start.normliste ? 1 : 0);
    zeigeAngebot();
    // Comes after all the resets, since it reads every control through wahl().
    Akt_DrAnz();
    zeigeZiel();
}

void TForm4::zeigeAngebot() {
    const Druckangebot a = m_auftrag->angebot();
    m_rg1->eintrag(1)->setText(q(a.normliste));
    // The group has two entries, so a job offering more sort orders shows only its first two, and
    // one offering fewer leaves the remaining caption as it was.
    for (std::size_t i = 0; i < a.sortierung.size() && i < 2; ++i)
        m_rg2->eintrag(static_cast<int>(i))->setText(q(a.sortierung[i]));
    if (a.startSortierung)
        m_rg2->setzeIndex(*a.startSortierung);
    m_rg2->setEnabled(a.sortierbar);
}

// Reads the controls afresh at each call, so there is no stored copy that could go stale. Whatever
// is not the portrait button counts as landscape.
Druckwahl TForm4::wahl() const {
    Druckwahl w;
    w.normliste = m_rg1->index() == 1;
    w.sortierung = m_rg2->index();
    w.normSeiten = m_upDown1->position();
    w.ausrichtung = m_rb1->isChecked() ? Ausrichtung::Hochformat : Ausrichtung::Querformat;
    w.schriftIndex = m_cb1->currentIndex();
    return w;
}

void TForm4::Akt_DrAnz() {
    const Druckwahl w = wahl();
    // Measures on the chosen printer and fills m_layout, which seitenInfo() needs next; the other
    // order would describe the previous choice.
    m_auftrag->messeSeite(m_drucker.flaeche(), w, m_layout);
    const Seitenanzeige anzeige = m_auftrag->seitenInfo(m_layout, w);
    m_label2->setText(q(anzeige.seiten));
    Meldung = anzeige.info;
    // The page count is asked for where the norm list's length is the user's to choose.
    const bool seitenwahl = w.normliste && m_auftrag->angebot().seitenwahl;
    for (QWidget* f : {static_cast<QWidget*>(m_gb3), static_cast<QWidget*>(m_label1),
                       static_cast<QWidget*>(m_label2), static_cast<QWidget*>(m_upDown1)})
        f->setEnabled(seitenwahl);
    m_label3->setText(texte::mitZeilenumbruechen(q(Meldung)));
}

void TForm4::UpDown1Click() {
    // Stored in the layout before the recalculation, which also receives the same number as
    // normSeiten from wahl(). With the control at 3, both say 3.
    m_layout.SeitenAnzahl = m_upDown1->position();
    Akt_DrAnz();
}

void TForm4::RB_Click() {
    // Drawn for the screen's pixel ratio and the window's palette, so the sheet stays sharp on
    // scaled displays and fits the colours.
    m_image1->setPixmap(
        papierbild::male(m_rb1->isChecked(), m_image1->devicePixelRatioF(), palette()));
    Akt_DrAnz();
}
