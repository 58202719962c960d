/*
 * Checks the three texts of a table request and turns them into a range of whole numbers, counted
 * in units of 10^-nachkomma, so that rows are computed without accumulating rounding errors.
 * pruefe reads the fields through liesFeld, then tests step, direction and row count in that
 * order; Bereich::wert later yields the value of a row. A non-empty meldung means that the range
 * must not be used.
 */
#include "core/common/tabellenbereich.h"

#include "core/common/feldpruefung.h"
#include "core/common/tabelle_texte.h"
#include "core/common/text.h"
#include "core/common/zahltext.h"

namespace tabellenbereich {

namespace t = tabelle_texte;

namespace {

constexpr std::size_t MaxZeichen = 128;

long double zehnHoch(std::int32_t n) {
    long double z = 1.0L;
    for (std::int32_t i = 0; i < n; ++i)
        z = z * 10.0L;
    return z;
}

// The digits of a text that the field check accepted, as a whole number of units of
// 10^-nachkomma. The reader looks at the first 128 characters only; so does this.
long long skaliert(std::string_view feldtext, std::uint8_t gelesenNachkomma,
                   std::int32_t nachkomma) {
    // The decimal separator is simply passed over: "12,5" gives 125, and with one decimal read and
    // three wanted the last loop makes it 12500.
    long long zahl = 0;
    bool minus = false;
    bool ziffernBegonnen = false;
    std::size_t pos = 0;
    // i counts characters, while pos counts bytes.
    for (std::size_t i = 0; i < MaxZeichen && pos < feldtext.size(); ++i) {
        const std::size_t laenge = text::zeichenLaenge(feldtext, pos);
        const char c = feldtext[pos];
        if (laenge == 1 && c >= '0' && c <= '9') {
            zahl = zahl * 10 + (c - '0');
            ziffernBegonnen = true;
        } else if (laenge == 1 && c == '-' && !ziffernBegonnen) {
            minus = true;
        }
        pos += laenge;
    }
    for (std::int32_t i = gelesenNachkomma; i < nachkomma; ++i)
        zahl *= 10;
    return minus ? -zahl : zahl;
}

struct Feldwert {
    std::string meldung;
    long long wert = 0;
};

Feldwert liesFeld(std::string_view text, std::string_view feld, const feldpruefung::Regeln& r) {
    const feldpruefung::Ergebnis e = feldpruefung::pruefe(text, r);
    if (e.fehler != feldpruefung::Fehler::Keiner)
        return {std::string(feld) + feldpruefung::meldung(e.fehler, r), 0};
    // Digits are gathered only after the check has passed, since skaliert itself rejects nothing.
    return {{}, skaliert(text, ZahlAusFeld(text).nachkomma, r.nachkomma)};
}

} // namespace

long double Bereich::wert(int i) const {
    // Widened before multiplying, so the product is not limited to int. With von 0, schritt 1 and
    // nachkomma 1, row 3 is 3/10, divided just once.
    const long long n = von + static_cast<long long>(i) * schritt;
    return static_cast<long double>(n) / zehnHoch(nachkomma);
}

Pruefung pruefe(std::string_view von, std::string_view bis, std::string_view schritt,
                const Regeln& regeln) {
    const feldpruefung::Regeln grenzen{regeln.nachkomma, regeln.vorkomma, regeln.negativErlaubt};
    // The step may be negative even where the bounds may not, or a table from 10 down to 0 could
    // not be asked for.
    const feldpruefung::Regeln schrittGrenzen{regeln.nachkomma, regeln.vorkomma, true};
    Pruefung p;
    p.bereich.nachkomma = regeln.nachkomma;
    const Feldwert v = liesFeld(von, t::FeldVon, grenzen);
    const Feldwert b = liesFeld(bis, t::FeldBis, grenzen);
    const Feldwert s = liesFeld(schritt, t::FeldSchritt, schrittGrenzen);
    // With several bad fields the first in the order Von, Bis, Schritt is reported.
    for (const Feldwert* f : {&v, &b, &s}) {
        if (!f->meldung.empty()) {
            p.meldung = f->meldung;
            return p;
        }
    }
    // Must precede the row count, which divides by the step.
    if (s.wert == 0) {
        p.meldung = t::SchrittNull;
        return p;
    }
    if (b.wert > v.wert && s.wert < 0) {
        p.meldung = t::SchrittAufwaerts;
        return p;
    }
    if (b.wert < v.wert && s.wert > 0) {
        p.meldung = t::SchrittAbwaerts;
        return p;
    }
    // Both fit 17 digits, so neither the span nor the count overflows.
    const long long zeilen = (b.wert - v.wert) / s.wert + 1;
    // The division drops the remainder: 0 to 10 by 3 gives 3 + 1 = 4 rows, ending at 9. Equal
    // bounds give one row with either sign of step. The limit is tested before the count is
    // narrowed to int.
    if (zeilen > MaxZeilen) {
        p.meldung = std::string(t::ZeilenVor) + mitPunkten(zeilen) + std::string(t::ZeilenMitte) +
                    mitPunkten(MaxZeilen) + std::string(t::ZeilenNach);
        return p;
    }
    p.bereich.von = v.wert;
    p.bereich.schritt = s.wert;
    p.bereich.zeilen = static_cast<int>(zeilen);
    return p;
}

std::string mitPunkten(long long zahl) {
    const bool minus = zahl < 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    unsigned long long rest = minus ? 0ULL - static_cast<unsigned long long>(zahl)
                                    : static_cast<unsigned long long>(zahl);
    std::string s;
    int k = 0;
    do {
        // Digits are put in from the right, and the dot goes in just before the fourth, seventh
        // and so on: 1234567 becomes "1.234.567", while 999 gets none.
        if (k > 0 && k % 3 == 0)
            s.insert(s.begin(), '.');
        s.insert(s.begin(), static_cast<char>('0' + rest % 10));
        rest /= 10;
        ++k;
    } while (rest > 0);
    return minus ? "-" + s : s;
}

} // namespace tabellenbereich
