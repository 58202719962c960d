/*
 * Paints a job's pages with one QPainter on either a QPrinter or a QPdfWriter, and takes positions
 * and sizes in units of 1/300 inch whatever the device's resolution. Name, size and style are kept
 * as fields, and each change rebuilds the font, so texts can be measured before a job starts.
 * beginne() opens the printer's PDF file if there is one, then the painter, and beende() closes
 * them in the order painter, file. Outside these two calls there is no painter, and the drawing
 * methods paint nothing.
 */
#include "gui/print/druckqt.h"

#include "gui/print/druckerwahl.h"
#include "gui/storage/pfade.h"
#include "gui/ui/texte.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

std::shared_ptr<QtDrucker> QtDrucker::systemdrucker() {
    return auf(druckerwahl::systemdrucker());
}

std::shared_ptr<QtDrucker> QtDrucker::auf(std::shared_ptr<QPrinter> drucker) {
    return std::shared_ptr<QtDrucker>(new QtDrucker(std::move(drucker), nullptr));
}

std::shared_ptr<QtDrucker> QtDrucker::auf(std::shared_ptr<QPdfWriter> schreiber) {
    return std::shared_ptr<QtDrucker>(new QtDrucker(nullptr, std::move(schreiber)));
}

std::shared_ptr<QtDrucker> QtDrucker::pdf(const QString& datei, int dpi) {
    auto drucker = druckerwahl::pdfdrucker(dpi);
    drucker->setOutputFileName(datei);
    return auf(std::move(drucker));
}

std::shared_ptr<QtDrucker> QtDrucker::pdfWie(const QPrinter& vorbild, const QString& datei,
                                             bool ersetzen) {
    auto drucker = druckerwahl::pdfdrucker(Einheiten);
    // The copied layout replaces the A4 page and margins that pdfdrucker() set, so halteRand() has
    // to come after it to bring narrow margins back up to the minimum.
    drucker->setPageLayout(vorbild.pageLayout());
    druckerwahl::halteRand(*drucker);
    drucker->setOutputFileName(datei);
    auto pdf = auf(std::move(drucker));
    if (ersetzen)
        pdf->erlaubeErsetzen(datei);
    return pdf;
}

QtDrucker::QtDrucker(std::shared_ptr<QPrinter> drucker, std::shared_ptr<QPdfWriter> schreiber)
    : m_drucker(std::move(drucker)), m_schreiber(std::move(schreiber)) {
    // Exactly one of the two devices is set. m_pdf exists only for a printer, so every later use
    // of it has to allow for its absence.
    if (m_drucker) {
        m_geraet = m_drucker.get();
        m_pdf.emplace(*m_drucker);
        m_drucker->setFullPage(false);
    } else {
        m_geraet = m_schreiber.get(); // draws inside the margins, as a printer not on full page
    }
    baueSchrift();
}

QtDrucker::~QtDrucker() {
    // A job that never reached beende() still has an active painter here. It ends before
    // verwirf(), so that Qt is no longer writing when the file is dealt with.
    if (m_maler && m_maler->isActive())
        m_maler->end();
    if (m_pdf)
        m_pdf->verwirf();
}

bool QtDrucker::istPdf() const {
    // The printer's format is asked anew each time because a print dialog may change it; a surface
    // on a writer is always a PDF.
    return !m_drucker || m_drucker->outputFormat() == QPrinter::PdfFormat;
}

double QtDrucker::faktor() const {
    const int dpi = m_drucker ? m_drucker->resolution() : m_schreiber->resolution();
    // A 600 dpi printer gives 2.0, so one unit covers two device pixels; at 300 dpi the factor is
    // 1.0.
    return static_cast<double>(dpi) / Einheiten;
}

void QtDrucker::setzeAusrichtung(Ausrichtung ausrichtung) {
    // Turning the sheet swaps its width and height, so seitenBreite() and seitenHoehe() have to be
    // read again afterwards.
    m_geraet->setPageOrientation(ausrichtung == Ausrichtung::Hochformat ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape);
}

int QtDrucker::seitenBreite() const {
    // Asks for the printable area at 300 dpi instead of the device's resolution, to match the
    // drawing units: 7 printable inches are 2100 on every printer.
    return m_geraet->pageLayout().paintRectPixels(Einheiten).width();
}

int QtDrucker::seitenHoehe() const {
    return m_geraet->pageLayout().paintRectPixels(Einheiten).height();
}

void QtDrucker::setzeTitel(const std::string& titel) {
    // Kept as well as handed to the device, because beginne() passes it to the PDF file; a title
    // set later misses that.
    m_titel = texte::q(titel);
    if (m_drucker)
        m_drucker->setDocName(m_titel);
    else
        m_schreiber->setTitle(m_titel);
}

bool QtDrucker::beginne() {
    if (m_pdf) {
        m_pdf->leere();
        // The preview draws pictures of the pages, never into a file.
        const bool vorschau =
            m_drucker->paintEngine() && m_drucker->paintEngine()->type() == QPaintEngine::Picture;
        // The file is opened before the painter, so a refusal, for instance of an existing file
        // that may not be replaced, ends the job before anything is drawn.
        if (istPdf() && !vorschau && !m_pdf->beginne(texte::utf8(m_titel), m_ersetzbar))
            return false;
    }
    m_maler = std::make_unique<QPainter>();
    if (!m_maler->begin(m_geraet)) {
        m_maler.reset();
        if (m_pdf)
            m_pdf->verwirf();
        return false;
    }
    // Texts paint their own white background; lines are one unit wide.
    m_maler->setBackgroundMode(Qt::OpaqueMode);
    // A grey set before the job does not carry over into it, whereas the font does.
    m_hintergrund = 255;
    m_maler->setBackground(Qt::white);
    // Everything is laid out in units of 1/300 inch; the device scales it to its pixels.
    m_maler->scale(faktor(), faktor());
    m_maler->setPen(QPen(Qt::black, 1));
    m_maler->setFont(m_schrift);
    return true;
}

void QtDrucker::neueSeite() {
    // The first page is there once the painter begins, so this is called only between pages.
    // Scale, font and pen stay as they are.
    m_geraet->newPage();
}

void QtDrucker::beende() {
    // Ending the painter makes Qt complete its output, so it has to happen before m_pdf finishes
    // the file.
    if (m_maler)
        m_maler->end();
    m_maler.reset();
    if (m_pdf)
        m_pdf->beende();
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
    // Hinting would fit glyphs to one pixel grid, and widths measured here could differ from those
    // drawn after scaling.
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
    // The caller's y is the top of the line, but QPainter expects the baseline, which lies one
    // ascent lower.
    m_maler->drawText(QPointF(x, y + m_oberkante), texte::q(text));
}

void QtDrucker::bewegeZu(int x, int y) {
    m_stift = QPointF(x, y);
}

void QtDrucker::linieZu(int x, int y) {
    const QPointF ziel(x, y);
    if (m_maler)
        m_maler->drawLine(m_stift, ziel);
    // The pen moves even without a painter, so a chain of calls keeps its corners.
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
    // As the system writes names: on Windows with backslashes only, on Linux by their bytes.
    return m_pdf ? pfade::alsBytes(QDir::toNativeSeparators(m_pdf->datei())) : std::string();
}
