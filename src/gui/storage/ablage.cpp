#include "gui/storage/ablage.h"

#include "core/common/pdfablage.h"
#include "gui/storage/einstellungen.h"
#include "gui/storage/pfade.h"

#include <filesystem>
#include <system_error>

namespace ablage {
namespace {

QString schluessel(Art art) {
    switch (art) {
    case Art::Pdf:
        return QStringLiteral("ordner/pdf");
    case Art::Csv:
        return QStringLiteral("ordner/csv");
    case Art::Xlsx:
        return QStringLiteral("ordner/xlsx");
    }
    return {};
}

// By the path's own bytes: Qt's file functions would look for other ones.
bool istOrdner(const QString& pfad) {
    std::error_code egal;
    const std::filesystem::path p = pfade::ausText(pfad);
    return !pfad.isEmpty() && p.is_absolute() && std::filesystem::is_directory(p, egal);
}

} // namespace

Dokumentablage dokumentablage() {
    Dokumentablage a;
    // Paths from the home keep its bytes.
    a.heim = pdfablage::heimordner();
    a.ordner = pdfablage::ablageordner(pfade::dokumentordner(), a.heim);
    a.angelegt = pdfablage::legeOrdnerAn(a.ordner, a.heim);
    return a;
}

QString dokumente() {
    // As the PDF without a printer finds it: never a folder made outside the home.
    const Dokumentablage a = dokumentablage();
    const QString text = pfade::alsText(a.ordner);
    return istOrdner(text) || a.heim.empty() ? text : pfade::alsText(a.heim);
}

QString ordner(Art art) {
    const QString zuletzt = einstellungen::lies(schluessel(art)).toString();
    return istOrdner(zuletzt) ? zuletzt : dokumente();
}

QString merke(Art art, const QString& datei) {
    const QString o = pfade::alsText(pfade::ausText(datei).parent_path());
    return istOrdner(o) ? einstellungen::schreibe(schluessel(art), o) : QString();
}

} // namespace ablage
