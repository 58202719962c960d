/*
 * Converts settings between INI text and a flat map of "gruppe/name" keys, and works out where the
 * settings file belongs. lies goes line by line, remembers the current group and decodes each
 * value; schreibe sorts the keys back into groups and encodes the values. Comments and the order
 * of lines do not survive a round trip, since only the map is kept and it is sorted. Nothing here
 * opens the file itself.
 */
#include "core/common/einstellungsdatei.h"

#include <cstdlib>

namespace einstellungsdatei {

namespace {

// Also drops '\r' at the end, so CRLF lines read like LF lines. It runs before the quotes are
// removed, which is why blanks inside quotes survive.
std::string ohneRand(std::string_view s) {
    std::size_t a = 0;
    std::size_t e = s.size();
    while (a < e && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return std::string(s.substr(a, e - a));
}

// Writes one to three bytes, enough for the at most four hex digits of an \x escape. 0xE4 becomes
// C3 A4.
void alsUtf8(std::string& aus, unsigned long c) {
    if (c < 0x80) {
        aus.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool istHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Qt's escapes: \\ \" \n \r \t \a \b \f \v \0, \xhhhh (one UTF-16 unit); quotes group blanks.
std::string entschluessle(std::string_view s) {
    std::string aus;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A bare quote is dropped wherever it stands; an escaped one is consumed together with its
        // backslash below and is kept.
        if (c == '"')
            continue;
        // A backslash as the last character has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == s.size()) {
            aus.push_back(c);
            continue;
        }
        const char n = s[++i];
        switch (n) {
        case 'n':
            aus.push_back('\n');
            break;
        case 'r':
            aus.push_back('\r');
            break;
        case 't':
            aus.push_back('\t');
            break;
        case 'a':
            aus.push_back('\a');
            break;
        case 'b':
            aus.push_back('\b');
            break;
        case 'f':
            aus.push_back('\f');
            break;
        case 'v':
            aus.push_back('\v');
            break;
        case '0':
            aus.push_back('\0');
            break;
        case 'x': {
            unsigned long z = 0;
            std::size_t k = 0;
            // Stops at the first character that is no hex digit, or after four. Without any digit,
            // z stays 0 and a zero byte is appended.
            for (; k < 4 && i + 1 + k < s.size() && istHex(s[i + 1 + k]); ++k)
                z = z * 16 + std::strtoul(std::string(1, s[i + 1 + k]).c_str(), nullptr, 16);
            i += k;
            alsUtf8(aus, z);
            break;
        }
        default:
            aus.push_back(n);
        }
    }
    return aus;
}

// As Qt writes a value: what its reader would take otherwise is escaped, and a value with
// blanks at its ends or with a comma (a list to Qt) or semicolon is quoted.
std::string verschluessle(const std::string& s) {
    std::string aus;
    // lies() trims the text around a value, so blanks at its ends would be lost without quotes.
    bool quote = !s.empty() && (s.front() == ' ' || s.back() == ' ');
    for (const char c : s) {
        switch (c) {
        case '\\':
            aus += "\\\\";
            break;
        case '"':
            aus += "\\\"";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '\0':
            aus += "\\0";
            break;
        default:
            // The cast keeps UTF-8 bytes out of this branch: where char is signed they are
            // negative and would compare below 0x20. They are written unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                aus += "\\x";
                aus.push_back(hex[(c >> 4) & 0xF]);
                aus.push_back(hex[c & 0xF]);
                continue;
            }
            quote = quote || c == ',' || c == ';' || c == '=';
            aus.push_back(c);
        }
    }
    return quote ? "\"" + aus + "\"" : aus;
}

} // namespace

// Blank lines, comments, lines without '=' and lines without a name are skipped. If a key occurs
// twice, the later value wins.
Werte lies(std::string_view inhalt) {
    Werte werte;
    std::string gruppe;
    while (!inhalt.empty()) {
        const std::size_t ende = inhalt.find('\n');
        const std::string zeile = ohneRand(inhalt.substr(0, ende));
        // Without a final newline, find() gives npos: the rest is the last line and the loop ends
        // after it.
        inhalt.remove_prefix(ende == std::string_view::npos ? inhalt.size() : ende + 1);
        if (zeile.empty() || zeile.front() == ';' || zeile.front() == '#')
            continue;
        if (zeile.front() == '[' && zeile.back() == ']') {
            // The first and last characters differ, so the line has at least two and the
            // subtraction cannot wrap.
            gruppe = zeile.substr(1, zeile.size() - 2);
            // "General" stands for keys without a group; schreibe() puts such keys back under that
            // heading.
            if (gruppe == "General")
                gruppe.clear();
            continue;
        }
        // The first '=' separates, so a value may contain further ones.
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string::npos)
            continue;
        const std::string name = ohneRand(std::string_view(zeile).substr(0, gleich));
        if (name.empty())
            continue;
        werte[gruppe.empty() ? name : gruppe + "/" + name] =
            entschluessle(ohneRand(std::string_view(zeile).substr(gleich + 1)));
    }
    return werte;
}

std::string schreibe(const Werte& werte) {
    std::map<std::string, std::map<std::string, std::string>> gruppen;
    for (const auto& [schluessel, wert] : werte) {
        // Splits at the last '/', so "a/b/c" is written as c in the group "a/b" and reads back as
        // the same key.
        const std::size_t strich = schluessel.rfind('/');
        if (strich == std::string::npos)
            gruppen["General"][schluessel] = wert;
        else
            gruppen[schluessel.substr(0, strich)][schluessel.substr(strich + 1)] = wert;
    }
    std::string aus;
    for (const auto& [gruppe, eintraege] : gruppen) {
        if (!aus.empty())
            aus += '\n';
        aus += "[" + gruppe + "]\n";
        for (const auto& [name, wert] : eintraege)
            aus += name + "=" + verschluessle(wert) + "\n";
    }
    return aus;
}

// Only builds the path; the folders need not exist. A relative XDG_CONFIG_HOME is passed over like
// an empty one, and callers must expect an empty result.
std::filesystem::path ort(const std::filesystem::path& heim) {
    std::filesystem::path ordner;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        ordner = std::filesystem::path(std::string(xdg));
    else if (!heim.empty() && heim.is_absolute())
        ordner = heim / ".config";
    else
        return {};
    return ordner / "wandlex" / "wandlex.conf";
}

} // namespace einstellungsdatei
