/*
 * Turns a typed range into the records of the two-unit sheet. The range is checked first with the
 * rules for the current decimals; then each of its values is converted into the other unit and
 * both are formatted as list lines. The first refusal ends the work with a message and no records,
 * so a caller gets the full table or a reason, not a part.
 */
#include "core/sheet/blatttabelle.h"

#include "core/common/tabelle_texte.h"
#include "core/common/zahlformat.h"
#include "core/sheet/umrechnung.h"

namespace blatttabelle {

namespace t = tabelle_texte;

tabellenbereich::Regeln regeln(std::int32_t nachkomma) {
    return {nachkomma, umrechnung::maxVorkommastellen(nachkomma), false};
}

Tabelle baue(const Anfrage& anfrage, const TDatenblatt& blatt, std::int32_t nachkomma) {
    Tabelle tabelle;
    const tabellenbereich::Pruefung p =
        tabellenbereich::pruefe(anfrage.von, anfrage.bis, anfrage.schritt, regeln(nachkomma));
    if (!p.ok()) {
        tabelle.meldung = p.meldung;
        return tabelle;
    }
    tabelle.abwaerts = p.bereich.schritt < 0;
    tabelle.saetze.reserve(static_cast<std::size_t>(p.bereich.zeilen));
    // Each row takes its value from the range by index, so this loop keeps no running sum in which
    // rounding errors could add up.
    for (int i = 0; i < p.bereich.zeilen; ++i) {
        long double wert1 = 0.0L;
        long double wert2 = 0.0L;
        if (anfrage.einheit1) {
            wert1 = p.bereich.wert(i);
            wert2 = umrechnung::nachEinheit2(wert1, blatt.Kurs);
        } else {
            wert2 = p.bereich.wert(i);
            wert1 = umrechnung::nachEinheit1(wert2, blatt.Kurs);
        }
        Satzliste::Satz satz{umrechnung::zeile(wert1, nachkomma),
                             umrechnung::zeile(wert2, nachkomma)};
        // The width is known only once both values are formatted, so it is tested per record.
        // Either side can be the wide one.
        if (!umrechnung::passtInListe(satz[0]) || !umrechnung::passtInListe(satz[1])) {
            // The message quotes the value in the unit the range was typed in, even when the
            // converted line is the one that does not fit.
            const long double basis = anfrage.einheit1 ? wert1 : wert2;
            const std::string& kurz = anfrage.einheit1 ? blatt.Kurz1.str() : blatt.Kurz2.str();
            tabelle.meldung = std::string(t::Bei) + zahlformat::fest(basis, 0, nachkomma) + " " +
                              kurz + std::string(t::ZuBreitVor) +
                              std::to_string(umrechnung::MaxStellen) + std::string(t::ZuBreitNach);
            // Earlier rows did fit, but a table with a message must carry no records.
            tabelle.saetze.clear();
            return tabelle;
        }
        tabelle.saetze.push_back(std::move(satz));
    }
    return tabelle;
}

} // namespace blatttabelle
