/*
 * Answers the print options and starts the print for the two-unit sheet by joining the session's
 * state with the user's choice. Page sizes and page texts come from drucklayout, the check from
 * druckstart, and the printing from druckjob, which works on the Druckquelle that quelle gathers.
 * The check and the source both take the sorting from nachEinheit1, so they agree on it.
 */
#include "core/print/blattauftrag.h"

#include "core/print/druck_texte.h"
#include "core/sitzung/sitzung.h"

namespace {

// The first sorting is by unit 1, the second by unit 2.
bool nachEinheit1(const Druckwahl& wahl) {
    // Any value but 1 counts as the first sorting.
    return wahl.sortierung != 1;
}

} // namespace

Druckangebot Blattauftrag::angebot() const {
    Druckangebot a;
    a.normliste = druck_texte::Normliste;
    // The order matters: index 0 and 1 here are the values that startSortierung and nachEinheit1
    // work with.
    a.sortierung = {druck_texte::Nach + m_sitzung.Datenblatt.Name1.str(),
                    druck_texte::Nach + m_sitzung.Datenblatt.Name2.str()};
    // If the input is in neither unit, startSortierung keeps the default of Druckangebot.
    const std::int32_t fokus = m_sitzung.Fokus2;
    if (fokus2::istEinheit1(fokus))
        a.startSortierung = 0;
    else if (fokus2::istEinheit2(fokus))
        a.startSortierung = 1;
    a.seitenwahl = true;
    return a;
}

bool Blattauftrag::listenSindTabelle() const {
    return m_sitzung.BlattTabelle;
}

std::int32_t Blattauftrag::listenZeilen() const {
    return m_sitzung.Blattsaetze.anzahl();
}

void Blattauftrag::messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                              Drucklayout& layout) const {
    drucklayout::messeSeite(drucker, wahl.ausrichtung, wahl.schriftIndex, layout);
}

Seitenanzeige Blattauftrag::seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const {
    Seitenanzeige s;
    s.seiten = drucklayout::seitenLabel(wahl.normSeiten, layout.proSeite());
    s.info = drucklayout::seitenInfo(layout, wahl.normliste, wahl.normSeiten, listenZeilen());
    return s;
}

druckstart::Pruefung Blattauftrag::pruefe(const Drucklayout& layout, const Druckwahl& wahl) const {
    return druckstart::pruefe(layout, wahl.normliste, m_sitzung.Datenblatt.Kurs,
                              m_sitzung.Nachkomma, nachEinheit1(wahl));
}

Druckquelle Blattauftrag::quelle(const Druckwahl& wahl) const {
    Druckquelle q;
    q.Typ = m_sitzung.Typ;
    q.Datenblatt = m_sitzung.Datenblatt;
    q.Nachkomma = m_sitzung.Nachkomma;
    q.normliste = wahl.normliste;
    q.nachEinheit1 = nachEinheit1(wahl);
    q.Massstab = m_sitzung.Massstab;
    // A norm list leaves liste1 and liste2 as they were built, since its numbers do not come from
    // the sheet's records.
    if (!q.normliste) {
        q.liste1 = m_sitzung.Blattsaetze.spalte(0);
        q.liste2 = m_sitzung.Blattsaetze.spalte(1);
    }
    return q;
}

std::string Blattauftrag::dokumenttitel(const Druckwahl& wahl) const {
    return druckjob::kopftexte(quelle(wahl)).Dokumenttitel;
}

Druckauftrag::Abzug Blattauftrag::abzug(const Druckwahl& wahl) const {
    // The source is gathered now, when the job is made, and not when it runs. The lambda holds
    // neither this object nor wahl, only its own q.
    return [q = quelle(wahl)](Druckflaeche& drucker, Drucklayout& layout,
                              const Fortschritt& fortschritt) {
        return druckjob::DruckeDaten(drucker, layout, q, fortschritt);
    };
}
