#include "core/common/pdfablage.h"

#include "core/common/text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace pdfablage {

namespace {

// Control characters, and bytes that start no valid sequence.
bool steuerzeichen(char32_t cp) {
    return cp == 0xFFFD || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
}

// Marks and overrides of the writing direction: a name could show other than it is.
bool richtungszeichen(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

} // namespace

std::string dateiname(const std::string& titel) {
#ifdef _WIN32
    constexpr std::string_view verboten = "/\\:*?\"<>|";
#else
    constexpr std::string_view verboten = "/";
#endif
    std::string name;
    name.reserve(titel.size());
    for (std::size_t i = 0; i < titel.size();) {
        const std::size_t laenge = text::zeichenLaenge(titel, i);
        const char32_t cp = text::zeichenAn(titel, i);
        if (steuerzeichen(cp) || richtungszeichen(cp) ||
            (cp < 0x80 && verboten.find(static_cast<char>(cp)) != std::string_view::npos))
            name.push_back('_');
        else
            name.append(titel, i, laenge);
        i += laenge;
    }
    // A leading dot would hide the file; trailing dots and blanks are dropped on Windows.
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    if (!name.empty() && name.front() == '.')
        name.front() = '_';
    return name.empty() ? std::string("Ausdruck") : name;
}

std::filesystem::path freieDatei(const std::filesystem::path& ordner, const std::string& titel) {
    const std::string stamm = dateiname(titel);
    std::error_code fehler;
    for (int n = 1;; ++n) {
        const std::string name =
            n == 1 ? stamm + ".pdf" : stamm + " (" + std::to_string(n) + ").pdf";
        const std::filesystem::path pfad = ordner / std::u8string(name.begin(), name.end());
        // A folder that cannot be looked into counts as empty; writing then reports it.
        const auto art = std::filesystem::symlink_status(pfad, fehler).type();
        if (art == std::filesystem::file_type::not_found || art == std::filesystem::file_type::none)
            return pfad;
    }
}

std::filesystem::path heimordner() {
#ifdef _WIN32
    const char* name = "USERPROFILE";
#else
    const char* name = "HOME";
#endif
    if (const char* heim = std::getenv(name); heim && *heim)
        return std::filesystem::path(std::u8string(heim, heim + std::strlen(heim)));
#ifndef _WIN32
    if (const passwd* eintrag = ::getpwuid(::getuid());
        eintrag && eintrag->pw_dir && *eintrag->pw_dir)
        return std::filesystem::path(eintrag->pw_dir);
#endif
    return {};
}

bool darfAnlegen(const std::filesystem::path& ordner) {
    if (ordner.empty() || !ordner.is_absolute())
        return false;
    std::filesystem::path sauber = ordner.lexically_normal();
    if (!sauber.has_filename())
        sauber = sauber.parent_path();
    const std::filesystem::path eltern = sauber.parent_path();
    return !sauber.relative_path().empty() && eltern != sauber.root_path() &&
           !eltern.relative_path().empty();
}

bool istGanzesPdf(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    if (!f)
        return false;
    char kopf[5] = {};
    if (!f.read(kopf, 5) || std::string_view(kopf, 5) != "%PDF-")
        return false;
    f.seekg(0, std::ios::end);
    const std::streamoff groesse = f.tellg();
    const std::streamoff schluss = groesse < 64 ? groesse : 64;
    std::string ende(static_cast<std::size_t>(schluss), '\0');
    f.seekg(groesse - schluss);
    if (!f.read(ende.data(), schluss))
        return false;
    while (!ende.empty() && (ende.back() == '\n' || ende.back() == '\r' || ende.back() == ' '))
        ende.pop_back();
    return ende.size() >= 5 && ende.compare(ende.size() - 5, 5, "%%EOF") == 0;
}

} // namespace pdfablage
