/*
 * Judges the text of an input field against a sheet's rules and words the refusal. pruefe leaves
 * the parsing to ZahlAusFeld and only compares its findings with the limits. meldung needs the
 * same rules that pruefe was given, because it quotes their limits in the text.
 */
#include "core/common/feldpruefung.h"

#include "core/common/blaetter_texte.h"
#include "core/common/zahltext.h"

namespace feldpruefung {

namespace t = blaetter_texte;

Ergebnis pruefe(std::string_view feldtext, const Regeln& regeln) {
    const Feldzahl z = ZahlAusFeld(feldtext);
    Ergebnis e;
    e.wert = z.wert;
    // No check returns early, and each may overwrite the one before, so reordering them changes
    // the message. A negative value with three decimals where two are allowed is reported for its
    // decimals.
    if (!regeln.negativErlaubt && e.wert < 0.0L)
        e.fehler = Fehler::Negativ;
    if (!z.gueltig)
        e.fehler = Fehler::KeineZahl;
    if (z.nachkomma > regeln.nachkomma)
        e.fehler = Fehler::ZuVieleNachkommastellen;
    if (z.vorkomma > regeln.vorkomma)
        e.fehler = Fehler::ZuVieleVorkommastellen;
    return e;
}

std::string meldung(Fehler fehler, const Regeln& regeln) {
    switch (fehler) {
    case Fehler::KeineZahl:
        return std::string(t::KeineZahl);
    case Fehler::ZuVieleNachkommastellen:
        return std::string(t::NachkommaVor) + std::to_string(regeln.nachkomma) +
               std::string(t::NachkommaNach);
    case Fehler::ZuVieleVorkommastellen:
        return std::string(t::VorkommaVor) + std::to_string(regeln.vorkomma) +
               std::string(t::VorkommaNach);
    case Fehler::Negativ:
        return std::string(t::Negativ);
    case Fehler::Keiner:
        break;
    }
    return {};
}

std::string zuBreit(int stellen) {
    return std::string(t::ZuBreitVor) + std::to_string(stellen) + std::string(t::ZuBreitNach);
}

} // namespace feldpruefung
