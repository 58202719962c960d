#include "core/common/tabellentext.h"

namespace tabellentext {

namespace {

std::string verbunden(const std::vector<std::string>& felder, char trenner, bool quoten) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0)
            zeile.push_back(trenner);
        std::string f = feld(felder[i]);
        // A tab or line break inside a field would split it on the clipboard as well.
        if (!quoten) {
            for (char& c : f)
                if (c == '\t' || c == '\n' || c == '\r')
                    c = ' ';
            zeile += f;
            continue;
        }
        if (f.find_first_of(";\"\r\n") == std::string::npos) {
            zeile += f;
            continue;
        }
        zeile.push_back('"');
        for (const char c : f) {
            if (c == '"')
                zeile.push_back('"');
            zeile.push_back(c);
        }
        zeile.push_back('"');
    }
    return zeile;
}

} // namespace

std::string feld(std::string_view zeile) {
    const auto anfang = zeile.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return {};
    const auto ende = zeile.find_last_not_of(' ');
    return std::string(zeile.substr(anfang, ende - anfang + 1));
}

std::string datensatz(const std::vector<std::string>& felder) {
    return verbunden(felder, '\t', false);
}

std::string alle(const Tabelle& tabelle) {
    std::string text = datensatz(tabelle.kopf) + "\n";
    for (const auto& zeile : tabelle.zeilen)
        text += datensatz(zeile) + "\n";
    return text;
}

std::string csv(const Tabelle& tabelle) {
    std::string text(Bom);
    text += verbunden(tabelle.kopf, ';', true) + "\r\n";
    for (const auto& zeile : tabelle.zeilen)
        text += verbunden(zeile, ';', true) + "\r\n";
    return text;
}

} // namespace tabellentext
