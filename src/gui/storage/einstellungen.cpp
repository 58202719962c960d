#include "gui/storage/einstellungen.h"

#include "core/common/text.h"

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

namespace {
QString tabellenschluessel(int typ, const char* teil) {
    return QStringLiteral("tabelle/%1/%2").arg(typ).arg(QString::fromLatin1(teil));
}

// The file is anyone's to edit: no more than a field takes comes back.
QString feldtext(const QVariant& wert) {
    const QByteArray utf8 = wert.toString().toUtf8();
    return QString::fromStdString(text::kappen(std::string_view(utf8.data(), utf8.size()), 17));
}
} // namespace

LetzteTabelle letzteTabelle(int typ) {
    QSettings s(datei(), QSettings::IniFormat);
    LetzteTabelle t;
    bool zahl = false;
    const int einheit = s.value(tabellenschluessel(typ, "einheit")).toInt(&zahl);
    if (!zahl || einheit < 0)
        return t;
    t.von = feldtext(s.value(tabellenschluessel(typ, "von")));
    t.bis = feldtext(s.value(tabellenschluessel(typ, "bis")));
    t.schritt = feldtext(s.value(tabellenschluessel(typ, "schritt")));
    t.einheit = einheit;
    return t;
}

void merkeTabelle(int typ, const LetzteTabelle& tabelle) {
    QSettings s(datei(), QSettings::IniFormat);
    s.setValue(tabellenschluessel(typ, "von"), tabelle.von);
    s.setValue(tabellenschluessel(typ, "bis"), tabelle.bis);
    s.setValue(tabellenschluessel(typ, "schritt"), tabelle.schritt);
    s.setValue(tabellenschluessel(typ, "einheit"), tabelle.einheit);
    s.sync();
}

} // namespace einstellungen
