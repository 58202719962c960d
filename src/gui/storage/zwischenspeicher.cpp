#include "gui/storage/zwischenspeicher.h"

#include "core/common/pdfablage.h"
#include "gui/storage/pfade.h"

#include <QStandardPaths>

namespace zwischenspeicher {

std::filesystem::path ordner() {
#ifdef _WIN32
    const QString lokal = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (lokal.isEmpty())
        return {};
    return pfade::ausText(lokal) / "wandlex";
#else
    // Read as bytes: a path that is no UTF-8 keeps its own bytes.
    const QByteArray xdg = qgetenv("XDG_CACHE_HOME");
    if (xdg.startsWith('/'))
        return std::filesystem::path(xdg.toStdString()) / "wandlex";
    const std::filesystem::path heim = pdfablage::heimordner();
    if (heim.empty())
        return {};
    return heim / ".cache" / "wandlex";
#endif
}

} // namespace zwischenspeicher
