/*
 * Stands between Qt's print dialog and file names that Qt can't open. Names go into the dialog's
 * field through fuerQt(), which may replace the folder by another name for it, and come back
 * through ausgabe(), which reverses that. Both share m_ordner, so the object has to live until
 * benenne() has run after the dialog. The browse button is redirected to waehle(), which takes the
 * same two ways.
 */
#include "gui/print/druckdialogdatei.h"

#include "core/common/pdfablage.h"
#include "core/print/druck_texte.h"
#include "gui/storage/pfade.h"
#include "gui/ui/texte.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

// Finds Qt's widgets by their object names; without the field the constructor changes nothing in
// the dialog.
Druckdialogdatei::Druckdialogdatei(QPrintDialog& dialog, const QString& datei)
    : m_dialog(dialog), m_feld(dialog.findChild<QLineEdit*>(QStringLiteral("filename"))),
      m_drucker(dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
    if (!m_feld)
        return;
    m_feld->setText(fuerQt(datei));
    if (auto* knopf = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))) {
        // Removes Qt's own handler; otherwise one click would open two file dialogs.
        QObject::disconnect(knopf, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(knopf, &QAbstractButton::clicked, &dialog, [this] { waehle(); });
    }
}

Druckdialogdatei::~Druckdialogdatei() = default;

QString Druckdialogdatei::fuerQt(const QString& datei) {
    if (pfade::qtKannEsOeffnen(datei))
        return datei;
    // Kept for the object's lifetime, as ausgabe() needs it to turn the name back. Several can
    // gather when the user browses more than once.
    auto ordner = std::make_unique<dateiwahl::Startordner>(datei);
    const QString name = ordner->fuerQt();
    m_ordner.push_back(std::move(ordner));
    return name;
}

QString Druckdialogdatei::ausgabe(const QString& qt) const {
    // A folder that doesn't know the name gives it back unchanged, so a different result is the
    // match.
    for (const auto& ordner : m_ordner)
        if (const QString datei = ordner->zurueck(qt); datei != qt)
            return datei;
    // Qt puts a name typed without a folder into the home, as Qt reads the home.
    const QString heim = pfade::alsText(pdfablage::heimordner());
    // Swaps Qt's reading of the home for the real one: with "/home/x", "/home/x/a.pdf" is cut to
    // "a.pdf" and put under heimordner().
    const QString heimQt = QDir::homePath();
    if (m_feld && QDir::isRelativePath(m_feld->text()) && !pfade::qtKannEsOeffnen(heim) &&
        qt.startsWith(heimQt + u'/'))
        return pfade::alsText(pdfablage::heimordner() / pfade::ausText(qt.mid(heimQt.size() + 1)));
    return qt;
}

void Druckdialogdatei::benenne(QPrinter& drucker) const {
    if (const QString datei = ausgabe(drucker.outputFileName()); datei != drucker.outputFileName())
        drucker.setOutputFileName(datei);
}

QString Druckdialogdatei::imFeld() const {
    // Needs the field; waehle() is the caller, and it is connected only when the field was found.
    const QString text = m_feld->text();
    if (QDir::isRelativePath(text))
        return pfade::alsText(pdfablage::heimordner() / pfade::ausText(text));
    return ausgabe(text);
}

// As Qt's own "…" does: the chosen file goes into the field, the output becomes the PDF, and
// an existing file is asked about once, when the dialog is taken.
void Druckdialogdatei::waehle() {
    dateiwahl::Aufruf aufruf{QCoreApplication::translate("QPrintDialog", "Print To File ..."),
                             imFeld(), texte::q(druck_texte::PdfFilter), QStringLiteral("pdf")};
    aufruf.fragen = false;
    const dateiwahl::Wahl wahl = dateiwahl::speichern(&m_dialog, aufruf);
    // No file chosen: field and printer stay as they were.
    if (wahl.datei.isEmpty())
        return;
    m_feld->setText(fuerQt(wahl.datei));
    // Qt's dialog lists printing to a PDF file as the last entry.
    if (m_drucker)
        m_drucker->setCurrentIndex(m_drucker->count() - 1);
}
