#include "gui/storage/einstellungen.h"

#include "core/common/einstellungsdatei.h"
#include "core/common/ganzdatei.h"
#include "core/common/pdfablage.h"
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

fs::path datei() {
    return dateiFuer(QCoreApplication::applicationDirPath());
}

// A link or a folder in the file's place is no settings file of the program's.
einstellungsdatei::Werte werte(const fs::path& p) {
    std::error_code egal;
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
    return it == w.end() ? sonst : QVariant(pfade::ausBytes(it->second));
}

QString schreibe(const QString& schluessel, const QVariant& wert) {
    const fs::path p = datei();
    const QString kopf = texte::q(t::NichtGespeichert) + u'\r';
    if (p.empty())
        return einmal(p, kopf + texte::q(t::KeinOrt));
    einstellungsdatei::Werte w = werte(p);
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

} // namespace einstellungen
