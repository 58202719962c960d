#pragma once

#include <QString>
#include <QVariant>
#include <filesystem>
#include <utility>
#include <vector>

// What the program remembers across runs (the last folders, the chosen printer), in its
// settings file in the user's configuration folder, or beside the program where a file
// `portable` lies there (the portable zip for Windows). The file is looked up at every access,
// so a test that points XDG_CONFIG_HOME elsewhere gets its own. It is written whole through
// the program's file writer: never through a link in its place (the link is replaced), and
// without a lock to wait for.
namespace einstellungen {

// The settings file of a program in `programmordner`, by its own bytes.
std::filesystem::path dateiFuer(const QString& programmordner);

QVariant lies(const QString& schluessel, const QVariant& sonst = {});

// Stores the value. When the file cannot be written, the text to show the user, the first
// time only for that file; empty otherwise. The program goes on either way.
QString schreibe(const QString& schluessel, const QVariant& wert);
// Stores all of them in one write of the file; the same text as above.
QString schreibe(const std::vector<std::pair<QString, QVariant>>& werte);

// The last table a sheet made for a variant: its texts as typed and the unit's index.
struct LetzteTabelle {
    QString von, bis, schritt;
    int einheit = -1; // -1: none made yet
};
LetzteTabelle letzteTabelle(int typ);
// The text to show when it could not be stored, as `schreibe` gives it.
QString merkeTabelle(int typ, const LetzteTabelle& tabelle);

// For tests: the settings are `datei` while this lives, on every system (on Windows no
// environment variable moves them).
class Testdatei {
public:
    explicit Testdatei(std::filesystem::path datei);
    ~Testdatei();
    Testdatei(const Testdatei&) = delete;
    Testdatei& operator=(const Testdatei&) = delete;

private:
    std::filesystem::path m_datei;
    const std::filesystem::path* m_vorher;
};

} // namespace einstellungen
