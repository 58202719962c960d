/*
 * Keeps the input state of the wind chill sheet and leads a typed pair of values to a list record.
 * berechne checks the field texts and fills m_werte, whose wind is in km/h; fuegeEin then formats
 * m_werte into m_zeilen and adds the record to the session's list. m_einheit applies only to the
 * typed wind and goes back to km/h once a value has been converted.
 */
#include "core/windchill/windchillmodell.h"

#include "core/common/feldpruefung.h"
#include "core/windchill/windchill_texte.h"

using blatt::Ort;
namespace t = windchill_texte;

void Windchillmodell::oeffne() {
    m_fokus = Ort::feld(0);
    m_einheit = windchill::Windeinheit::KmH;
    m_werte.temperatur = 0.0L;
    m_werte.wind = 20.0L;
    // Computed rather than written down, so the start record agrees with the formula: about -5.2
    // °C.
    m_werte.gefuehlt = windchill::gefuehlt(m_werte.temperatur, m_werte.wind);
}

tabellentext::Tabelle Windchillmodell::tabelle() const {
    return m_sitzung.Windchillsaetze.tabelle({std::string(t::ZeichenTemperatur),
                                              std::string(t::ZeichenWind),
                                              std::string(t::ZeichenGefuehlt)},
                                             {0, 1, 2});
}

std::string Windchillmodell::dateiname() const {
    return std::string(t::Dateiname);
}

Satzliste::Satz Windchillmodell::satz() const {
    return {m_zeilen.T.str(), m_zeilen.V.str(), m_zeilen.W.str()};
}

void Windchillmodell::betrete(Ort ort) {
    // Only columns 0 and 1 are input fields, as the felt temperature is a result; its list, column
    // 2, can still take the focus. Other places leave the focus unchanged.
    if (ort.istFeld() && ort.spalte < 2)
        m_fokus = ort;
    else if (ort.istListe() && ort.spalte < 3)
        m_fokus = ort;
}

std::string Windchillmodell::grundtext() const {
    return std::string(t::Grundtext);
}

Ort Windchillmodell::eingabefeld() {
    // A list stands for its field; the felt temperature's for the air temperature's.
    if (m_fokus.istListe())
        m_fokus = Ort::feld(m_fokus.spalte == 1 ? 1 : 0);
    return m_fokus;
}

std::string Windchillmodell::berechne(const std::vector<std::string>& feldtexte) {
    const auto feldtext = [&feldtexte](std::size_t s) {
        // A missing field text is checked as an empty one instead of being read past the end of
        // the vector.
        return s < feldtexte.size() ? feldtexte[s] : std::string();
    };
    const windchill::Eingabe luft = windchill::liesTemperatur(feldtext(0));
    if (luft.fehler != 0) {
        // The focus moves to the field at fault; m_werte stays untouched on this and the other
        // refusals.
        m_fokus = Ort::feld(0);
        return windchill::meldung(luft.fehler);
    }
    const windchill::Eingabe getippt = windchill::liesWind(feldtext(1));
    if (getippt.fehler != 0) {
        m_fokus = Ort::feld(1);
        return windchill::meldung(getippt.fehler);
    }
    const long double wind = windchill::inKmH(getippt.wert, m_einheit);
    const windchill::Bereich bereich = windchill::pruefeBereich(luft.wert, wind);
    if (!bereich.gueltig())
        return windchill::meldung(bereich);
    m_werte = {luft.wert, wind, windchill::gefuehlt(luft.wert, wind)};
    // The stored wind is now in km/h. With the old unit kept, 10 m/s stored as 36 would count as
    // 36 m/s in the next calculation.
    m_einheit = windchill::Windeinheit::KmH;
    return {};
}

blatt::Einfuegung Windchillmodell::fuegeEin() {
    m_zeilen = windchill::satzAus(m_werte.temperatur, m_werte.wind, m_werte.gefuehlt);
    blatt::Einfuegung e;
    // A record goes into the list whole or not at all, and the index is set only when it does.
    if (windchill::zuBreit(m_zeilen))
        e.gruende.push_back({feldpruefung::zuBreit(windchill::Listenbreite), false});
    else
        e.index = m_sitzung.Windchillsaetze.einfuegen(satz());
    return e;
}

void Windchillmodell::uebernimm(const Satzliste::Satz& satz) {
    // The texts are taken over as they stand; m_werte keeps its numbers.
    m_zeilen = windchill::Satz{satz[0], satz[1], satz[2]};
    // A record from the lists shows its wind in km/h.
    m_einheit = windchill::Windeinheit::KmH;
}
