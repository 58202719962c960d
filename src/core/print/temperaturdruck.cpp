/*
 * Builds the printable table of temperatures and hands it to the general table printer. The
 * source's variant decides the columns, for the heads and for each record alike, so the page must
 * be measured with that same variant. Records are made one at a time when the printer asks for
 * them, either from the stored rows or by computing a step of the norm list.
 */
#include "core/print/temperaturdruck.h"

#include "core/common/text.h"
#include "core/print/druck_texte.h"
#include "core/print/druckvermerk.h"
#include "core/temperature/skalen.h"
#include "core/temperature/temperatur_texte.h"

namespace temperaturdruck {

using temperatur::Skala;
namespace t = temperatur_texte;

namespace {

constexpr std::size_t Satzgrenze = 20;
constexpr std::size_t Zeilengrenze = 50;

// A list line right-aligned in the printed field, as the two-unit lines stand.
std::string feld(const std::string& zeile) {
    // Pads on the left to 17 characters, so a text of 4 gets 13 blanks. A longer text is not
    // padded, only limited to Satzgrenze.
    const std::size_t laenge = text::zeichenAnzahl(zeile);
    const auto breite = static_cast<std::size_t>(drucklayout::Feldbreite);
    const std::string voll = laenge < breite ? std::string(breite - laenge, ' ') + zeile : zeile;
    return text::kappen(voll, Satzgrenze);
}

// Fahrenheit leaves the switch for the final return, which gives the function a result on every
// path.
const std::string& spalte(const temperatur::Satz& satz, Skala skala) {
    switch (skala) {
    case Skala::Kelvin:
        return satz.K.str();
    case Skala::Celsius:
        return satz.C.str();
    case Skala::Fahrenheit:
        break;
    }
    return satz.F.str();
}

} // namespace

// Both ends count: a scale of 100 steps gives 101 records.
std::int32_t normSaetze(Skala skala) {
    return temperatur::normSchritte(skala) + 1;
}

std::int32_t saetze(const Temperaturquelle& quelle) {
    return quelle.normliste ? normSaetze(quelle.normSkala)
                            : static_cast<std::int32_t>(quelle.saetze.size());
}

Drucktabelle tabelle(const Temperaturquelle& quelle) {
    const std::vector<Skala> gezeigt = temperatur::gezeigteSkalen(quelle.Typ);
    Drucktabelle tab;
    const std::string zeile = temperatur::skalenzeile(quelle.Typ);
    tab.Untertitel =
        text::kappen(std::string(druck_texte::Art) + std::string(t::Temperaturen), Zeilengrenze);
    tab.Kurszeile = text::kappen(zeile, Zeilengrenze);
    for (Skala s : gezeigt)
        tab.koepfe.emplace_back(temperatur::zeichen(s));
    tab.Dokumenttitel = std::string(druck_texte::Programmname) + " '" + zeile + "'";
    tab.Druckdatum = druckvermerk::druckdatum(datum::heute());
    // The scales are copied because the local list ends with this function; the source is only
    // referenced, which spares copying its rows.
    tab.satz = [&quelle, gezeigt](std::int32_t i) {
        std::vector<std::string> texte;
        temperatur::Satz satz;
        if (quelle.normliste) {
            // Records count from 1 and steps from 0, so record 1 is step 0.
            satz = temperatur::satzAus(temperatur::normSatz(quelle.normSkala, i - 1));
        } else {
            // A number below 1 would wrap to a huge index, hence the test of i itself; outside the
            // list the result is an empty record.
            const auto index = static_cast<std::size_t>(i - 1);
            if (i < 1 || index >= quelle.saetze.size())
                return texte;
            satz = quelle.saetze[index];
        }
        for (Skala s : gezeigt)
            texte.push_back(feld(spalte(satz, s)));
        return texte;
    };
    return tab;
}

void messeSeite(Druckflaeche& drucker, Ausrichtung ausrichtung, int schriftIndex,
                Drucklayout& layout, std::uint8_t typ) {
    drucklayout::messeSeite(drucker, ausrichtung, schriftIndex, layout,
                            static_cast<int>(temperatur::gezeigteSkalen(typ).size()));
}

bool DruckeTemperaturen(Druckflaeche& drucker, Drucklayout& layout, const Temperaturquelle& quelle,
                        const std::function<void(std::int32_t)>& fortschritt) {
    // The temporary table lives until the printer returns, and the caller's source outlives both.
    return druckjob::DruckeTabelle(drucker, layout, tabelle(quelle), fortschritt);
}

} // namespace temperaturdruck
