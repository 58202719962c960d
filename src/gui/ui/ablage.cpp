/*
 * Remembers a folder for each kind of file and offers it again as long as it exists, else the
 * documents folder. merke() writes the setting that ordner() reads, both under the key from
 * schluessel().
 */
#include "gui/ui/ablage.h"

#include "core/common/pdfablage.h"
#include "gui/ui/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ablage {
namespace {

QString schluessel(Art art) {
    switch (art) {
    case Art::Pdf:
        return QStringLiteral("ordner/pdf");
    case Art::Csv:
        return QStringLiteral("ordner/csv");
    case Art::Xlsx:
        return QStringLiteral("ordner/xlsx");
    }
    return {};
}

// Relative paths are refused because their meaning would change with the working directory.
bool istOrdner(const QString& pfad) {
    return !pfad.isEmpty() && QDir::isAbsolutePath(pfad) && QFileInfo(pfad).isDir();
}

} // namespace

QString dokumente() {
    const std::filesystem::path heim = pdfablage::heimordner();
    // Without HOME Qt would look for the folders at the file-system root.
    if (qEnvironmentVariableIsEmpty("HOME") && !heim.empty())
        qputenv("HOME", QByteArray::fromStdString(heim.string()));
    const QString heimText = QString::fromStdU16String(heim.u16string());
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty())
        return heimText;
    // The result of mkpath() is not looked at; the check below asks the disk again and falls back
    // to the home folder if there is still no such folder.
    if (!QFileInfo(ordner).isDir() && pdfablage::darfAnlegen(ordner.toStdU16String()))
        QDir().mkpath(ordner);
    if (!QFileInfo(ordner).isDir() && istOrdner(heimText))
        return heimText;
    return ordner;
}

QString ordner(Art art) {
    const QString zuletzt = einstellungen::lies(schluessel(art)).toString();
    return istOrdner(zuletzt) ? zuletzt : dokumente();
}

void merke(Art art, const QString& datei) {
    // Cuts off the file name: "/home/a/x.pdf" is remembered as "/home/a".
    const QString o = QFileInfo(datei).absolutePath();
    if (istOrdner(o))
        einstellungen::schreibe(schluessel(art), o);
}

} // namespace ablage
