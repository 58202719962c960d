#pragma once

#include "core/frame/blattmodell.h"
#include "core/sitzung/sitzung.h"
#include "core/windchill/windchill.h"

#include <string>
#include <vector>

// The wind chill sheet: air temperature, wind in km/h and felt temperature in the columns 0,
// 1 and 2. The user types into the fields of the first two; the third shows the result.
class Windchillmodell : public blatt::Blattmodell {
public:
    explicit Windchillmodell(Sitzung& sitzung) : m_sitzung(sitzung) {}

    // Opening: the input in the air temperature's field, the start record 0 °C at 20 km/h,
    // the wind typed in km/h.
    void oeffne();
    // The unit the wind field is typed in; after a computation the field shows km/h again.
    void setzeWindeinheit(windchill::Windeinheit einheit) { m_einheit = einheit; }
    windchill::Windeinheit windeinheit() const { return m_einheit; }
    const windchill::Wert& werte() const { return m_werte; }

    tabellentext::Tabelle tabelle() const override;
    std::string dateiname() const override;

    Satzliste& saetze() const override { return m_sitzung.Windchillsaetze; }
    std::size_t spaltenzahl() const override { return 3; }
    Satzliste::Satz satz() const override;
    blatt::Ort fokus() const override { return m_fokus; }
    // The felt temperature's field only shows: entering it keeps the input where it was.
    void betrete(blatt::Ort ort) override;
    std::string grundtext() const override;
    // The chart's button keeps its caption.
    std::string normlistenEinheit() const override { return {}; }
    blatt::Ort eingabefeld() override;
    // Checks the air temperature, then the wind, then the formula's range; the first refusal
    // is the message and its field the input.
    std::string berechne(const std::vector<std::string>& feldtexte) override;
    blatt::Einfuegung fuegeEin() override;
    // The chart's 192 records, row by row; the gauge goes from 0 to 191.
    int normSaetze() const override { return windchill::TabellenSaetze; }
    int normMaximum() const override { return windchill::TabellenSaetze - 1; }
    void normsatz(int k) override { m_werte = windchill::tabellensatz(k); }
    std::size_t normSpalte() const override { return 0; }
    // Undo keeps what the lists held across openings in the same run, as the other sheets do.
    int variante() const override { return m_sitzung.Typ; }
    Verlauf& verlauf() override { return m_sitzung.Listenverlauf.fuer(m_sitzung.Typ); }

protected:
    void uebernimm(const Satzliste::Satz& satz) override;

private:
    Sitzung& m_sitzung;
    blatt::Ort m_fokus = blatt::Ort::feld(0);
    windchill::Windeinheit m_einheit = windchill::Windeinheit::KmH;
    windchill::Wert m_werte;
    windchill::Satz m_zeilen;
};
