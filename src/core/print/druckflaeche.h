#pragma once

#include <string>

// The printer as the print job sees it: a page of fixed device units (1/300 inch), measured
// from the top left corner of the printable area, with a current font and a pen position.
enum class Ausrichtung { Hochformat, Querformat };

struct Schriftstil {
    bool fett = false;
    bool unterstrichen = false;
    friend bool operator==(const Schriftstil&, const Schriftstil&) = default;
};

class Druckflaeche {
public:
    virtual ~Druckflaeche() = default;

    virtual void setzeAusrichtung(Ausrichtung ausrichtung) = 0;
    // The printable area in device units; follows the orientation.
    virtual int seitenBreite() const = 0;
    virtual int seitenHoehe() const = 0;

    virtual void setzeTitel(const std::string& titel) = 0;
    // False when the document cannot be opened; nothing is printed then.
    virtual bool beginne() = 0;
    virtual void neueSeite() = 0;
    virtual void beende() = 0;

    virtual void setzeSchriftname(const std::string& name) = 0;
    virtual void setzeSchriftgroesse(int punkte) = 0;
    virtual void setzeStil(Schriftstil stil) = 0;
    virtual std::string schriftname() const = 0;
    virtual int schriftgroesse() const = 0;

    virtual int textBreite(const std::string& text) = 0;
    virtual int textHoehe(const std::string& text) = 0;
    // (x, y) is the top left corner of the text.
    virtual void textAus(int x, int y, const std::string& text) = 0;
    virtual void bewegeZu(int x, int y) = 0;
    virtual void linieZu(int x, int y) = 0;
    // A rectangle filled in a grey from 0 (black) to 255 (white), without a frame.
    virtual void fuelleRechteck(int x, int y, int breite, int hoehe, int grau) = 0;
    // The grey that texts paint behind themselves; white unless set.
    virtual void setzeTexthintergrund(int grau) = 0;

    // The file that received the whole document, once ended; empty for a printer.
    virtual std::string ausgabeDatei() const { return {}; }
    // Why the document's file could not be written (what, the system's reason, the folder);
    // empty when nothing failed.
    virtual std::string ausgabeFehler() const { return {}; }
};
