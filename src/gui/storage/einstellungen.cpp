#include "gui/storage/einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace einstellungen {
namespace {

QString datei() {
    return dateiFuer(QCoreApplication::applicationDirPath());
}

} // namespace

QString dateiFuer(const QString& programmordner) {
    const QDir ordner(programmordner);
    if (!programmordner.isEmpty() &&
        QFileInfo(ordner.filePath(QStringLiteral("portable"))).isFile())
        return ordner.filePath(QStringLiteral("wandlex.conf"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/wandlex/wandlex.conf");
}

QVariant lies(const QString& schluessel, const QVariant& sonst) {
    return QSettings(datei(), QSettings::IniFormat).value(schluessel, sonst);
}

void schreibe(const QString& schluessel, const QVariant& wert) {
    QSettings s(datei(), QSettings::IniFormat);
    s.setValue(schluessel, wert);
    s.sync();
}

} // namespace einstellungen
