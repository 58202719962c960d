#include "gui/storage/pfade.h"

#include "core/common/pdfablage.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

namespace pfade {

#ifdef _WIN32

std::filesystem::path ausText(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

QString alsText(const std::filesystem::path& pfad) {
    return QString::fromStdU16String(pfad.u16string());
}

QString fuerQt(const std::filesystem::path& datei, int) {
    return alsText(datei);
}

#else

std::filesystem::path ausText(const QString& text) {
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

QString alsText(const std::filesystem::path& pfad) {
    return QFile::decodeName(QByteArray::fromStdString(pfad.native()));
}

QString fuerQt(const std::filesystem::path& datei, int handle) {
    const QString text = alsText(datei);
    if (QFile::encodeName(text).toStdString() == datei.native() || handle < 0)
        return text;
    return QStringLiteral("/proc/self/fd/%1").arg(handle);
}

#endif

std::filesystem::path dokumentordner() {
    const std::filesystem::path heim = pdfablage::heimordner();
#ifndef _WIN32
    // Without HOME Qt would look for the folders at the file-system root.
    if (qEnvironmentVariableIsEmpty("HOME") && !heim.empty())
        qputenv("HOME", QByteArray::fromStdString(heim.native()));
#endif
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty())
        return heim;
    // Qt read HOME as text: the part that is the home gets its own bytes back.
    const QString heimText = alsText(heim);
    if (!heim.empty() && ordner.startsWith(heimText + QLatin1Char('/')))
        return heim / ausText(ordner.mid(heimText.size() + 1));
    return ausText(ordner);
}

} // namespace pfade
