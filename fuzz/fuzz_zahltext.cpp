// Fuzzes the number text routines: besides surviving any bytes, their results must agree
// with the text they were given.
#include "common/text.h"
#include "common/zahltext.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void pruefe(bool bedingung) {
    if (!bedingung)
        std::abort();
}

bool istDezimalzeichen(char c) {
    return c == ',' || c == '.' || c == ';';
}

bool gleich(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0; // the 80 significant bits, sign included
}

void zahlAusText(std::string_view text) {
    bool gueltig = true;
    std::uint8_t zeichen = 1, nachkomma = 1;
    const long double wert = ZahlAusText(text, gueltig, zeichen, nachkomma);
    if (!gueltig) {
        pruefe(wert == 0.0L && !std::signbit(wert) && zeichen == 0 && nachkomma == 0);
        return;
    }
    // An accepted text is ASCII: "-"? then digits and at most one mark.
    const std::string gelesen = text::kappen(text, 128);
    const std::size_t start = (!gelesen.empty() && gelesen[0] == '-') ? 1 : 0;
    pruefe(zeichen == gelesen.size() - start);
    const std::size_t marke = gelesen.find_first_of(",.;", start);
    const std::size_t erwarteteNachkomma =
        marke == std::string::npos ? 0 : gelesen.size() - marke - 1;
    pruefe(nachkomma == erwarteteNachkomma);
    pruefe(std::isfinite(wert));

    // Every decimal mark means the same.
    if (marke != std::string::npos) {
        for (const char andere : {',', '.', ';'}) {
            std::string getauscht = gelesen;
            getauscht[marke] = andere;
            bool g2 = false;
            std::uint8_t z2 = 0, n2 = 0;
            const long double w2 = ZahlAusText(getauscht, g2, z2, n2);
            pruefe(g2 && z2 == zeichen && n2 == nachkomma && gleich(w2, wert));
        }
    }
    for (std::size_t i = start; i < gelesen.size(); ++i)
        pruefe((gelesen[i] >= '0' && gelesen[i] <= '9') || istDezimalzeichen(gelesen[i]));
}

void ganzzahlAusText(std::string_view text) {
    bool gueltig = false;
    std::uint8_t zeichen = 0, nachkomma = 0;
    const long double wert = ZahlAusText(text, gueltig, zeichen, nachkomma);
    std::uint8_t code = 9;
    const std::int32_t ganz = GanzzahlAusText(text, code);
    if (!gueltig)
        pruefe(code == 1 && ganz == 0);
    else if (nachkomma > 0)
        pruefe(code == 2 && ganz == 0);
    else if (wert >= -2147483648.0L && wert <= 2147483647.0L)
        pruefe(code == 0 && static_cast<long double>(ganz) == wert);
    else
        pruefe(code == 0 && (ganz == INT32_MAX || ganz == INT32_MIN));
}

void zahlMitPunkten(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 5)
        return;
    std::int32_t zahl = 0;
    std::memcpy(&zahl, daten, 4);
    const std::int32_t breite = static_cast<std::int8_t>(daten[4]);
    const std::string text = ZahlMitPunkten(zahl, breite);
    std::string ohne;
    for (const char c : text)
        if (c != '.' && c != ' ')
            ohne += c;
    pruefe(ohne == std::to_string(zahl));
    pruefe(breite <= 1 || text.size() >= static_cast<std::size_t>(breite));
    pruefe(text.find("-.") == std::string::npos && text.front() != '.');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    zahlAusText(text);
    ganzzahlAusText(text);
    zahlMitPunkten(daten, groesse);
    return 0;
}
