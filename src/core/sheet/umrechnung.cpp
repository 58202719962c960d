/*
 * Converts values between two units by one rate, lays them out as list lines and checks typed
 * numbers against what such a line can hold. The decimals and their mark take their share of the
 * line first and the digits before the mark get the rest, so reading, messages and formatting
 * agree only when they are given the same nachkomma. Nothing is stored between calls. The caller
 * has to keep the rate 0 away from the rate lines and from the way back to unit 1, which divide by
 * it.
 */
#include "core/sheet/umrechnung.h"

#include "core/common/feldpruefung.h"
#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/sheet/blatt_texte.h"

namespace umrechnung {
namespace t = blatt_texte;

// Without decimals there is no mark either: 2 decimals take 3 characters, 0 take none.
int dezimalraum(std::int32_t nachkomma) {
    return nachkomma > 0 ? nachkomma + 1 : 0;
}

// With 2 decimals 17 - 3 = 14 places remain before the mark.
int maxVorkommastellen(std::int32_t nachkomma) {
    return MaxStellen - dezimalraum(nachkomma);
}

// The width is a minimum, so a large value gives a longer line; the cut at 20 lies above 17, which
// lets passtInListe still notice it.
std::string zeile(long double wert, std::int32_t nachkomma) {
    return text::kappen(zahlformat::fest(wert, MaxStellen, nachkomma), ZeilenKapazitaet);
}

bool passtInListe(std::string_view zeile) {
    return text::zeichenAnzahl(zeile) <= static_cast<std::size_t>(MaxStellen);
}

namespace {
feldpruefung::Regeln regeln(std::int32_t nachkomma) {
    return {nachkomma, maxVorkommastellen(nachkomma), false};
}
} // namespace

Eingabe liesEingabe(std::string_view text, std::int32_t nachkomma) {
    const feldpruefung::Ergebnis e = feldpruefung::pruefe(text, regeln(nachkomma));
    return {static_cast<int>(e.fehler), e.wert};
}

std::string fehlertext(int fehler, std::int32_t nachkomma) {
    if (fehler < KeinFehler || fehler > Negativ)
        return {};
    return feldpruefung::meldung(static_cast<feldpruefung::Fehler>(fehler), regeln(nachkomma));
}

std::string zuLangText() {
    return feldpruefung::zuBreit(MaxStellen);
}

std::string rundungsHinweis(std::int32_t nachkomma) {
    return text::kappen(
        std::string(t::RundungVor) + std::to_string(nachkomma) + std::string(t::RundungNach), 128);
}

Kurszeilen kurszeilen(std::uint8_t typ, const TDatenblatt& blatt) {
    const long double kehrwert = 1.0L / blatt.Kurs;
    std::string hin, zurueck;
    // Code 11 has fixed decimals, 5 for the rate and 6 for its reciprocal: 1.25 gives 1.25000 and
    // 0.800000.
    if (typ == 11) {
        hin = zahlformat::fest(blatt.Kurs, 7, 5);
        zurueck = zahlformat::fest(kehrwert, 8, 6);
    } else {
        hin = zahlformat::kurszahl(blatt.Kurs);
        zurueck = zahlformat::kurszahl(kehrwert);
    }
    return {"1 " + blatt.Name1.str() + " = " + hin + " " + blatt.Name2.str(),
            "1 " + blatt.Name2.str() + " = " + zurueck + " " + blatt.Name1.str()};
}

std::string einheitText(std::string_view art, std::string_view name) {
    return text::kappen(std::string(art) + std::string(name), 50);
}

long double nachEinheit2(long double wert1, long double kurs) {
    return wert1 * kurs;
}

long double nachEinheit1(long double wert2, long double kurs) {
    return wert2 / kurs;
}

// The base side is n itself and the other is computed: n = 4 at rate 2.5 gives 4 and 10 on unit 1,
// but 1.6 and 4 on unit 2.
Satz normsatz(int n, bool basisEinheit1, long double kurs) {
    Satz s;
    if (basisEinheit1) {
        s.wert1 = static_cast<long double>(n);
        s.wert2 = nachEinheit2(s.wert1, kurs);
    } else {
        s.wert2 = static_cast<long double>(n);
        s.wert1 = nachEinheit1(s.wert2, kurs);
    }
    return s;
}

} // namespace umrechnung
