/*
 * Keeps a list of the drawing calls it receives and passes them on to m_weiter when one is set.
 * Sizes then come from m_weiter too; otherwise they are worked out from the object's own fields.
 * Font, size, style and text background are running state that nimmAuf copies into each new
 * command, so a setter affects only what is recorded after it. The selections nur, seite and
 * seiten are read from that list.
 */
#include "core/print/druckaufnahme.h"

#include "core/common/text.h"

std::vector<Druckaufnahme::Befehl> Druckaufnahme::nur(Art art) const {
    std::vector<Befehl> auswahl;
    for (const Befehl& b : m_befehle)
        if (b.art == art)
            auswahl.push_back(b);
    return auswahl;
}

// Pages count from 1. With Beginn, text A, NeueSeite, text B, Ende, page 2 holds just text B.
// Commands before Beginn, such as the title, fall under number 0.
std::vector<Druckaufnahme::Befehl> Druckaufnahme::seite(int nr) const {
    std::vector<Befehl> auswahl;
    int aktuell = 0;
    for (const Befehl& b : m_befehle) {
        if (b.art == Art::Beginn || b.art == Art::NeueSeite)
            ++aktuell;
        else if (aktuell == nr && b.art != Art::Ende)
            auswahl.push_back(b);
    }
    return auswahl;
}

int Druckaufnahme::seiten() const {
    // Beginn opens the first page, so a start and two page changes make 3 pages, even if nothing
    // was drawn.
    return static_cast<int>(nur(Art::Beginn).size() + nur(Art::NeueSeite).size());
}

void Druckaufnahme::setzeAusrichtung(Ausrichtung ausrichtung) {
    m_quer = ausrichtung == Ausrichtung::Querformat;
    nimmAuf(Art::Ausrichtung, m_quer ? 1 : 0);
    if (m_weiter)
        m_weiter->setzeAusrichtung(ausrichtung);
}

int Druckaufnahme::seitenBreite() const {
    if (m_weiter)
        return m_weiter->seitenBreite();
    // m_breite and m_hoehe describe the upright page; landscape swaps them.
    return m_quer ? m_hoehe : m_breite;
}
int Druckaufnahme::seitenHoehe() const {
    if (m_weiter)
        return m_weiter->seitenHoehe();
    return m_quer ? m_breite : m_hoehe;
}

void Druckaufnahme::setzeTitel(const std::string& titel) {
    nimmAuf(Art::Titel, 0, 0, titel);
    if (m_weiter)
        m_weiter->setzeTitel(titel);
}

bool Druckaufnahme::beginne() {
    // Starts the target before recording, so a refused start leaves no Beginn and adds no page.
    // When laesstBeginnen is false, the target is not even asked.
    if (!laesstBeginnen || (m_weiter && !m_weiter->beginne()))
        return false;
    nimmAuf(Art::Beginn);
    return true;
}

void Druckaufnahme::neueSeite() {
    nimmAuf(Art::NeueSeite);
    if (m_weiter)
        m_weiter->neueSeite();
}
void Druckaufnahme::beende() {
    nimmAuf(Art::Ende);
    if (m_weiter)
        m_weiter->beende();
}

int Druckaufnahme::textBreite(const std::string& text) {
    if (m_weiter)
        return m_weiter->textBreite(text);
    // zeichenBreite holds for size 10 and is scaled from there: 4 characters of width 50 at size
    // 12 give 4 * 50 * 12 / 10 = 240. Dividing last keeps the fraction lost to a single rounding
    // down.
    return static_cast<int>(text::zeichenAnzahl(text)) * zeichenBreite * m_groesse / 10;
}

int Druckaufnahme::textHoehe(const std::string& text) {
    if (m_weiter)
        return m_weiter->textHoehe(text);
    // Without a target the height depends on the font size alone, not on the text.
    return textHoehe10 * m_groesse / 10;
}

void Druckaufnahme::textAus(int x, int y, const std::string& text) {
    nimmAuf(Art::Text, x, y, text);
    if (m_weiter)
        m_weiter->textAus(x, y, text);
}
void Druckaufnahme::bewegeZu(int x, int y) {
    nimmAuf(Art::BewegeZu, x, y);
    if (m_weiter)
        m_weiter->bewegeZu(x, y);
}
void Druckaufnahme::linieZu(int x, int y) {
    nimmAuf(Art::LinieZu, x, y);
    if (m_weiter)
        m_weiter->linieZu(x, y);
}

void Druckaufnahme::fuelleRechteck(int x, int y, int breite, int hoehe, int grau) {
    nimmAuf(Art::Fuellen, x, y);
    // nimmAuf has no parameters for these values, so they are added to the command just recorded.
    // Nothing else may be recorded in between.
    m_befehle.back().breite = breite;
    m_befehle.back().hoehe = hoehe;
    m_befehle.back().grau = grau;
    if (m_weiter)
        m_weiter->fuelleRechteck(x, y, breite, hoehe, grau);
}
void Druckaufnahme::setzeTexthintergrund(int grau) {
    // Set before recording, so that the Hintergrund command itself already carries the new grey.
    m_hintergrund = grau;
    nimmAuf(Art::Hintergrund);
    if (m_weiter)
        m_weiter->setzeTexthintergrund(grau);
}

void Druckaufnahme::setzeSchriftname(const std::string& name) {
    // Font changes add no command of their own; they show in the fields of the commands that
    // follow.
    m_schrift = name;
    if (m_weiter)
        m_weiter->setzeSchriftname(name);
}
void Druckaufnahme::setzeSchriftgroesse(int punkte) {
    m_groesse = punkte;
    if (m_weiter)
        m_weiter->setzeSchriftgroesse(punkte);
}
void Druckaufnahme::setzeStil(Schriftstil stil) {
    m_stil = stil;
    if (m_weiter)
        m_weiter->setzeStil(stil);
}

std::string Druckaufnahme::ausgabeDatei() const {
    // Without a target there is no output, and both texts are empty.
    return m_weiter ? m_weiter->ausgabeDatei() : std::string();
}
std::string Druckaufnahme::ausgabeFehler() const {
    return m_weiter ? m_weiter->ausgabeFehler() : std::string();
}

void Druckaufnahme::nimmAuf(Art art, int x, int y, const std::string& text) {
    // The values are matched to the fields of Befehl by position, so a change of their order there
    // must be made here too.
    m_befehle.push_back({art, x, y, text, m_schrift, m_groesse, m_stil, 0, 0, m_hintergrund});
}
