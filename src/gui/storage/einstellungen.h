#pragma once

#include <QString>
#include <QVariant>

// What the program remembers across runs (the last folders, the chosen printer), in its
// settings file in the user's configuration folder, or beside the program where a file
// `portable` lies there (the portable zip for Windows). The file is looked up at every access,
// so a test that points XDG_CONFIG_HOME elsewhere gets its own.
namespace einstellungen {

// The settings file of a program in `programmordner`.
QString dateiFuer(const QString& programmordner);

QVariant lies(const QString& schluessel, const QVariant& sonst = {});
void schreibe(const QString& schluessel, const QVariant& wert);

} // namespace einstellungen
