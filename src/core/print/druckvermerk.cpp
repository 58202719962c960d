/*
 * Formats the print date and draws it with the rate's origin in one small line, leaving either
 * side blank when its text is empty.
 */
#include "core/print/druckvermerk.h"

#include "core/print/druck_texte.h"

namespace druckvermerk {

namespace {
// Below the top line in its 8-point font.
constexpr std::int32_t Zeile = 40;
} // namespace

std::string druckdatum(const Datum& heute) {
    return std::string(druck_texte::GedrucktAm) + datum::text(heute);
}

void zeichne(Druckflaeche& drucker, const Drucklayout& layout, const std::string& druckdatum,
             const std::string& herkunft) {
    if (druckdatum.empty() && herkunft.empty())
        return;
    // Name and size are kept and put back at the end, so the page's next text is measured and
    // drawn as before.
    const std::string name = drucker.schriftname();
    const int groesse = drucker.schriftgroesse();
    drucker.setzeSchriftname(druck_texte::Kopfschrift);
    drucker.setzeSchriftgroesse(8);
    drucker.setzeStil({});
    if (!druckdatum.empty())
        drucker.textAus(0, Zeile, druckdatum);
    // The width must be measured after the switch to 8 points, or the text would miss the right
    // edge.
    if (!herkunft.empty())
        drucker.textAus(layout.SeitenBreite - drucker.textBreite(herkunft), Zeile, herkunft);
    drucker.setzeSchriftname(name);
    drucker.setzeSchriftgroesse(groesse);
}

} // namespace druckvermerk
