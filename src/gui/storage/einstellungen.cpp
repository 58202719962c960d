#include "gui/storage/einstellungen.h"

#include <QSettings>
#include <QStandardPaths>

namespace einstellungen {
namespace {

QString datei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/wandlex/wandlex.conf");
}

} // namespace

QVariant lies(const QString& schluessel, const QVariant& sonst) {
    return QSettings(datei(), QSettings::IniFormat).value(schluessel, sonst);
}

void schreibe(const QString& schluessel, const QVariant& wert) {
    QSettings s(datei(), QSettings::IniFormat);
    s.setValue(schluessel, wert);
    s.sync();
}

} // namespace einstellungen
