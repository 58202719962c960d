#pragma once

#include "core/frame/blattmodell.h"
#include "core/rate/entwurf.h"
#include "core/sheet/katalog.h"
#include "core/sitzung/sitzung.h"

#include <cstdint>
#include <string>

// The two-unit sheet: unit 1 in column 0, unit 2 in column 1. The input side is the
// session's Fokus2, which the print options read too.
class Umrechenmodell : public blatt::Blattmodell {
public:
    explicit Umrechenmodell(Sitzung& sitzung) : m_sitzung(sitzung) {}

    // Opening: loads the data sheet of the session's code; its row, nullptr for none.
    const katalog::Zeile* oeffne();
    // A row with a rate dialog has its rate now: its start input, and the rate may change.
    void kursErhalten(const katalog::Zeile& zeile);
    bool kursAenderbar() const { return m_sitzung.KursAenderbar; }

    // The rate dialog's draft of the data sheet, whether it asks for the rate alone, and
    // taking the draft over after "OK".
    TEntwurf entwurf() const;
    bool nurKurs() const;
    // The conversion code, which tells the rate dialog whether it offers the bank's rates.
    std::uint8_t typ() const { return m_sitzung.Typ; }
    void uebernimmEntwurf(const TEntwurf& e);
    // The scale calculation: its dialog asks for a scale, which gives the data sheet.
    bool mitMassstab() const;
    const TMassstab& massstab() const { return m_sitzung.Massstab; }
    void uebernimmMassstab(const TMassstab& m);
    // The window's caption: the row's, or the scale's once known.
    std::string titel() const;
    // The sheet cannot work with the rate 0.
    bool ohneKurs() const { return m_sitzung.Datenblatt.Kurs == 0.0L; }

    // A new data sheet: the rounding hint for its decimals, the record of 1 unit 1.
    void baue();
    // The texts of the sheet's labels for the data sheet.
    struct Beschriftung {
        std::string kursHin, kursZurueck, einheit1, einheit2, art, kurz1, kurz2;
        std::string kursStand{}; // the rate's origin under the rate lines, where it has one
    };
    Beschriftung beschriftung() const;
    const TDatenblatt& datenblatt() const { return m_sitzung.Datenblatt; }

    tabellentext::Tabelle tabelle() const override;
    std::string dateiname() const override;

    Satzliste& saetze() const override { return m_sitzung.Blattsaetze; }
    std::size_t spaltenzahl() const override { return 2; }
    Satzliste::Satz satz() const override { return {m_zeile1, m_zeile2}; }
    blatt::Ort fokus() const override;
    void betrete(blatt::Ort ort) override;
    std::string grundtext() const override { return m_rundungsHinweis; }
    std::string normlistenEinheit() const override;
    blatt::Ort eingabefeld() override;
    std::string berechne(const std::vector<std::string>& feldtexte) override;
    blatt::Einfuegung fuegeEin() override;
    int normSaetze() const override;
    void normsatz(int k) override;
    std::size_t normSpalte() const override;

    // A table in unit 1 or unit 2, by their names.
    std::vector<std::string> tabellenEinheiten() const override;
    std::size_t tabellenEinheit() const override { return normSpalte(); }
    blatt::Tabelle baueTabelle(const blatt::Tabellenwunsch& wunsch) const override;
    // The rate, the decimals, and the names and symbols of the units.
    std::optional<Listenbezug> bezug() const override;
    void setzeBezug(const Listenbezug& bezug) override;
    bool istTabelle() const override { return m_sitzung.BlattTabelle; }
    void setzeTabelle(bool tabelle) override { m_sitzung.BlattTabelle = tabelle; }
    int variante() const override { return m_sitzung.Typ; }
    Verlauf& verlauf() override { return m_sitzung.Listenverlauf.fuer(m_sitzung.Typ); }

    long double wert1() const { return m_wert1; }
    long double wert2() const { return m_wert2; }

protected:
    void uebernimm(const Satzliste::Satz& satz) override;

private:
    Sitzung& m_sitzung;
    long double m_wert1 = 0.0L;
    long double m_wert2 = 0.0L;
    std::string m_zeile1;
    std::string m_zeile2;
    std::string m_rundungsHinweis;
};
