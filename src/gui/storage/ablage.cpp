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

QString dokumente() {
    // As the PDF without a printer finds it: never a folder made outside the home.
    const std::filesystem::path heim = pdfablage::heimordner();
    const std::filesystem::path ordner = pdfablage::ablageordner(pfade::dokumentordner(), heim);
    pdfablage::legeOrdnerAn(ordner, heim);
    const QString text = pfade::alsText(ordner);
    return istOrdner(text) || heim.empty() ? text : pfade::alsText(heim);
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
