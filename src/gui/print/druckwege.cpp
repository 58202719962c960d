#include "gui/print/druckwege.h"

#include "core/print/druck_texte.h"
#include "gui/print/druckqt.h"
#include "gui/ui/texte.h"

#include <QFileDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace druckwege {

bool waehleDrucker(QWidget* eltern, QPrinter& drucker) {
    QPrintDialog dialog(&drucker, eltern);
    dialog.setObjectName(QStringLiteral("Druckdialog"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

Ausgabe vorschau(QWidget* eltern, QPrinter& drucker, const Auftrag& auftrag) {
    QPrintPreviewDialog dialog(&drucker, eltern);
    dialog.setObjectName(QStringLiteral("Vorschau"));
    Ausgabe ausgabe;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* ziel) {
        auto flaeche = QtDrucker::auf(std::shared_ptr<QPrinter>(ziel, [](QPrinter*) {}));
        const bool bild =
            ziel->paintEngine() && ziel->paintEngine()->type() == QPaintEngine::Picture;
        const bool gedruckt = auftrag(*flaeche);
        // Only the run for the printer counts, not the pictures of the pages.
        if (!bild)
            ausgabe = {gedruckt, flaeche};
    });
    dialog.exec();
    return ausgabe;
}

QString fragePdfDatei(QWidget* eltern, const QString& vorschlag) {
    QFileDialog dialog(eltern, texte::q(druck_texte::PdfTitel), vorschlag,
                       texte::q(druck_texte::PdfFilter));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(vorschlag);
    // The file is never replaced, so there is nothing to confirm.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

Ausgabe alsPdf(const QPrinter& vorbild, const QString& datei, const Auftrag& auftrag) {
    auto pdf = QtDrucker::pdfWie(vorbild, datei);
    const bool gedruckt = auftrag(*pdf);
    return {gedruckt, pdf};
}

} // namespace druckwege
