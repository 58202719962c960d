/*
 * Turns the session's wind chill sheet into a print job. The choice that other jobs use for a norm
 * list selects the chart here, and it runs through every step: the counts, the check, the title
 * and the source. The chart is one page of fixed size, while the lists go through the general
 * layout and start check.
 */
#include "core/print/windchillauftrag.h"

#include "core/sitzung/sitzung.h"
#include "core/windchill/windchill_texte.h"

namespace t = windchill_texte;

Druckangebot Windchillauftrag::angebot() const {
    Druckangebot a;
    a.normliste = t::RasterQuelle;
    // The lists stand by air temperature and then wind: there is nothing else to sort by.
    a.sortierung = {std::string(t::NachTemperatur), std::string(t::NachWind)};
    a.sortierbar = false;
    a.startSortierung = 0;
    a.seitenwahl = false;
    return a;
}

std::int32_t Windchillauftrag::listenZeilen() const {
    return m_sitzung.Windchillsaetze.anzahl();
}

void Windchillauftrag::messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                                  Drucklayout& layout) const {
    windchilldruck::messeSeite(drucker, wahl.ausrichtung, wahl.schriftIndex, layout);
}

Seitenanzeige Windchillauftrag::seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const {
    Seitenanzeige s;
    // This label describes the chart whichever source is chosen; only info and the layout follow
    // the choice.
    s.seiten = drucklayout::seitenLabelFuer(1, windchill::TabellenSaetze);
    if (wahl.normliste) {
        // The counts are set directly, since the chart does not divide into rows per page as the
        // table does.
        layout.SatzAnzahl = windchill::TabellenSaetze;
        layout.SeitenAnzahl = 1;
        s.info = t::RasterInfo;
    } else {
        s.info = drucklayout::seitenInfo(layout, false, 0, listenZeilen());
    }
    return s;
}

druckstart::Pruefung Windchillauftrag::pruefe(const Drucklayout& layout,
                                              const Druckwahl& wahl) const {
    // A fresh result already means print, so the chart needs only its counts and does not depend
    // on proSeite.
    druckstart::Pruefung p;
    if (wahl.normliste) {
        // The grid takes a smaller type where the page is narrow: it always fits.
        p.saetze = windchill::TabellenSaetze;
        p.seiten = 1;
        return p;
    }
    // The lists' texts fit their field by construction: only a page without room is refused.
    return druckstart::pruefe(layout, false, 1.0L, windchill::Nachkomma, true);
}

Windchillquelle Windchillauftrag::quelle(const Druckwahl& wahl) const {
    Windchillquelle q;
    q.raster = wahl.normliste;
    const Satzliste& saetze = m_sitzung.Windchillsaetze;
    // The chart is computed while printing, so rows are copied only for the lists.
    for (int i = 0; !q.raster && i < saetze.anzahl(); ++i) {
        const Satzliste::Satz s = saetze.satz(i);
        q.saetze.push_back({s[0], s[1], s[2]});
    }
    return q;
}

std::string Windchillauftrag::dokumenttitel(const Druckwahl& wahl) const {
    // The title needs only the flag, which saves copying the rows.
    Windchillquelle q;
    q.raster = wahl.normliste;
    return windchilldruck::dokumenttitel(q);
}

Druckauftrag::Abzug Windchillauftrag::abzug(const Druckwahl& wahl) const {
    // The source is captured by value, so the print keeps the rows as they were when the function
    // was made.
    return [q = quelle(wahl)](Druckflaeche& drucker, Drucklayout& layout,
                              const Fortschritt& fortschritt) {
        return windchilldruck::DruckeWindchill(drucker, layout, q, fortschritt);
    };
}
