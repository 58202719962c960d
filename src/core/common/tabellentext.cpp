#include "core/common/tabellentext.h"

#include "core/common/zahlformat.h"

namespace tabellentext {

namespace {

// "-" followed by digits with at most one decimal mark: a negative value of the lists.
bool istNegativeZahl(std::string_view f) {
    if (f.size() < 2 || f.front() != '-')
        return false;
    bool ziffer = false;
    bool marke = false;
    for (std::size_t i = 1; i < f.size();) {
        const char c = f[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
            ++i;
            continue;
        }
        if (marke)
            return false;
        marke = true;
        const std::string& trenner = zahlformat::dezimaltrenner();
        if (c == ',' || c == '.')
            ++i;
        else if (!trenner.empty() && f.substr(i, trenner.size()) == trenner)
            i += trenner.size();
        else
            return false;
    }
    return ziffer;
}

// Spreadsheets take a field that starts like this as a formula (or a command).
bool formelAnfang(std::string_view f) {
    if (f.empty())
        return false;
    switch (f.front()) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '-':
        return !istNegativeZahl(f);
    default:
        return false;
    }
}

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
        // An apostrophe before it makes the spreadsheet read the field as text.
        if (formelAnfang(f))
            f.insert(f.begin(), '\'');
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
