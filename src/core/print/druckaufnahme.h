#pragma once

#include "core/print/druckflaeche.h"

#include <string>
#include <vector>

// A printer that prints nothing but records every call, with fixed, known metrics: at
// 10 pt each character is `zeichenBreite` wide and a text `textHoehe10` high; both scale
// with the point size. The page is `breite` × `hoehe` upright and lies on its side in
// landscape. Made on another printer, it records every call and passes it on, and that
// printer measures.
class Druckaufnahme : public Druckflaeche {
public:
    enum class Art {
        Ausrichtung,
        Titel,
        Beginn,
        NeueSeite,
        Ende,
        Text,
        BewegeZu,
        LinieZu,
        Fuellen,
        Hintergrund
    };

    struct Befehl {
        Art art;
        int x = 0;
        int y = 0;
        std::string text;    // the text printed, or the title
        std::string schrift; // font at the time of the call
        int groesse = 0;
        Schriftstil stil;
        int breite = 0; // of a filled rectangle
        int hoehe = 0;
        int grau = 255; // of a filled rectangle or the text background; for a text, the
                        // background it is painted on

        friend bool operator==(const Befehl&, const Befehl&) = default;
    };

    Druckaufnahme(int breite = 2400, int hoehe = 3400) : m_breite(breite), m_hoehe(hoehe) {}
    explicit Druckaufnahme(Druckflaeche& weiter)
        : m_weiter(&weiter), m_schrift(weiter.schriftname()), m_groesse(weiter.schriftgroesse()) {}

    int zeichenBreite = 25;
    int textHoehe10 = 47;
    bool laesstBeginnen = true;

    const std::vector<Befehl>& befehle() const { return m_befehle; }
    std::vector<Befehl> nur(Art art) const;
    // The texts printed between the n-th page start and the next (pages from 1).
    std::vector<Befehl> seite(int nr) const;
    int seiten() const;

    void setzeAusrichtung(Ausrichtung ausrichtung) override;
    int seitenBreite() const override;
    int seitenHoehe() const override;
    void setzeTitel(const std::string& titel) override;
    bool beginne() override;
    void neueSeite() override;
    void beende() override;
    void setzeSchriftname(const std::string& name) override;
    void setzeSchriftgroesse(int punkte) override;
    void setzeStil(Schriftstil stil) override;
    std::string schriftname() const override {
        return m_weiter ? m_weiter->schriftname() : m_schrift;
    }
    int schriftgroesse() const override {
        return m_weiter ? m_weiter->schriftgroesse() : m_groesse;
    }
    int textBreite(const std::string& text) override;
    int textHoehe(const std::string& text) override;
    void textAus(int x, int y, const std::string& text) override;
    void bewegeZu(int x, int y) override;
    void linieZu(int x, int y) override;
    void fuelleRechteck(int x, int y, int breite, int hoehe, int grau) override;
    void setzeTexthintergrund(int grau) override;
    std::string ausgabeDatei() const override;
    std::string ausgabeFehler() const override;

private:
    void nimmAuf(Art art, int x = 0, int y = 0, const std::string& text = {});

    Druckflaeche* m_weiter = nullptr;
    int m_breite = 2400;
    int m_hoehe = 3400;
    bool m_quer = false;
    std::string m_schrift = "Arial";
    int m_groesse = 10;
    Schriftstil m_stil;
    int m_hintergrund = 255;
    std::vector<Befehl> m_befehle;
};
