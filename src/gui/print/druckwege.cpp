/*
 * Runs a print job, handed in as a callback, along one of several ways: after Qt's print dialog,
 * out of a preview window, or into a PDF file. The callback draws on a surface, and the caller
 * gets back whether it printed and on which surface. The preview swaps the action behind Qt's
 * print button for its own, which first asks for the file or printer and then starts the run. The
 * user's consent to replace a file is carried separately from the file name, from the dialog to
 * the surface that writes.
 */
#include "gui/print/druckwege.h"

#include "core/print/druck_texte.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckdialogdatei.h"
#include "gui/print/druckqt.h"
#include "gui/print/druckserver.h"
#include "gui/storage/ablage.h"
#include "gui/ui/texte.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace druckwege {

namespace {

// The printer's output file, or `vorschlag` when it has none yet.
QString ausgabeOder(const QPrinter& drucker, const QString& vorschlag) {
    return drucker.outputFileName().isEmpty() ? vorschlag : drucker.outputFileName();
}

// Whether the printer writes into a file that Qt's print dialog has just asked about.
bool pdfBestaetigt(const QPrinter& drucker) {
    return drucker.outputFormat() == QPrinter::PdfFormat &&
           dateiwahl::wirdBestaetigt(drucker.outputFileName());
}

} // namespace

Druckerwahl waehleDrucker(QWidget* eltern, QPrinter& drucker, const QString& pdfVorschlag) {
    QPrintDialog dialog(&drucker, eltern);
    dialog.setObjectName(QStringLiteral("Druckdialog"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Qt would fill the output file in from the folder the program was started in.
    const Druckdialogdatei datei(dialog, ausgabeOder(drucker, pdfVorschlag));
    Druckerwahl wahl;
    // The signal fires inside exec(), before datei.benenne() gets at the printer, so the consent
    // is judged on the file name as the dialog left it.
    QObject::connect(&dialog, &QDialog::accepted, &dialog,
                     [&] { wahl.ersetzen = pdfBestaetigt(drucker); });
    wahl.genommen = dialog.exec() == QDialog::Accepted;
    if (wahl.genommen)
        datei.benenne(drucker);
    return wahl;
}

namespace {

// The print button of the preview's tool bar.
QAction* druckAktion(QPrintPreviewDialog& dialog) {
    // Looked up in Qt's own translation context, so the text matches the button in whatever
    // language is loaded. Without a match the result is null and the preview keeps Qt's own print
    // handling.
    const QString drucken = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* a : dialog.findChildren<QAction*>())
        if (a->text() == drucken)
            return a;
    return nullptr;
}

} // namespace

Ausgabe vorschau(QWidget* eltern, QPrinter& drucker, const QString& pdfVorschlag,
                 const Auftrag& auftrag) {
    QPrintPreviewDialog dialog(&drucker, eltern);
    dialog.setObjectName(QStringLiteral("Vorschau"));
    Ausgabe ausgabe;
    QString ersetzbar; // the file the user agreed to replace, for the run that prints
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* ziel) {
        // The empty deleter keeps the shared pointer from deleting a printer it does not own. The
        // surface handed back in `ausgabe` is therefore usable only as long as the caller's
        // printer lives.
        auto qt = QtDrucker::auf(std::shared_ptr<QPrinter>(ziel, [](QPrinter*) {}));
        // The preview collects its pages through a picture engine, and both kinds of run arrive
        // through this one signal. The engine type tells them apart.
        const bool bild =
            ziel->paintEngine() && ziel->paintEngine()->type() == QPaintEngine::Picture;
        if (!bild)
            qt->erlaubeErsetzen(ersetzbar);
        const bool gedruckt = auftrag(*qt);
        // Only the run for the printer counts, not the pictures of the pages.
        if (!bild)
            ausgabe = {gedruckt, qt};
    });
    // Into a PDF, the file is asked for as "PDF …" asks for it; Qt's own question would
    // start in the launch folder and print even when cancelled.
    if (QAction* drucken = druckAktion(dialog)) {
        // Qt's own handler has to go, or a click would run it as well as the one connected below.
        QObject::disconnect(drucken, &QAction::triggered, nullptr, nullptr);
        QObject::connect(drucken, &QAction::triggered, &dialog, [&] {
            auto* seiten = dialog.findChild<QPrintPreviewWidget*>();
            if (!seiten)
                return;
            if (drucker.outputFormat() == QPrinter::PdfFormat) {
                const QString vorher = drucker.outputFileName();
                const dateiwahl::Wahl wahl = fragePdfDatei(
                    &dialog, drucker.outputFileName().isEmpty() ? pdfVorschlag : vorher);
                if (wahl.datei.isEmpty())
                    return;
                drucker.setOutputFileName(wahl.datei);
                // Must be set before print(), which emits paintRequested at once, and the handler
                // above reads it there. The empty string clears a consent left by an earlier
                // click.
                ersetzbar = wahl.ersetzen ? wahl.datei : QString();
                seiten->print();
                // The chosen name holds for this one run; the printer gets back the name it had,
                // even an empty one.
                drucker.setOutputFileName(vorher);
                if (ausgabe.flaeche && !ausgabe.flaeche->ausgabeDatei().empty())
                    if (const QString h = ablage::merke(ablage::Art::Pdf, wahl.datei); !h.isEmpty())
                        meldung::zeige(&dialog, meldung::Art::Information, h);
            } else {
                QPrintDialog frage(&drucker, &dialog);
                const Druckdialogdatei datei(frage, ausgabeOder(drucker, pdfVorschlag));
                bool bestaetigt = false;
                QObject::connect(&frage, &QDialog::accepted, &frage,
                                 [&] { bestaetigt = pdfBestaetigt(drucker); });
                if (frage.exec() != QDialog::Accepted)
                    return;
                datei.benenne(drucker);
                // Nothing is drawn on this path: the preview closes and the caller sees only
                // `warteschlange`.
                if (druckserver::sendetSelbst() &&
                    drucker.outputFormat() == QPrinter::NativeFormat &&
                    !drucker.printerName().isEmpty()) {
                    ausgabe.warteschlange = true;
                    dialog.accept();
                    return;
                }
                ersetzbar = bestaetigt ? drucker.outputFileName() : QString();
                seiten->print();
            }
            dialog.accept();
        });
    }
    // The handlers hold references to locals of this function. exec() returns only once the
    // preview has closed, so the locals outlive every call made meanwhile.
    dialog.exec();
    return ausgabe;
}

dateiwahl::Wahl fragePdfDatei(QWidget* eltern, const QString& vorschlag) {
    const dateiwahl::Startordner start(vorschlag);
    QFileDialog dialog(eltern, texte::q(druck_texte::PdfTitel), start.fuerQt(),
                       texte::q(druck_texte::PdfFilter));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(start.fuerQt());
    dateiwahl::Wahl wahl = dateiwahl::zeige(dialog);
    // The dialog worked with the name in the form made for Qt; callers get it translated back.
    wahl.datei = start.zurueck(wahl.datei);
    return wahl;
}

Ausgabe alsPdf(const QPrinter& vorbild, const dateiwahl::Wahl& wahl, const Auftrag& auftrag) {
    auto pdf = QtDrucker::pdfWie(vorbild, wahl.datei, wahl.ersetzen);
    const bool gedruckt = auftrag(*pdf);
    return {gedruckt, pdf};
}

} // namespace druckwege
