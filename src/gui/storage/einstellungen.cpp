/*
 * Reads and writes single settings by way of the whole file. Each access works out the path anew
 * and parses the file, so no values are cached between calls; a write merges its values into what
 * was read and replaces the file. Failed writes come back as text for the user, and the table
 * functions are built on the same two calls.
 */
#include "gui/storage/einstellungen.h"

#include "core/common/einstellungsdatei.h"
#include "core/common/ganzdatei.h"
#include "core/common/pdfablage.h"
#include "core/common/text.h"
#include "gui/storage/einstellungen_texte.h"
#include "gui/storage/pfade.h"
#include "gui/ui/texte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace einstellungen {
namespace {

namespace t = einstellungen_texte;
namespace fs = std::filesystem;

// Set while a Testdatei lives and pointing into it; null means the ordinary place.
const fs::path* testdatei = nullptr;

fs::path datei() {
    return testdatei ? *testdatei : dateiFuer(QCoreApplication::applicationDirPath());
}

// A link or a folder in the file's place is no settings file of the program's.
einstellungsdatei::Werte werte(const fs::path& p) {
    std::error_code egal;
    // symlink_status looks at the link itself, where status would follow it and accept a link to a
    // regular file.
    if (p.empty() || !fs::is_regular_file(fs::symlink_status(p, egal)))
        return {};
    std::ifstream f(p, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return einstellungsdatei::lies(inhalt);
}

// The text once for each file that could not be written.
QString einmal(const fs::path& p, const QString& text) {
    static std::set<fs::path> gemeldet;
    return gemeldet.insert(p).second ? text : QString();
}

} // namespace

fs::path dateiFuer(const QString& programmordner) {
    const QDir ordner(programmordner);
    // An empty folder name must not reach the test, because QDir takes it for the current
    // directory.
    if (!programmordner.isEmpty() &&
        QFileInfo(ordner.filePath(QStringLiteral("portable"))).isFile())
        return pfade::ausText(ordner.filePath(QStringLiteral("wandlex.conf")));
#ifdef _WIN32
    return pfade::ausText(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/wandlex/wandlex.conf"));
#else
    return einstellungsdatei::ort(pdfablage::heimordner());
#endif
}

QVariant lies(const QString& schluessel, const QVariant& sonst) {
    const einstellungsdatei::Werte w = werte(datei());
    const auto it = w.find(texte::utf8(schluessel));
    // The fallback is for a missing key only; a key stored with an empty value gives that empty
    // value.
    return it == w.end() ? sonst : QVariant(pfade::ausBytes(it->second));
}

QString schreibe(const QString& schluessel, const QVariant& wert) {
    return schreibe({{schluessel, wert}});
}

QString schreibe(const std::vector<std::pair<QString, QVariant>>& neu) {
    const fs::path p = datei();
    const QString kopf = texte::q(t::NichtGespeichert) + u'\r';
    if (p.empty())
        return einmal(p, kopf + texte::q(t::KeinOrt));
    // The file is written whole, so the present entries are read first; without them a save of one
    // key would drop the others. A key given twice in neu keeps its last value.
    einstellungsdatei::Werte w = werte(p);
    for (const auto& [schluessel, wert] : neu)
        w[texte::utf8(schluessel)] = pfade::alsBytes(wert.toString());
    std::error_code fehler;
    fs::create_directories(p.parent_path(), fehler);
    if (fehler)
        return einmal(p, kopf + texte::q(t::OrdnerFehlt).arg(pfade::alsText(p.parent_path())) +
                             u'\r' + texte::q(t::Grund) + texte::q(fehler.message()));
    const ganzdatei::Ergebnis r =
        ganzdatei::schreibe(p, einstellungsdatei::schreibe(w), ganzdatei::Vorhanden::Ersetzen);
    return r ? QString() : einmal(p, kopf + texte::q(r.meldung));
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
    LetzteTabelle t;
    bool zahl = false;
    const int einheit = lies(tabellenschluessel(typ, "einheit")).toInt(&zahl);
    // A missing or non-numeric unit leaves zahl false; like a negative one it counts as no table
    // made, and the texts are not read.
    if (!zahl || einheit < 0)
        return t;
    t.von = feldtext(lies(tabellenschluessel(typ, "von")));
    t.bis = feldtext(lies(tabellenschluessel(typ, "bis")));
    t.schritt = feldtext(lies(tabellenschluessel(typ, "schritt")));
    t.einheit = einheit;
    return t;
}

QString merkeTabelle(int typ, const LetzteTabelle& tabelle) {
    // One call for all four, so they reach the file in a single write.
    return schreibe({{tabellenschluessel(typ, "von"), tabelle.von},
                     {tabellenschluessel(typ, "bis"), tabelle.bis},
                     {tabellenschluessel(typ, "schritt"), tabelle.schritt},
                     {tabellenschluessel(typ, "einheit"), tabelle.einheit}});
}

Testdatei::Testdatei(fs::path datei) : m_datei(std::move(datei)), m_vorher(testdatei) {
    // The address of the object's own member is shared, hence no copying. Nested objects must end
    // in reverse order, since each puts back the pointer it found.
    testdatei = &m_datei;
}

Testdatei::~Testdatei() {
    testdatei = m_vorher;
}

} // namespace einstellungen
