#include "gui/print/druckqt.h"

#include "core/common/pdfablage.h"
#include "gui/storage/pfade.h"
#include "gui/ui/texte.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

std::shared_ptr<QPrinter> QtDrucker::systemQPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Installed printers but none set as the default: the first one, not a PDF.
    if (info.isNull()) {
        const QList<QPrinterInfo> alle = QPrinterInfo::availablePrinters();
        if (!alle.isEmpty())
            info = alle.front();
    }
    if (!info.isNull()) {
        auto drucker = std::make_shared<QPrinter>(info, QPrinter::HighResolution);
        halteRand(*drucker);
        return drucker;
    }
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    richtePdfEin(*drucker, Einheiten);
    return drucker;
}

void QtDrucker::halteRand(QPrinter& drucker) {
    const QMarginsF r = drucker.pageLayout().margins(QPageLayout::Point);
    const QMarginsF weit(std::max(r.left(), RandPunkte), std::max(r.top(), RandPunkte),
                         std::max(r.right(), RandPunkte), std::max(r.bottom(), RandPunkte));
    if (weit != r)
        drucker.setPageMargins(weit, QPageLayout::Point);
}

std::shared_ptr<QtDrucker> QtDrucker::systemdrucker() {
    return auf(systemQPrinter());
}

std::shared_ptr<QtDrucker> QtDrucker::auf(std::shared_ptr<QPrinter> drucker) {
    return std::shared_ptr<QtDrucker>(new QtDrucker(std::move(drucker)));
}

std::shared_ptr<QtDrucker> QtDrucker::pdf(const QString& datei, int dpi) {
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    richtePdfEin(*drucker, dpi);
    drucker->setOutputFileName(datei);
    return auf(std::move(drucker));
}

std::shared_ptr<QtDrucker> QtDrucker::pdfWie(const QPrinter& vorbild, const QString& datei,
                                             bool ersetzen) {
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    richtePdfEin(*drucker, Einheiten);
    drucker->setPageLayout(vorbild.pageLayout());
    halteRand(*drucker);
    drucker->setOutputFileName(datei);
    auto pdf = auf(std::move(drucker));
    if (ersetzen)
        pdf->erlaubeErsetzen(datei);
    return pdf;
}

void QtDrucker::richtePdfEin(QPrinter& drucker, int dpi) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setResolution(dpi);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageMargins(QMarginsF(RandPunkte, RandPunkte, RandPunkte, RandPunkte),
                           QPageLayout::Point);
}

QString QtDrucker::dokumentordner() {
    return pfade::alsText(pfade::dokumentordner());
}

QtDrucker::QtDrucker(std::shared_ptr<QPrinter> drucker, bool ersatz)
    : m_drucker(std::move(drucker)), m_ersatz(ersatz) {
    m_drucker->setFullPage(false);
    baueSchrift();
}

QtDrucker::~QtDrucker() {
    if (m_maler && m_maler->isActive())
        m_maler->end();
    if (m_entwurf)
        m_drucker->setOutputFileName(m_ausgabeVorher);
}

bool QtDrucker::istPdf() const {
    return m_drucker->outputFormat() == QPrinter::PdfFormat;
}

double QtDrucker::faktor() const {
    return static_cast<double>(m_drucker->resolution()) / Einheiten;
}

void QtDrucker::setzeAusrichtung(Ausrichtung ausrichtung) {
    m_drucker->setPageOrientation(ausrichtung == Ausrichtung::Hochformat ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
}

int QtDrucker::seitenBreite() const {
    return m_drucker->pageLayout().paintRectPixels(Einheiten).width();
}

int QtDrucker::seitenHoehe() const {
    return m_drucker->pageLayout().paintRectPixels(Einheiten).height();
}

void QtDrucker::setzeTitel(const std::string& titel) {
    m_titel = texte::q(titel);
    m_drucker->setDocName(m_titel);
}

bool QtDrucker::beginnePdf() {
    m_ausgabeVorher = m_drucker->outputFileName();
    m_ersatz = m_ausgabeVorher.isEmpty();
    std::filesystem::path ziel = pfade::ausText(m_ausgabeVorher);
    if (m_ersatz) {
        // Paths from the home keep its bytes; no folder is made outside it.
        const std::filesystem::path heim = pdfablage::heimordner();
        m_ablage = pdfablage::ablageordner(pfade::dokumentordner(), heim);
        const ganzdatei::Ergebnis ordner = pdfablage::legeOrdnerAn(m_ablage, heim);
        if (!ordner) {
            m_fehler = ordner.meldung;
            return false;
        }
        ziel = pdfablage::freieDatei(m_ablage, texte::utf8(m_titel));
    }
    // Only the file the user agreed to replace may be replaced.
    const bool ersetzen = !m_ersatz && !m_ersetzbar.isEmpty() && m_ausgabeVorher == m_ersetzbar;
    m_entwurf = std::make_unique<ganzdatei::Entwurf>(
        ziel, ersetzen ? ganzdatei::Vorhanden::Ersetzen : ganzdatei::Vorhanden::Behalten);
    if (!m_entwurf->angelegt()) {
        m_fehler = m_entwurf->anlage().meldung;
        m_entwurf.reset();
        return false;
    }
    m_drucker->setOutputFileName(pfade::fuerQt(m_entwurf->pfad(), m_entwurf->handle()));
    return true;
}

bool QtDrucker::beginne() {
    m_fehler.clear();
    m_datei.clear();
    // The preview draws pictures of the pages, never into a file.
    const bool vorschau =
        m_drucker->paintEngine() && m_drucker->paintEngine()->type() == QPaintEngine::Picture;
    if (istPdf() && !vorschau && !beginnePdf())
        return false;
    m_maler = std::make_unique<QPainter>();
    if (!m_maler->begin(m_drucker.get())) {
        m_maler.reset();
        if (m_entwurf) {
            m_drucker->setOutputFileName(m_ausgabeVorher);
            m_entwurf.reset();
        }
        return false;
    }
    // Texts paint their own white background; lines are one unit wide.
    m_maler->setBackgroundMode(Qt::OpaqueMode);
    m_hintergrund = 255;
    m_maler->setBackground(Qt::white);
    // Everything is laid out in units of 1/300 inch; the device scales it to its pixels.
    m_maler->scale(faktor(), faktor());
    m_maler->setPen(QPen(Qt::black, 1));
    m_maler->setFont(m_schrift);
    return true;
}

void QtDrucker::neueSeite() {
    m_drucker->newPage();
}

void QtDrucker::beende() {
    if (m_maler)
        m_maler->end();
    m_maler.reset();
    if (!m_entwurf)
        return;
    // Qt does not say when the disk filled up: the file itself must show it is whole.
    m_drucker->setOutputFileName(m_ausgabeVorher);
    // A name the program chose itself gives way to the next free one when it was taken
    // meanwhile; a name the user chose never does.
    ganzdatei::Ausweichname weiter;
    if (m_ersatz)
        weiter = [this] { return pdfablage::freieDatei(m_ablage, texte::utf8(m_titel)); };
    const ganzdatei::Ergebnis r = m_entwurf->uebernimm(pdfablage::istGanzesPdf, weiter);
    if (r.ok)
        m_datei = pfade::alsText(m_entwurf->ziel());
    else
        m_fehler = r.meldung;
    m_entwurf.reset();
}

void QtDrucker::setzeSchriftname(const std::string& name) {
    m_name = name;
    baueSchrift();
}

void QtDrucker::setzeSchriftgroesse(int punkte) {
    m_groesse = punkte;
    baueSchrift();
}

void QtDrucker::setzeStil(Schriftstil stil) {
    m_stil = stil;
    baueSchrift();
}

void QtDrucker::baueSchrift() {
    // "Courier New", "Arial" and "Times New Roman" resolve to their metric twins through
    // the system's font substitution.
    m_schrift = QFont(texte::q(m_name));
    if (m_name == "Courier New")
        m_schrift.setStyleHint(QFont::TypeWriter);
    else if (m_name == "Times New Roman")
        m_schrift.setStyleHint(QFont::Serif);
    else
        m_schrift.setStyleHint(QFont::SansSerif);
    // Sized in units, not points, so that every printer measures the same widths.
    m_schrift.setPixelSize(qMax(1, qRound((m_groesse > 0 ? m_groesse : 1) * Einheiten / 72.0)));
    m_schrift.setHintingPreference(QFont::PreferNoHinting);
    m_schrift.setBold(m_stil.fett);
    m_schrift.setUnderline(m_stil.unterstrichen);
    m_oberkante = QFontMetricsF(m_schrift).ascent();
    if (m_maler)
        m_maler->setFont(m_schrift);
}

int QtDrucker::textBreite(const std::string& text) {
    return qRound(QFontMetricsF(m_schrift).horizontalAdvance(texte::q(text)));
}

int QtDrucker::textHoehe(const std::string&) {
    return qRound(QFontMetricsF(m_schrift).height());
}

void QtDrucker::textAus(int x, int y, const std::string& text) {
    if (!m_maler)
        return;
    m_maler->drawText(QPointF(x, y + m_oberkante), texte::q(text));
}

void QtDrucker::bewegeZu(int x, int y) {
    m_stift = QPointF(x, y);
}

void QtDrucker::linieZu(int x, int y) {
    const QPointF ziel(x, y);
    if (m_maler)
        m_maler->drawLine(m_stift, ziel);
    m_stift = ziel;
}

void QtDrucker::fuelleRechteck(int x, int y, int breite, int hoehe, int grau) {
    if (m_maler)
        m_maler->fillRect(QRectF(x, y, breite, hoehe), QColor(grau, grau, grau));
}

void QtDrucker::setzeTexthintergrund(int grau) {
    m_hintergrund = grau;
    if (m_maler)
        m_maler->setBackground(QColor(grau, grau, grau));
}

std::string QtDrucker::ausgabeDatei() const {
    // As the system writes names: on Windows with backslashes only.
    return texte::utf8(QDir::toNativeSeparators(m_datei));
}
