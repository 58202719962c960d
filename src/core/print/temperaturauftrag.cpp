/*
 * Turns the session's temperature sheet into a print job. The print choice selects between the
 * sheet's own rows and the norm list of the one scale fixed at construction. seitenInfo writes the
 * record and page counts into the measured layout, which pruefe then reads. quelle collects the
 * data, and abzug wraps it in a function that does the printing later.
 */
#include "core/print/temperaturauftrag.h"

#include "core/print/druck_texte.h"
#include "core/sitzung/sitzung.h"
#include "core/temperature/skalen.h"
#include "core/temperature/temperatur_texte.h"

#include <vector>

// The session is kept by reference and must outlive the job, while the scale is settled here and
// does not follow a later change of input.
Temperaturauftrag::Temperaturauftrag(const Sitzung& sitzung, std::int32_t fokus)
    : m_sitzung(sitzung),
      m_normSkala(temperatur::fokus::gueltig(fokus) ? temperatur::fokus::skala(fokus)
                                                    : temperatur::Skala::Kelvin) {}

Druckangebot Temperaturauftrag::angebot() const {
    Druckangebot a;
    a.normliste =
        std::string(temperatur::name(m_normSkala)) + std::string(temperatur_texte::NormlisteVon);
    // The rows ascend in every scale alike: there is nothing to sort by.
    const std::vector<temperatur::Skala> skalen = temperatur::gezeigteSkalen(m_sitzung.Typ);
    // Offers two orders at most, and fewer if the variant shows fewer scales.
    for (std::size_t i = 0; i < 2 && i < skalen.size(); ++i)
        a.sortierung.push_back(druck_texte::Nach + std::string(temperatur::name(skalen[i])));
    a.sortierbar = false;
    a.startSortierung = 0;
    a.seitenwahl = false;
    return a;
}

bool Temperaturauftrag::listenSindTabelle() const {
    return m_sitzung.TemperaturTabelle;
}

std::int32_t Temperaturauftrag::listenZeilen() const {
    return m_sitzung.Temperatursaetze.anzahl();
}

void Temperaturauftrag::messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                                   Drucklayout& layout) const {
    temperaturdruck::messeSeite(drucker, wahl.ausrichtung, wahl.schriftIndex, layout,
                                m_sitzung.Typ);
}

Seitenanzeige Temperaturauftrag::seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const {
    // The line beside the page count tells the norm list's length, whatever is chosen.
    Temperaturquelle norm;
    norm.normliste = true;
    norm.normSkala = m_normSkala;
    // Works on a copy, because the call below writes SatzAnzahl and SeitenAnzahl and the caller's
    // layout must get those of the actual choice.
    Drucklayout normLayout = layout;
    drucklayout::seitenInfoFuerNormliste(normLayout, temperaturdruck::saetze(norm));
    Seitenanzeige s;
    s.seiten = drucklayout::seitenLabelFuer(normLayout.SeitenAnzahl, normLayout.SatzAnzahl);
    // Either branch also sets the counts in the caller's layout, not just the text.
    s.info = wahl.normliste
                 ? drucklayout::seitenInfoFuerNormliste(layout, temperaturdruck::saetze(norm))
                 : drucklayout::seitenInfo(layout, false, 0, listenZeilen());
    return s;
}

// With normliste passed as false, the check returns before it uses the rate, the decimals or the
// sort order.
druckstart::Pruefung Temperaturauftrag::pruefe(const Drucklayout& layout,
                                               const Druckwahl& wahl) const {
    // Temperature texts always fit their field: only a page without room is refused.
    return druckstart::pruefe(layout, false, m_sitzung.Datenblatt.Kurs, m_sitzung.Nachkomma,
                              wahl.sortierung != 1);
}

Temperaturquelle Temperaturauftrag::quelle(const Druckwahl& wahl) const {
    Temperaturquelle q;
    q.Typ = m_sitzung.Typ;
    q.normliste = wahl.normliste;
    q.normSkala = m_normSkala;
    const Satzliste& saetze = m_sitzung.Temperatursaetze;
    // The loop does not run for a norm list, whose records are computed while printing; saetze
    // then stays empty.
    for (int i = 0; !q.normliste && i < saetze.anzahl(); ++i) {
        const Satzliste::Satz s = saetze.satz(i);
        q.saetze.push_back({s[0], s[1], s[2]});
    }
    return q;
}

std::string Temperaturauftrag::dokumenttitel(const Druckwahl&) const {
    // The title depends on the variant alone, so a source without rows is enough.
    Temperaturquelle q;
    q.Typ = m_sitzung.Typ;
    return temperaturdruck::tabelle(q).Dokumenttitel;
}

Druckauftrag::Abzug Temperaturauftrag::abzug(const Druckwahl& wahl) const {
    // The function owns its copy of the source: later changes to the session's lists do not reach
    // the print, and the table's reference to q stays valid during the call.
    return [q = quelle(wahl)](Druckflaeche& drucker, Drucklayout& layout,
                              const Fortschritt& fortschritt) {
        return temperaturdruck::DruckeTemperaturen(drucker, layout, q, fortschritt);
    };
}
