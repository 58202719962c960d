#include "gui/print/form4.h"

#include "core/common/farbe.h"
#include "core/common/pdfablage.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"
#include "core/print/druck_texte.h"
#include "core/print/druckaufnahme.h"
#include "core/print/druckjob.h"
#include "core/print/druckstart.h"
#include "core/print/temperaturdruck.h"
#include "core/sitzung/sitzung.h"
#include "core/temperature/skalen.h"
#include "core/temperature/temperatur_texte.h"
#include "gui/dialog/hilfe.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/druckwege.h"
#include "gui/print/form4_namen.h"
#include "gui/print/form4_texte.h"
#include "gui/storage/ablage.h"
#include "gui/storage/einstellungen.h"
#include "gui/storage/pfade.h"
#include "gui/ui/bau.h"
#include "gui/ui/farben.h"
#include "gui/ui/prozentanzeige.h"
#include "gui/ui/radio.h"
#include "gui/ui/updown.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

using texte::q;
namespace t = form4_texte;

TForm4::TForm4(Sitzung& sitzung, QWidget* parent)
    : Formular(parent), m_sitzung(sitzung),
      m_quelle([this] { return QtDrucker::auf(druckerWahl()); }) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(524, 385);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    m_rg1 = bau::control<RadioGruppe>(this, "RG1", {16, 16, 169, 65}, q(t::Datenstamm));
    m_rg1->setzeEintraege({q(t::AktuelleDaten), q(t::Normliste)});
    m_rg2 = bau::control<RadioGruppe>(this, "RG2", {200, 16, 305, 65}, q(t::Sortierung));
    m_rg2->setzeEintraege({q(t::NachEinheit1), q(t::NachEinheit2)});
    m_rg2->setzeIndex(0);

    auto* gb1 = bau::control<QGroupBox>(this, "GB1", {16, 96, 105, 89});
    gb1->setTitle(q(t::Schrifthoehe));
    m_cb1 = bau::control<QComboBox>(gb1, "CB1", {16, 24, 65, 22});
    m_cb1->addItems({"6", "8", "9", "10", "11", "12", "14"});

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
    m_prozent1->hide();

    RadioGruppe::tabfolge({button2, m_rg1, m_rg2, m_cb1, m_upDown1, m_rb1, m_rb2, m_button1,
                           m_buttonDrucker, m_buttonVorschau, m_buttonPdf});

    connect(m_rg1, &RadioGruppe::geklickt, this, &TForm4::Akt_DrAnz);
    connect(m_cb1, &QComboBox::activated, this, [this](int) { Akt_DrAnz(); });
    connect(m_upDown1, &UpDown::klick, this, &TForm4::UpDown1Click);
    connect(m_rb1, &RadioKnopf::geklickt, this, &TForm4::RB_Click);
    connect(m_rb2, &RadioKnopf::geklickt, this, &TForm4::RB_Click);
    connect(m_button1, &QAbstractButton::clicked, this, &TForm4::DatenCheck);
    connect(button2, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_buttonDrucker, &QAbstractButton::clicked, this, &TForm4::DruckerClick);
    connect(m_buttonVorschau, &QAbstractButton::clicked, this, &TForm4::VorschauClick);
    connect(m_buttonPdf, &QAbstractButton::clicked, this, &TForm4::PdfClick);
    form4_namen::richteEin(this);
    hilfe::fuerFenster(this, QStringLiteral("drucken"));
}

void TForm4::setzeDruckerquelle(Druckerquelle quelle) {
    m_quelle = std::move(quelle);
    m_drucker.reset();
}

void TForm4::setzeMitschrift(std::function<void(const Druckaufnahme&)> mitschrift) {
    m_mitschrift = std::move(mitschrift);
}

namespace {

const QString Warteschlange = QStringLiteral("drucker/warteschlange");

} // namespace

std::shared_ptr<QPrinter> TForm4::druckerWahl() {
    if (m_wahl)
        return m_wahl;
    const QString gemerkt = einstellungen::lies(Warteschlange).toString();
    const QPrinterInfo info =
        gemerkt.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(gemerkt);
    if (!info.isNull()) {
        m_wahl = std::make_shared<QPrinter>(info, QPrinter::HighResolution);
        QtDrucker::halteRand(*m_wahl);
    } else
        m_wahl = QtDrucker::systemQPrinter();
    return m_wahl;
}

void TForm4::vergissDatei() {
    m_ersetzbar.clear();
    if (!m_wahl || m_wahl->outputFileName().isEmpty())
        return;
    // Without a file name the printer goes back to its queue (the default or first one when
    // the PDF output was chosen), or to the PDF in the documents folder on a machine without
    // printers.
    m_wahl->setOutputFileName(QString());
    m_drucker.reset();
}

QString TForm4::pdfVorschlag() const {
    const std::filesystem::path ordner = pfade::ausText(ablage::ordner(ablage::Art::Pdf));
    return pfade::alsText(pdfablage::freieDatei(ordner, dokumenttitel()));
}

void TForm4::zeigeZiel() {
    const std::shared_ptr<QPrinter> p = druckerWahl();
    QString ziel;
    if (p->outputFormat() != QPrinter::PdfFormat)
        ziel = q(t::ZielDrucker).arg(p->printerName());
    else if (!p->outputFileName().isEmpty())
        ziel = q(t::ZielDatei).arg(QDir::toNativeSeparators(p->outputFileName()));
    else
        ziel = q(t::ZielOhneDrucker).arg(QDir::toNativeSeparators(QtDrucker::dokumentordner()));
    m_button1->setToolTip(ziel);
    m_button1->setAccessibleDescription(ziel);
}

Druckflaeche& TForm4::drucker() {
    if (!m_drucker)
        m_drucker = m_quelle();
    return *m_drucker;
}

int TForm4::zeigeFuerTemperaturen(std::int32_t fokus5) {
    m_temperaturen = true;
    m_fokus5 = fokus5;
    const int ergebnis = zeigeModal();
    m_temperaturen = false;
    return ergebnis;
}

int TForm4::listenZeilen() const {
    return (m_temperaturen ? m_sitzung.Temperatursaetze : m_sitzung.Blattsaetze).anzahl();
}

// The choices that differ between the sheets: what the norm list is and the sorting.
void TForm4::richteFuerBlattEin() {
    if (!m_temperaturen) {
        m_rg1->eintrag(1)->setText(q(t::Normliste));
        m_rg2->setEnabled(true);
        m_rg2->eintrag(0)->setText(q(t::Nach + m_sitzung.Datenblatt.Name1.str()));
        m_rg2->eintrag(1)->setText(q(t::Nach + m_sitzung.Datenblatt.Name2.str()));
        const std::int32_t fokus = m_sitzung.Fokus2;
        if (fokus == fokus2::Edit1 || fokus == fokus2::ListBox1)
            m_rg2->setzeIndex(0);
        else if (fokus == fokus2::Edit2 || fokus == fokus2::ListBox2)
            m_rg2->setzeIndex(1);
        return;
    }
    m_rg1->eintrag(1)->setText(q(std::string(temperatur::name(normSkala())) +
                                 std::string(temperatur_texte::NormlisteVon)));
    // The rows ascend in every scale alike: there is nothing to sort by.
    const std::vector<temperatur::Skala> skalen = temperatur::gezeigteSkalen(m_sitzung.Typ);
    for (int i = 0; i < 2 && i < static_cast<int>(skalen.size()); ++i)
        m_rg2->eintrag(i)->setText(
            q(t::Nach + std::string(temperatur::name(skalen[static_cast<std::size_t>(i)]))));
    m_rg2->setzeIndex(0);
    m_rg2->setEnabled(false);
}

void TForm4::aktivierung() {
    // Each opening prints on the printer the user chose, else on the system's as it is now;
    // a file chosen for an earlier job is not used again.
    m_drucker.reset();
    if (!m_gewaehlt)
        m_wahl.reset();
    vergissDatei();
    m_button1->setFocus(Qt::OtherFocusReason);
    farben::setzeHintergrund(m_label2, Farbe(farbcode::Fensterhintergrund));
    m_upDown1->setzePosition(1);
    m_cb1->setCurrentIndex(3);
    m_rb1->setzeGewaehlt();
    const int zeilen = listenZeilen();
    m_rg1->setEnabled(zeilen >= 1);
    m_rg1->setzeIndex(zeilen < 10 ? 1 : 0);
    richteFuerBlattEin();
    Akt_DrAnz();
    zeigeZiel();
}

void TForm4::Akt_DrAnz() {
    const bool norm = m_rg1->index() == 1;
    // A group holds a column per shown scale; a scale's norm list has its fixed length.
    messe(drucker(), m_layout);
    if (m_temperaturen) {
        Temperaturquelle quelle;
        quelle.normliste = true;
        quelle.normSkala = normSkala();
        Drucklayout normLayout = m_layout;
        drucklayout::seitenInfoFuerNormliste(normLayout, temperaturdruck::saetze(quelle));
        m_label2->setText(
            q(drucklayout::seitenLabelFuer(normLayout.SeitenAnzahl, normLayout.SatzAnzahl)));
        Meldung =
            norm ? drucklayout::seitenInfoFuerNormliste(m_layout, temperaturdruck::saetze(quelle))
                 : drucklayout::seitenInfo(m_layout, false, 0, listenZeilen());
    } else {
        const std::int32_t seiten = m_upDown1->position();
        m_label2->setText(q(drucklayout::seitenLabel(seiten, m_layout.proSeite())));
        Meldung = drucklayout::seitenInfo(m_layout, norm, seiten, listenZeilen());
    }
    // The page count is asked for the two-unit norm list only.
    const bool seitenwahl = norm && !m_temperaturen;
    for (QWidget* w : {static_cast<QWidget*>(m_gb3), static_cast<QWidget*>(m_label1),
                       static_cast<QWidget*>(m_label2), static_cast<QWidget*>(m_upDown1)})
        w->setEnabled(seitenwahl);
    m_label3->setText(texte::mitZeilenumbruechen(q(Meldung)));
}

void TForm4::UpDown1Click() {
    m_layout.SeitenAnzahl = m_upDown1->position();
    Akt_DrAnz();
}

void TForm4::RB_Click() {
    // Drawn at the screen's pixel density, so that it stays sharp and whole at every scale.
    const qreal dichte = std::max<qreal>(1.0, m_image1->devicePixelRatioF());
    QPixmap bild(QSize(46, 46) * dichte);
    bild.setDevicePixelRatio(dichte);
    bild.fill(farben::alsQColor(Farbe(farbcode::Schaltflaeche), palette()));
    {
        QPainter maler(&bild);
        // A line of one point covers the pixel right of and below its coordinates, as at
        // scale 1: at higher scales the edges at 0 and 45 stay whole inside the picture.
        maler.translate(0.5, 0.5);
        const QColor weiss = farben::alsQColor(Farbe(farbcode::Weiss), palette());
        maler.setBrush(weiss);
        const bool hoch = m_rb1->isChecked();
        const QPoint hochkant[8] = {{10, 0}, {10, 45}, {35, 45}, {35, 7},
                                    {28, 0}, {28, 7},  {35, 7},  {28, 0}};
        const QPoint quer[8] = {{0, 10},  {0, 35},  {45, 35}, {45, 17},
                                {38, 10}, {38, 17}, {45, 17}, {38, 10}};
        // The sheet's edges in the text colour of buttons, so that they show on a dark
        // button face too; the top edge closes the sheet.
        maler.setPen(QPen(palette().color(QPalette::ButtonText), 1));
        maler.drawPolyline(hoch ? hochkant : quer, 8);
        maler.drawLine(hoch ? QPoint(10, 0) : QPoint(0, 10), hoch ? QPoint(28, 0) : QPoint(38, 10));
        maler.setPen(Qt::black); // the letter stands on the white sheet
        QFont a(QStringLiteral("Arial"));
        a.setPointSize(10);
        a.setBold(true);
        maler.setFont(a);
        maler.translate(-0.5, -0.5);
        maler.setBackgroundMode(Qt::OpaqueMode);
        maler.setBackground(weiss);
        maler.drawText(QPoint(18, 15 + QFontMetrics(a).ascent()), q(t::Papier));
    }
    m_image1->setPixmap(bild);
    Akt_DrAnz();
}

bool TForm4::auftragBereit() {
    // Temperature texts always fit their field: only a page without room is refused.
    const druckstart::Pruefung p =
        druckstart::pruefe(m_layout, m_rg1->index() == 1 && !m_temperaturen,
                           m_sitzung.Datenblatt.Kurs, m_sitzung.Nachkomma, m_rg2->index() != 1);
    switch (p.entscheidung) {
    case druckstart::Entscheidung::KeinPlatz:
    case druckstart::Entscheidung::NichtsPasst:
        zeigeInfo(p.meldung);
        return false;
    case druckstart::Entscheidung::Nachfragen:
        m_layout.SeitenAnzahl = p.seiten;
        Meldung = p.meldung;
        Signal(ton::Frage, true);
        if (meldung::zeige(this, meldung::Art::InformationAbbruch, q(Meldung)) !=
            meldung::Antwort::Ok) {
            activateWindow();
            return false;
        }
        activateWindow();
        m_layout.SatzAnzahl = p.saetze;
        return true;
    case druckstart::Entscheidung::Drucken:
        return true;
    }
    return false;
}

void TForm4::DatenCheck() {
    if (auftragBereit())
        DruckeDaten();
}

Druckquelle TForm4::druckquelle() const {
    Druckquelle q;
    q.Typ = m_sitzung.Typ;
    q.Datenblatt = m_sitzung.Datenblatt;
    q.Nachkomma = m_sitzung.Nachkomma;
    q.normliste = m_rg1->index() == 1;
    q.nachEinheit1 = m_rg2->index() != 1;
    if (!q.normliste) {
        q.liste1 = m_sitzung.Blattsaetze.spalte(0);
        q.liste2 = m_sitzung.Blattsaetze.spalte(1);
    }
    return q;
}

bool TForm4::fuehreAus(Druckflaeche& d, Drucklayout& layout, bool neueFlaeche) {
    if (neueFlaeche) {
        // The orientation and the table font, as the options set them on the printer.
        Drucklayout gemessen;
        messe(d, gemessen);
    }

    m_prozent1->setMaximum(layout.SatzAnzahl);
    m_prozent1->setValue(0);
    m_prozent1->show();
    const auto fortschritt = [this](std::int32_t i) { m_prozent1->setzePosition(i); };
    bool gedruckt = false;
    if (m_mitschrift) {
        Druckaufnahme aufnahme(d);
        gedruckt = druckeJob(aufnahme, layout, fortschritt);
        m_mitschrift(aufnahme);
    } else {
        gedruckt = druckeJob(d, layout, fortschritt);
    }
    m_prozent1->hide();
    return gedruckt;
}

void TForm4::messe(Druckflaeche& d, Drucklayout& layout) {
    const Ausrichtung ausrichtung =
        m_rb1->isChecked() ? Ausrichtung::Hochformat : Ausrichtung::Querformat;
    if (m_temperaturen)
        temperaturdruck::messeSeite(d, ausrichtung, m_cb1->currentIndex(), layout, m_sitzung.Typ);
    else
        drucklayout::messeSeite(d, ausrichtung, m_cb1->currentIndex(), layout);
}

temperatur::Skala TForm4::normSkala() const {
    return temperatur::fokus::gueltig(m_fokus5) ? temperatur::fokus::skala(m_fokus5)
                                                : temperatur::Skala::Kelvin;
}

bool TForm4::druckeJob(Druckflaeche& d, Drucklayout& layout,
                       const std::function<void(std::int32_t)>& fortschritt) {
    if (m_temperaturen) {
        Temperaturquelle quelle;
        quelle.Typ = m_sitzung.Typ;
        quelle.normliste = m_rg1->index() == 1;
        quelle.normSkala = normSkala();
        const Satzliste& saetze = m_sitzung.Temperatursaetze;
        for (int i = 0; !quelle.normliste && i < saetze.anzahl(); ++i) {
            const Satzliste::Satz s = saetze.satz(i);
            quelle.saetze.push_back({s[0], s[1], s[2]});
        }
        return temperaturdruck::DruckeTemperaturen(d, layout, quelle, fortschritt);
    }
    return druckjob::DruckeDaten(d, layout, druckquelle(), fortschritt);
}

std::string TForm4::dokumenttitel() const {
    if (m_temperaturen) {
        Temperaturquelle quelle;
        quelle.Typ = m_sitzung.Typ;
        return temperaturdruck::tabelle(quelle).Dokumenttitel;
    }
    return druckjob::kopftexte(druckquelle()).Dokumenttitel;
}

void TForm4::zeigeInfo(const std::string& text) {
    Meldung = text;
    Signal(ton::Ausrufezeichen, true);
    meldung::zeige(this, meldung::Art::Information, q(Meldung));
    activateWindow();
}

bool TForm4::meldeAusgabe(const Druckflaeche& d, bool gedruckt, bool pdfAufWunsch) {
    // A file that was not written whole is never called saved.
    const std::string fehler = d.ausgabeFehler();
    if (!fehler.empty()) {
        zeigeInfo(fehler);
        return false;
    }
    if (!gedruckt) {
        zeigeInfo(druck_texte::NichtGestartet);
        return false;
    }
    const std::string datei = d.ausgabeDatei();
    if (!datei.empty()) {
        // Only the PDF that stands in for a printer the machine does not have says so.
        const auto* qt = dynamic_cast<const QtDrucker*>(&d);
        const bool ersatz = qt ? qt->istErsatz() : !pdfAufWunsch;
        const bool keinDrucker =
            !pdfAufWunsch && ersatz && QPrinterInfo::availablePrinters().isEmpty();
        zeigeInfo((keinDrucker ? druck_texte::PdfGespeichert : druck_texte::PdfErstellt) + datei);
    }
    return true;
}

void TForm4::DruckeDaten() {
    Druckflaeche& d = drucker();
    if (auto* qt = dynamic_cast<QtDrucker*>(&d))
        qt->erlaubeErsetzen(m_ersetzbar);
    const bool gedruckt = fuehreAus(d, m_layout, false);
    const std::shared_ptr<Druckflaeche> behalten = m_drucker; // vergissDatei() drops it
    vergissDatei();
    zeigeZiel();
    if (meldeAusgabe(d, gedruckt, false))
        close();
}

void TForm4::DruckerClick() {
    const std::shared_ptr<QPrinter> p = druckerWahl();
    p->setDocName(q(dokumenttitel()));
    const druckwege::Druckerwahl wahl = druckwege::waehleDrucker(this, *p, pdfVorschlag());
    activateWindow();
    if (!wahl.genommen)
        return;
    m_gewaehlt = true;
    m_drucker.reset();
    QtDrucker::halteRand(*p); // new paper, the same distance from its edge
    m_ersetzbar = wahl.ersetzen ? p->outputFileName() : QString();
    QString hinweis;
    if (p->outputFormat() == QPrinter::PdfFormat && !p->outputFileName().isEmpty()) {
        hinweis = ablage::merke(ablage::Art::Pdf, p->outputFileName());
    } else if (p->outputFormat() == QPrinter::NativeFormat && !p->printerName().isEmpty()) {
        hinweis = einstellungen::schreibe(Warteschlange, p->printerName());
    }
    if (!hinweis.isEmpty())
        meldung::zeige(this, meldung::Art::Information, hinweis);
    Akt_DrAnz();
    zeigeZiel();
}

void TForm4::VorschauClick() {
    if (!auftragBereit())
        return;
    const Drucklayout layout = m_layout;
    const std::shared_ptr<QPrinter> p = druckerWahl();
    // The preview's title names what it shows, not what an earlier job printed.
    p->setDocName(q(dokumenttitel()));
    const druckwege::Ausgabe a =
        druckwege::vorschau(this, *p, pdfVorschlag(), [this, layout](Druckflaeche& d) {
            Drucklayout eigenes = layout;
            return fuehreAus(d, eigenes, true);
        });
    activateWindow();
    if (a.flaeche) {
        vergissDatei();
        zeigeZiel();
    }
    // Printed from the preview: the same job, so the window closes as after "&Drucken".
    if (a.flaeche && meldeAusgabe(*a.flaeche, a.gedruckt, false))
        close();
}

void TForm4::PdfClick() {
    if (!auftragBereit())
        return;
    // The file dialog opens in the folder of the last PDF, else in the documents folder.
    const dateiwahl::Wahl wahl = druckwege::fragePdfDatei(this, pdfVorschlag());
    activateWindow();
    if (wahl.datei.isEmpty())
        return;
    const Drucklayout layout = m_layout;
    const druckwege::Ausgabe a =
        druckwege::alsPdf(*druckerWahl(), wahl, [this, layout](Druckflaeche& d) {
            Drucklayout eigenes = layout;
            return fuehreAus(d, eigenes, true);
        });
    if (!meldeAusgabe(*a.flaeche, a.gedruckt, true))
        return;
    if (const QString hinweis = ablage::merke(ablage::Art::Pdf, wahl.datei); !hinweis.isEmpty())
        meldung::zeige(this, meldung::Art::Information, hinweis);
}
