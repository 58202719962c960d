#pragma once

#include "core/frame/blattmodell.h"
#include "core/sitzung/sitzung.h"
#include "core/temperature/temperatur.h"

#include <cstdint>
#include <string>

// The temperature sheet: Kelvin, Celsius and Fahrenheit in the columns 0, 1 and 2 (a variant
// hides one of them). Its input is Fokus5: 1..3 the fields, 4..6 the lists.
class Temperaturmodell : public blatt::Blattmodell {
public:
    explicit Temperaturmodell(Sitzung& sitzung) : m_sitzung(sitzung) {}

    // Opening: the variant of the session's code, its start input and the start record.
    temperatur::Variante oeffne();

    std::int32_t fokus5() const { return m_fokus5; }
    const temperatur::Werte& werte() const { return m_werte; }

    tabellentext::Tabelle tabelle() const override;
    std::string dateiname() const override;

    Satzliste& saetze() const override { return m_sitzung.Temperatursaetze; }
    std::size_t spaltenzahl() const override { return 3; }
    Satzliste::Satz satz() const override;
    blatt::Ort fokus() const override;
    void betrete(blatt::Ort ort) override;
    std::string grundtext() const override;
    std::string normlistenEinheit() const override;
    blatt::Ort eingabefeld() override;
    // A refused value stays the current one of its scale; the other two keep theirs.
    std::string berechne(const std::vector<std::string>& feldtexte) override;
    // Keeps the three lists paired: a record goes into all of them or into none.
    blatt::Einfuegung fuegeEin() override;
    int normSaetze() const override { return temperatur::normSchritte(skala()) + 1; }
    int normMaximum() const override { return temperatur::normSchritte(skala()); }
    void normsatz(int k) override { m_werte = temperatur::normSatz(skala(), k); }
    std::size_t normSpalte() const override { return static_cast<std::size_t>(skala()); }

    // A table in one of the scales the variant shows.
    std::vector<std::string> tabellenEinheiten() const override;
    std::size_t tabellenEinheit() const override;
    blatt::Tabellenwunsch tabellenVorgabe(std::size_t einheit) const override;
    blatt::Tabelle baueTabelle(const blatt::Tabellenwunsch& wunsch) const override;
    bool istTabelle() const override { return m_sitzung.TemperaturTabelle; }
    void setzeTabelle(bool tabelle) override { m_sitzung.TemperaturTabelle = tabelle; }
    int variante() const override { return m_sitzung.Typ; }
    Verlauf& verlauf() override { return m_sitzung.Listenverlauf.fuer(m_sitzung.Typ); }

protected:
    void uebernimm(const Satzliste::Satz& satz) override;

private:
    temperatur::Skala skala() const { return temperatur::fokus::skala(m_fokus5); }

    Sitzung& m_sitzung;
    std::int32_t m_fokus5 = temperatur::fokus::feld(temperatur::Skala::Celsius);
    temperatur::Werte m_werte;
    temperatur::Satz m_zeilen;
    bool m_fahrenheitAn = true;
};
