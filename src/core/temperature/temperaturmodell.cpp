/*
 * Holds the state of a three-scale temperature sheet and passes its requests on to the temperature
 * functions. One number, m_fokus5, gives both the current scale and whether its field or its list
 * is in use; calculation, norm list and table defaults follow from it. A typed value goes through
 * berechne into m_werte, and fuegeEin makes the list texts in m_zeilen from there and hands them
 * to the session's record list. oeffne comes first, as it sets the focus and start values for the
 * session's variant.
 */
#include "core/temperature/temperaturmodell.h"

#include "core/common/zahlformat.h"
#include "core/temperature/skalen.h"
#include "core/temperature/temperaturtabelle.h"

#include <algorithm>

using blatt::Ort;
using temperatur::Skala;
namespace fokus = temperatur::fokus;

temperatur::Variante Temperaturmodell::oeffne() {
    const temperatur::Variante variante = temperatur::varianteFuer(m_sitzung.Typ);
    m_fahrenheitAn = variante.fahrenheitAn;
    m_fokus5 = variante.fokus5;
    m_werte = temperatur::Startwerte;
    return variante;
}

tabellentext::Tabelle Temperaturmodell::tabelle() const {
    // Every list copies the whole record in the scales the variant shows.
    std::vector<std::string> kopf;
    // A scale's number is also its column in a stored record, so the cast picks the right texts
    // even when a scale is hidden: a variant with Celsius and Fahrenheit copies columns 1 and 2.
    std::vector<std::size_t> spalten;
    for (Skala s : temperatur::gezeigteSkalen(m_sitzung.Typ)) {
        kopf.emplace_back(temperatur::zeichen(s));
        spalten.push_back(static_cast<std::size_t>(s));
    }
    return m_sitzung.Temperatursaetze.tabelle(std::move(kopf), spalten);
}

std::string Temperaturmodell::dateiname() const {
    std::string name;
    // The separator goes in only once a name is there, so Kelvin and Celsius give "Kelvin -
    // Celsius".
    for (Skala s : temperatur::gezeigteSkalen(m_sitzung.Typ))
        name += (name.empty() ? "" : " - ") + std::string(temperatur::name(s));
    return name;
}

Satzliste::Satz Temperaturmodell::satz() const {
    return {m_zeilen.K.str(), m_zeilen.C.str(), m_zeilen.F.str()};
}

Ort Temperaturmodell::fokus() const {
    if (!fokus::gueltig(m_fokus5))
        return {};
    const auto spalte = static_cast<std::size_t>(skala());
    return fokus::istListe(m_fokus5) ? Ort::liste(spalte) : Ort::feld(spalte);
}

void Temperaturmodell::betrete(Ort ort) {
    // Columns above 2 have no scale; returning here keeps the cast below within Skala's values and
    // the old focus in place.
    if (ort.spalte > 2)
        return;
    const auto s = static_cast<Skala>(ort.spalte);
    if (ort.istFeld())
        m_fokus5 = fokus::feld(s);
    else if (ort.istListe())
        m_fokus5 = fokus::liste(s);
}

std::string Temperaturmodell::grundtext() const {
    return std::string(temperatur::grundtext(m_fahrenheitAn));
}

std::string Temperaturmodell::normlistenEinheit() const {
    if (!fokus::gueltig(m_fokus5))
        return {};
    return std::string(temperatur::name(skala()));
}

Ort Temperaturmodell::eingabefeld() {
    // The focus itself moves from the list to its field, Celsius from 5 to 2, so that a following
    // berechne works on the field reported here.
    m_fokus5 = fokus::alsFeld(m_fokus5);
    return fokus();
}

std::string Temperaturmodell::berechne(const std::vector<std::string>& feldtexte) {
    const Skala s = skala();
    const auto spalte = static_cast<std::size_t>(s);
    // An invalid focus or a missing field text leaves m_werte as it was and gives no message.
    if (!fokus::gueltig(m_fokus5) || spalte >= feldtexte.size())
        return {};
    const temperatur::Eingabe eingabe = temperatur::liesEingabe(s, feldtexte[spalte]);
    switch (s) {
    case Skala::Kelvin:
        m_werte.K = eingabe.wert;
        break;
    case Skala::Celsius:
        m_werte.C = eingabe.wert;
        break;
    case Skala::Fahrenheit:
        m_werte.F = eingabe.wert;
        break;
    }
    if (eingabe.art != temperatur::Eingabeart::Angenommen)
        return temperatur::meldung(eingabe.art);
    // Replaces the three values together, so that the record fuegeEin takes up belongs to one
    // temperature.
    m_werte = temperatur::umrechnen(s, eingabe.wert);
    return {};
}

blatt::Einfuegung Temperaturmodell::fuegeEin() {
    // The texts come before the check because the width is judged on them; a refused record
    // therefore still replaces m_zeilen.
    m_zeilen = temperatur::satzAus(m_werte);
    const temperatur::Einfuegepruefung pruefung = temperatur::pruefeSatz(m_werte, m_zeilen);
    blatt::Einfuegung e;
    if (pruefung.unterNullpunkt)
        e.gruende.push_back({temperatur::meldung(temperatur::Einfuegepruefung{true, false}), true});
    if (pruefung.zuBreit)
        e.gruende.push_back({temperatur::meldung(pruefung), false});
    // The index is set only for a record that went into the list; otherwise gruende says why not.
    if (!pruefung.abgelehnt())
        e.index = m_sitzung.Temperatursaetze.einfuegen(satz());
    return e;
}

void Temperaturmodell::uebernimm(const Satzliste::Satz& satz) {
    m_zeilen = temperatur::Satz{satz[0], satz[1], satz[2]};
}

std::vector<std::string> Temperaturmodell::tabellenEinheiten() const {
    std::vector<std::string> namen;
    for (Skala s : temperatur::gezeigteSkalen(m_sitzung.Typ))
        namen.emplace_back(temperatur::name(s));
    return namen;
}

std::size_t Temperaturmodell::tabellenEinheit() const {
    const std::vector<Skala> skalen = temperatur::gezeigteSkalen(m_sitzung.Typ);
    const auto gefunden = std::find(skalen.begin(), skalen.end(), skala());
    // The result counts among the shown scales, not the columns; a hidden scale falls back to the
    // first one shown.
    return gefunden == skalen.end() ? 0 : static_cast<std::size_t>(gefunden - skalen.begin());
}

blatt::Tabellenwunsch Temperaturmodell::tabellenVorgabe(std::size_t einheit) const {
    const std::vector<Skala> skalen = temperatur::gezeigteSkalen(m_sitzung.Typ);
    const Skala s = einheit < skalen.size() ? skalen[einheit] : Skala::Celsius;
    // The range of the scale's norm list.
    const std::string halb = "0" + zahlformat::dezimaltrenner() + "5";
    // Both ends counted, these ranges hold 501 values for Kelvin, 161 for Celsius and 321 for
    // Fahrenheit.
    switch (s) {
    case Skala::Kelvin:
        return {"0", "500", "1", einheit};
    case Skala::Celsius:
        return {"-20", "60", halb, einheit};
    case Skala::Fahrenheit:
        return {"-10", "150", halb, einheit};
    }
    return {};
}

blatt::Tabelle Temperaturmodell::baueTabelle(const blatt::Tabellenwunsch& wunsch) const {
    const std::vector<Skala> skalen = temperatur::gezeigteSkalen(m_sitzung.Typ);
    if (wunsch.einheit >= skalen.size())
        return {};
    const Skala s = skalen[wunsch.einheit];
    temperaturtabelle::Tabelle t =
        temperaturtabelle::baue({wunsch.von, wunsch.bis, wunsch.schritt, s});
    // The last argument is the scale's column in the record, not wunsch.einheit: with Celsius and
    // Fahrenheit shown, unit 0 is column 1.
    return blatt::aufsteigend(std::move(t.meldung), std::move(t.saetze), t.abwaerts,
                              static_cast<std::size_t>(s));
}
