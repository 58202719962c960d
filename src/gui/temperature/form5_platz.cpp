/*
 * Ranks the shown scales in their fixed order and derives each place from the rank, so a hidden
 * scale leaves no gap.
 */
#include "gui/temperature/form5_platz.h"

namespace form5_platz {

std::array<Platz, 3> plaetze(const temperatur::Variante& variante) {
    int gezeigt = 0;
    for (temperatur::Skala s : temperatur::Skalen)
        gezeigt += variante.zeigt(s) ? 1 : 0;
    const int ersteSpalte = gezeigt == 3 ? 8 : 60;
    std::array<Platz, 3> p{};
    int rang = 0;
    for (temperatur::Skala s : temperatur::Skalen) {
        Platz& platz = p[static_cast<std::size_t>(s)];
        platz.sichtbar = variante.zeigt(s);
        if (!platz.sichtbar)
            continue;
        // With only Celsius and Fahrenheit shown, the fields stand at 16 and 40, the columns at 60
        // and 164.
        platz.feldOben = 16 + 24 * rang;
        platz.spalteLinks = ersteSpalte + 104 * rang;
        ++rang;
    }
    return p;
}

} // namespace form5_platz
