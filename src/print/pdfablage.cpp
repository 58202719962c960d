#include "print/pdfablage.h"

#include <string_view>
#include <system_error>

namespace pdfablage {

std::string dateiname(const std::string& titel) {
#ifdef _WIN32
    constexpr std::string_view verboten = "/\\:*?\"<>|";
#else
    constexpr std::string_view verboten = "/";
#endif
    std::string name;
    name.reserve(titel.size());
    for (const char c : titel) {
        const auto u = static_cast<unsigned char>(c);
        name.push_back(u < 0x20 || verboten.find(c) != std::string_view::npos ? '_' : c);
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
        if (!std::filesystem::exists(pfad, fehler))
            return pfad;
    }
}

} // namespace pdfablage
