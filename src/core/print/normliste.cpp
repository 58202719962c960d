/*
 * Makes the two texts of a norm-list record and finds how much of the list fits the printed field.
 */
#include "core/print/normliste.h"

#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/print/drucklayout.h"

namespace normliste {

Satztexte satz(std::int32_t i, long double kurs, std::int32_t nachkomma, bool nachEinheit1) {
    const long double zahl = static_cast<long double>(i);
    const long double wert = nachEinheit1 ? zahl * kurs : (1.0L / kurs) * zahl;
    return {zahlformat::ganz(i, drucklayout::Feldbreite),
            zahlformat::fest(wert, drucklayout::Feldbreite, nachkomma)};
}

bool passt(const Satztexte& satz) {
    const auto feld = static_cast<std::size_t>(drucklayout::Feldbreite);
    return text::zeichenAnzahl(satz.links) <= feld && text::zeichenAnzahl(satz.rechts) <= feld;
}

std::int32_t passendeSaetze(std::int32_t satzAnzahl, long double kurs, std::int32_t nachkomma,
                            bool nachEinheit1) {
    // Searches from the end: for a positive rate the smaller records are no wider. With rate 1 and
    // 14 decimals, record 100 needs 18 characters and record 99 needs 17, so 100 becomes 99.
    std::int32_t n = satzAnzahl;
    while (n > 0 && !passt(satz(n, kurs, nachkomma, nachEinheit1)))
        --n;
    return n;
}

} // namespace normliste
