/*
 * Turns a typed range in one scale into finished list records, or into a message and no records.
 * The range is checked first, then each value is converted, formatted and put through the same
 * record check as a single insertion, and the first one refused ends the run.
 */
#include "core/temperature/temperaturtabelle.h"

#include "core/common/tabelle_texte.h"
#include "core/common/zahlformat.h"
#include "core/temperature/skalen.h"

namespace temperaturtabelle {

namespace t = tabelle_texte;
using temperatur::Skala;

tabellenbereich::Regeln regeln(Skala skala) {
    return {temperatur::Nachkomma, temperatur::MaxVorkomma, skala != Skala::Kelvin};
}

Tabelle baue(const Anfrage& anfrage) {
    Tabelle tabelle;
    const tabellenbereich::Pruefung p =
        tabellenbereich::pruefe(anfrage.von, anfrage.bis, anfrage.schritt, regeln(anfrage.skala));
    if (!p.ok()) {
        tabelle.meldung = p.meldung;
        return tabelle;
    }
    tabelle.abwaerts = p.bereich.schritt < 0;
    tabelle.saetze.reserve(static_cast<std::size_t>(p.bereich.zeilen));
    for (int i = 0; i < p.bereich.zeilen; ++i) {
        // Each value is taken from the range by its row number, not by adding the step to the
        // previous value, so no rounding error builds up here.
        const long double wert = p.bereich.wert(i);
        const temperatur::Werte werte = temperatur::umrechnen(anfrage.skala, wert);
        const temperatur::Satz satz = temperatur::satzAus(werte);
        const temperatur::Einfuegepruefung pruefung = temperatur::pruefeSatz(werte, satz);
        if (pruefung.abgelehnt()) {
            std::string bei = std::string(t::Bei) +
                              zahlformat::fest(wert, 0, temperatur::Nachkomma) + " " +
                              std::string(temperatur::zeichen(anfrage.skala));
            // The message names the value at which the loop stopped, in the requested scale;
            // excess width takes precedence over absolute zero.
            tabelle.meldung = pruefung.zuBreit ? bei + std::string(t::ZuBreitVor) +
                                                     std::to_string(temperatur::Listenbreite) +
                                                     std::string(t::ZuBreitNach)
                                               : bei + std::string(t::UnterNullpunkt);
            // Drops the rows already made, so that a message never comes with half a table.
            tabelle.saetze.clear();
            return tabelle;
        }
        tabelle.saetze.push_back({satz.K.str(), satz.C.str(), satz.F.str()});
    }
    return tabelle;
}

} // namespace temperaturtabelle
