/*
 * Turns a print job into a temporary PDF and hands that file to the print server, so that drawing
 * and sending can run beside the window's thread. von() copies the queue, options, page layout and
 * font out of the live printer; fuehreAus() then works from that copy alone and does not touch the
 * printer. The result tells apart pages not drawn, a file not written and the server's answer.
 */
#include "gui/print/warteschlangendruck.h"

#include "core/common/pdfablage.h"
#include "core/print/druck_texte.h"
#include "gui/print/druckqt.h"
#include "gui/storage/pfade.h"
#include "gui/ui/texte.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

namespace warteschlangendruck {

namespace {

// Qt keeps the options of the printer's own page of its print dialog under this key of its
// print engine, as pairs of name and value.
constexpr auto CupsOptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);

std::vector<std::pair<std::string, std::string>> optionen(QPrinter& drucker) {
    std::vector<std::pair<std::string, std::string>> o;
    const QPageLayout seite = drucker.pageLayout();
    o.emplace_back("media", texte::utf8(seite.pageSize().key()));
    const int kopien = drucker.copyCount();
    // The server is told of copies only above one: three collated copies give copies=3 and
    // Collate=True, a single copy gives neither.
    if (kopien > 1) {
        o.emplace_back("copies", std::to_string(kopien));
        if (drucker.collateCopies())
            o.emplace_back("Collate", "True");
    }
    const bool hoch = seite.orientation() == QPageLayout::Portrait;
    switch (drucker.duplex()) {
    case QPrinter::DuplexNone:
        o.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        // Automatic duplex has no edge of its own here, so the orientation decides: upright pages
        // turn on the long edge, landscape pages on the short one.
        o.emplace_back("sides", hoch ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        o.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        o.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (!hoch)
        o.emplace_back("landscape", "");
    const QStringList eigene = drucker.printEngine()->property(CupsOptionen).toStringList();
    // Two strings make one option, and an unpaired last one is dropped: five strings give the
    // pairs 0/1 and 2/3. They are appended without a check for names already in the list.
    for (qsizetype i = 0; i + 1 < eigene.size(); i += 2)
        o.emplace_back(texte::utf8(eigene[i]), texte::utf8(eigene[i + 1]));
    return o;
}

// The template must contain %1, since replace() throws when find() comes back empty-handed.
std::string nichtAbgelegt(const QString& ordner, const std::string& grund) {
    std::string text = druck_texte::SeitenNichtGeschrieben;
    text.replace(text.find("%1"), 2, texte::utf8(QDir::toNativeSeparators(ordner)));
    return text + "\r" + druck_texte::Grund + grund;
}

} // namespace

Auftrag von(QtDrucker& drucker, const std::string& titel) {
    QPrinter& p = drucker.qprinter();
    Auftrag a;
    // A printer's name may carry an instance of it ("Q1/Entwurf"); the queue is before it.
    a.sendung.warteschlange = texte::utf8(p.printerName().section(QLatin1Char('/'), 0, 0));
    a.sendung.titel = titel;
    a.sendung.optionen = optionen(p);
    a.sendung.vorDemSenden = druckserver::VorDemSenden::jetzt();
    a.seite = p.pageLayout();
    a.aufloesung = p.resolution();
    a.schrift = drucker.schriftname();
    a.groesse = drucker.schriftgroesse();
    a.stil = drucker.stil();
    return a;
}

Ergebnis fuehreAus(const Auftrag& auftrag, const std::function<bool(Druckflaeche&)>& zeichne,
                   const std::atomic<bool>& aufhoeren) {
    Ergebnis e;
    // Preset for the early returns below: until sende() answers, the job counts as one that
    // reached no server.
    e.stand = {druckauftrag::Auftragsstand::Art::KeinServer, auftrag.sendung.warteschlange, {}};
    const QString temp = QDir::tempPath();
    // The folder and the PDF in it are deleted when this object goes out of scope, so the file
    // exists only until fuehreAus() returns.
    const QTemporaryDir ordner(temp + QStringLiteral("/wandlex-druck-XXXXXX"));
    if (!ordner.isValid()) {
        e.fehler = nichtAbgelegt(temp, texte::utf8(ordner.errorString()));
        return e;
    }
    const QString datei = ordner.filePath(QStringLiteral("seiten.pdf"));
    {
        // The inner block releases the writer and the surface before the file is read back below.
        auto schreiber = std::make_shared<QPdfWriter>(datei);
        schreiber->setResolution(auftrag.aufloesung);
        schreiber->setPageLayout(auftrag.seite);
        const std::shared_ptr<QtDrucker> flaeche = QtDrucker::auf(schreiber);
        flaeche->setzeSchriftname(auftrag.schrift);
        flaeche->setzeSchriftgroesse(auftrag.groesse);
        flaeche->setzeStil(auftrag.stil);
        e.gedruckt = zeichne(*flaeche);
    }
    // A cancelled job leaves here without an error text; the PDF goes with its folder.
    if (!e.gedruckt || aufhoeren)
        return e;
    // Qt does not say when the disk filled up: the file itself must show it is whole.
    if (!pdfablage::istGanzesPdf(pfade::ausText(datei))) {
        e.fehler = nichtAbgelegt(ordner.path(), druck_texte::SeitenUnvollstaendig);
        return e;
    }
    // The job is const, so the file name goes into a copy.
    druckserver::Sendung sendung = auftrag.sendung;
    sendung.datei = QFile::encodeName(datei).toStdString();
    e.stand = druckserver::sende(sendung, aufhoeren, e.job);
    return e;
}

} // namespace warteschlangendruck
