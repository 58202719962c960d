/*
 * Finds a place and a name for a document saved as a file, creates the folder if need be, and
 * checks a finished PDF. heimordner supplies the home that ablageordner, imHeim and legeOrdnerAn
 * measure against; ablageordner only chooses a folder, and legeOrdnerAn repeats the same two path
 * checks before it creates one. freieDatei builds its names with dateiname and reserves nothing,
 * so its result holds for the moment of the look. The path checks work on the written form alone
 * and never touch the disk.
 */
#include "core/common/pdfablage.h"

#include "core/common/text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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
        // Goes on by whole characters, so that a multi-byte letter is copied complete; titel is
        // UTF-8, and "a/b" becomes "a_b".
        const std::size_t laenge = text::zeichenLaenge(titel, i);
        const char32_t cp = text::zeichenAn(titel, i);
        // Without the test for cp < 0x80 the cast would cut U+012F down to 0x2F, the slash, and
        // replace a harmless letter.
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
    // Comes after the trimming: "..." is empty by now and gets the fallback name, while ".profil"
    // becomes "_profil".
    if (!name.empty() && name.front() == '.')
        name.front() = '_';
    return name.empty() ? std::string("Ausdruck") : name;
}

std::filesystem::path freieDatei(const std::filesystem::path& ordner, const std::string& titel,
                                 std::string_view endung) {
    const std::string stamm = dateiname(titel);
    const std::string punktEndung = "." + std::string(endung);
    std::error_code fehler;
    for (int n = 1;; ++n) {
        const std::string name =
            (n == 1 ? stamm : stamm + " (" + std::to_string(n) + ")") + punktEndung;
        // The u8string makes path read the bytes as UTF-8 instead of in the platform's narrow
        // encoding.
        const std::filesystem::path pfad = ordner / std::u8string(name.begin(), name.end());
        // A folder that cannot be looked into counts as empty; writing then reports it.
        const auto art = std::filesystem::symlink_status(pfad, fehler).type();
        // The type none stands for a failed look. If it did not end the search, a folder that
        // refuses every look would keep this loop running forever.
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
#ifdef _WIN32
    // Read as wide characters, so that a home outside the narrow code page keeps its name. An
    // empty variable counts as unset.
    if (const wchar_t* heim = _wgetenv(L"USERPROFILE"); heim && *heim)
        return std::filesystem::path(heim);
    (void)name;
#else
    // The native bytes: a HOME that is no valid UTF-8 stays that home.
    if (const char* heim = std::getenv(name); heim && *heim)
        return std::filesystem::path(std::string(heim));
#endif
#ifndef _WIN32
    if (const passwd* eintrag = ::getpwuid(::getuid());
        eintrag && eintrag->pw_dir && *eintrag->pw_dir)
        return std::filesystem::path(eintrag->pw_dir);
#endif
    return {};
}

// Judges the path only; whether the folder exists or could be written plays no part.
bool darfAnlegen(const std::filesystem::path& ordner) {
    if (ordner.empty() || !ordner.is_absolute())
        return false;
    std::filesystem::path sauber = ordner.lexically_normal();
    // "/Dokumente/" ends in an empty file name, and its parent would be "/Dokumente", which passes
    // the test below. Without the separator the parent is "/", and the folder is refused.
    if (!sauber.has_filename())
        sauber = sauber.parent_path();
    const std::filesystem::path eltern = sauber.parent_path();
    return !sauber.relative_path().empty() && eltern != sauber.root_path() &&
           !eltern.relative_path().empty();
}

// Compares component by component, so "/home/anna2" is not below "/home/anna", as a plain text
// prefix would have it. Normalizing first turns "/home/anna/../otto" into "/home/otto", which
// fails too.
bool imHeim(const std::filesystem::path& ordner, const std::filesystem::path& heim) {
    if (heim.empty() || !heim.is_absolute() || !ordner.is_absolute())
        return false;
    const std::filesystem::path o = ordner.lexically_normal();
    const std::filesystem::path h = heim.lexically_normal();
    auto oi = o.begin();
    for (auto hi = h.begin(); hi != h.end(); ++hi, ++oi) {
        if (hi->empty() && std::next(hi) == h.end()) // the trailing separator of "/home/anna/"
            break;
        if (oi == o.end() || *oi != *hi)
            return false;
    }
    // Something must follow the home's own components: the home itself, with or without a trailing
    // separator, is not below itself.
    for (; oi != o.end(); ++oi)
        if (!oi->empty())
            return *oi != "..";
    return false;
}

std::filesystem::path ablageordner(const std::filesystem::path& dokumente,
                                   const std::filesystem::path& heim) {
    std::error_code fehler;
    // With no home there is nothing to fall back on, so the documents folder is returned even if
    // it is missing; legeOrdnerAn then reports the failure.
    if (std::filesystem::is_directory(dokumente, fehler) ||
        (darfAnlegen(dokumente) && imHeim(dokumente, heim)) || heim.empty())
        return dokumente;
    return heim;
}

namespace {

// The "%1" must stay in the text: ordnerFehlschlag replaces it without testing whether it was
// found, and replace throws on npos.
constexpr const char* OrdnerNichtAngelegt = "Der Ordner „%1“ konnte nicht angelegt werden.";

ganzdatei::Ergebnis ordnerFehlschlag(const std::filesystem::path& ordner, std::error_code f) {
    std::string satz = OrdnerNichtAngelegt;
    const std::u8string name = ordner.filename().u8string();
    satz.replace(satz.find("%1"), 2, std::string(name.begin(), name.end()));
    ganzdatei::Ergebnis e;
#ifdef _WIN32
    // Windows codes are passed negated, as in ganzdatei_system.h; codes of the generic category,
    // such as the refusal in legeOrdnerAn, are errno values and stay positive.
    e.fehler = f.category() == std::system_category() ? -f.value() : f.value();
#else
    e.fehler = f.value();
#endif
    e.meldung = satz + "\rGrund: " + f.message() + "\rOrdner: " + ganzdatei::ordnerText(ordner);
    return e;
}

} // namespace

ganzdatei::Ergebnis legeOrdnerAn(const std::filesystem::path& ordner,
                                 const std::filesystem::path& heim) {
    std::error_code fehler;
    // A folder that exists is accepted wherever it lies; the limit to the home applies only to
    // creating.
    if (std::filesystem::is_directory(ordner, fehler)) {
        ganzdatei::Ergebnis e;
        e.ok = true;
        return e;
    }
    // The walk below relies on this check: it proves that the target begins with the components of
    // the home.
    if (!(darfAnlegen(ordner) && imHeim(ordner, heim)))
        return ordnerFehlschlag(ordner, std::make_error_code(std::errc::no_such_file_or_directory));
    // From the home down, one folder at a time, so that the failing one tells its reason.
    const std::filesystem::path ziel = ordner.lexically_normal();
    std::filesystem::path weg = heim.lexically_normal();
    auto it = ziel.begin();
    // Skips the home's components in the target, leaving out the empty one after a trailing
    // separator. For "/home/anna" and "/home/anna/Dokumente/PDF" the next step is "Dokumente",
    // then "PDF".
    for (auto hi = weg.begin(); hi != weg.end() && !hi->empty(); ++hi)
        ++it;
    for (; it != ziel.end(); ++it) {
        if (it->empty())
            continue;
        weg /= *it;
        // create_directory also returns false, but without an error, for a folder that is already
        // there; only a set error stops the walk.
        if (!std::filesystem::create_directory(weg, fehler) && fehler)
            return ordnerFehlschlag(weg, fehler);
    }
    ganzdatei::Ergebnis e;
    e.ok = true;
    return e;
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
    // The end marker is looked for in the last 64 bytes, or in the whole file if it is shorter;
    // the header check has already ensured at least 5 bytes.
    const std::streamoff schluss = groesse < 64 ? groesse : 64;
    std::string ende(static_cast<std::size_t>(schluss), '\0');
    f.seekg(groesse - schluss);
    if (!f.read(ende.data(), schluss))
        return false;
    // Line ends and blanks after the marker are tolerated, up to 59 of them: with more, the 64
    // bytes no longer hold all five characters of "%%EOF".
    while (!ende.empty() && (ende.back() == '\n' || ende.back() == '\r' || ende.back() == ' '))
        ende.pop_back();
    return ende.size() >= 5 && ende.compare(ende.size() - 5, 5, "%%EOF") == 0;
}

} // namespace pdfablage
