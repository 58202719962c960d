#pragma once

#include <QString>
#include <QVariant>

// What the program remembers across runs (the last folders, the chosen printer), in its
// settings file in the user's configuration folder. The file is looked up at every access,
// so a test that points XDG_CONFIG_HOME elsewhere gets its own.
namespace einstellungen {

QVariant lies(const QString& schluessel, const QVariant& sonst = {});
void schreibe(const QString& schluessel, const QVariant& wert);

// The last table a sheet made for a variant: its texts as typed and the unit's index.
struct LetzteTabelle {
    QString von, bis, schritt;
    int einheit = -1; // -1: none made yet
};
LetzteTabelle letzteTabelle(int typ);
void merkeTabelle(int typ, const LetzteTabelle& tabelle);

} // namespace einstellungen
