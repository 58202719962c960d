/*
 * Runs the two-unit sheet on the session: it loads the catalogue row, takes over the rate or scale
 * from a dialog, converts input and delivers lines, labels and tables. The order is oeffne, then
 * the dialog's result where the row asks for one, then baue, and after that berechne or normsatz,
 * each followed by fuegeEin. The current pair of values passes between these steps in m_wert1 and
 * m_wert2. Fokus2 in the session decides which unit is the input and which is derived.
 */
#include "core/sheet/umrechenmodell.h"

#include "core/sheet/blatttabelle.h"
#include "core/sheet/massstab.h"
#include "core/sheet/umrechnung.h"

using blatt::Ort;

// The flag is reset first, so a sheet with a fixed rate does not inherit it from an earlier one.
// With a null result the data sheet is still the former one.
const katalog::Zeile* Umrechenmodell::oeffne() {
    m_sitzung.KursAenderbar = false;
    return katalog::lade(m_sitzung);
}

// Completes what katalog::lade leaves open for rows with a dialog: the start focus and the
// permission to change the rate.
void Umrechenmodell::kursErhalten(const katalog::Zeile& zeile) {
    m_sitzung.Fokus2 = zeile.fokus2;
    m_sitzung.KursAenderbar = true;
}

// The rate goes in twice, as the first and as the last member; uebernimmEntwurf reads only one of
// them back.
TEntwurf Umrechenmodell::entwurf() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    return TEntwurf{blatt.Kurs,  m_sitzung.Nachkomma, blatt.Name1,     blatt.Kurz1,
                    blatt.Name2, blatt.Kurz2,         blatt.KursStand, blatt.Kurs};
}

bool Umrechenmodell::nurKurs() const {
    const katalog::Zeile* zeile = katalog::zeile(m_sitzung.Typ);
    return zeile && zeile->dialog == katalog::KursDialog::NurKurs;
}

// Changes only the session. The rounding note and the pair of values still belong to the old rate
// and decimals until baue runs.
void Umrechenmodell::uebernimmEntwurf(const TEntwurf& e) {
    TDatenblatt& blatt = m_sitzung.Datenblatt;
    blatt.Kurs = e.Kurs;
    m_sitzung.Nachkomma = e.Nachkomma;
    blatt.Name1 = e.Name1.str();
    blatt.Kurz1 = e.Kurz1.str();
    blatt.Name2 = e.Name2.str();
    blatt.Kurz2 = e.Kurz2.str();
    blatt.KursStand = e.Herkunft;
}

bool Umrechenmodell::mitMassstab() const {
    const katalog::Zeile* zeile = katalog::zeile(m_sitzung.Typ);
    return zeile && zeile->dialog == katalog::KursDialog::Massstab;
}

// The scale itself is kept beside the rate derived from it, because title and labels are built
// from the scale while conversions use the rate. Setting one without the other would make them
// disagree.
void Umrechenmodell::uebernimmMassstab(const TMassstab& m) {
    m_sitzung.Massstab = m;
    massstab::ladeDatenblatt(m, m_sitzung.Datenblatt, m_sitzung.Nachkomma);
}

std::string Umrechenmodell::titel() const {
    // While ohneKurs() holds, the scale is not used and the catalogue's title stands in.
    if (mitMassstab() && !ohneKurs())
        return massstab::blatttexte(m_sitzung.Massstab).fenstertitel;
    const katalog::Zeile* zeile = katalog::zeile(m_sitzung.Typ);
    return zeile ? std::string(zeile->titel) : std::string();
}

// Needs the final rate and decimals. The pair starts as 1 and its conversion, so a matching pair
// exists before any input; with a rate of 250 it is 1 and 250.
void Umrechenmodell::baue() {
    m_rundungsHinweis = umrechnung::rundungsHinweis(m_sitzung.Nachkomma);
    m_wert1 = 1.0L;
    m_wert2 = umrechnung::nachEinheit2(m_wert1, m_sitzung.Datenblatt.Kurs);
}

Umrechenmodell::Beschriftung Umrechenmodell::beschriftung() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    if (mitMassstab()) {
        // As a user says it: "1 Zentimeter auf der Karte = 250 Meter in der Natur".
        const massstab::Blatttexte m = massstab::blatttexte(m_sitzung.Massstab);
        // The last member, which the other branch fills with KursStand, keeps its default here.
        return {m.hin, m.zurueck, m.feld1, m.feld2, m.listen, m.kopf1, m.kopf2};
    }
    const umrechnung::Kurszeilen kurs = umrechnung::kurszeilen(m_sitzung.Typ, blatt);
    return {kurs.hin,
            kurs.zurueck,
            umrechnung::einheitText(blatt.Art, blatt.Name1.str()),
            umrechnung::einheitText(blatt.Art, blatt.Name2.str()),
            blatt.Art,
            blatt.Kurz1.str(),
            blatt.Kurz2.str(),
            blatt.KursStand};
}

tabellentext::Tabelle Umrechenmodell::tabelle() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    // Both lists copy the whole record: the values of unit 1 and unit 2 side by side.
    return m_sitzung.Blattsaetze.tabelle({blatt.Kurz1.str(), blatt.Kurz2.str()}, {0, 1});
}

std::string Umrechenmodell::dateiname() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    return blatt.Name1.str() + " - " + blatt.Name2.str();
}

// A Fokus2 outside these four values gives an empty place.
Ort Umrechenmodell::fokus() const {
    switch (m_sitzung.Fokus2) {
    case fokus2::FeldEinheit1:
        return Ort::feld(0);
    case fokus2::FeldEinheit2:
        return Ort::feld(1);
    case fokus2::ListeEinheit1:
        return Ort::liste(0);
    case fokus2::ListeEinheit2:
        return Ort::liste(1);
    default:
        return {};
    }
}

// The sheet has two columns, so a higher one is ignored. A place that is neither field nor list
// leaves the focus unchanged as well.
void Umrechenmodell::betrete(Ort ort) {
    if (ort.spalte > 1)
        return;
    if (ort.istFeld())
        m_sitzung.Fokus2 = ort.spalte == 0 ? fokus2::FeldEinheit1 : fokus2::FeldEinheit2;
    else if (ort.istListe())
        m_sitzung.Fokus2 = ort.spalte == 0 ? fokus2::ListeEinheit1 : fokus2::ListeEinheit2;
}

std::string Umrechenmodell::normlistenEinheit() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    if (fokus2::istEinheit1(m_sitzung.Fokus2))
        return blatt.Kurz1.str();
    if (fokus2::istEinheit2(m_sitzung.Fokus2))
        return blatt.Kurz2.str();
    return {};
}

// Moves the focus from a list to the field of the same unit, since berechne works only from a
// field: ListeEinheit2 becomes FeldEinheit2. This changes the session, not just the answer.
Ort Umrechenmodell::eingabefeld() {
    const Ort ort = fokus();
    if (ort.istListe())
        betrete(Ort::feld(ort.spalte));
    return fokus().istFeld() ? fokus() : Ort{};
}

// An empty result means that the pair was computed, or that no field has the focus or has a text,
// in which case nothing changed. Otherwise it is the error text, and the former pair stays.
std::string Umrechenmodell::berechne(const std::vector<std::string>& feldtexte) {
    const Ort ort = fokus();
    if (!ort.istFeld() || ort.spalte >= feldtexte.size())
        return {};
    const umrechnung::Eingabe e =
        umrechnung::liesEingabe(feldtexte[ort.spalte], m_sitzung.Nachkomma);
    if (e.fehler != umrechnung::KeinFehler)
        return umrechnung::fehlertext(e.fehler, m_sitzung.Nachkomma);
    const long double kurs = m_sitzung.Datenblatt.Kurs;
    // The typed value is kept as read and only the other side is computed, so the input never
    // passes through a conversion and back.
    if (ort.spalte == 0) {
        m_wert1 = e.wert;
        m_wert2 = umrechnung::nachEinheit2(m_wert1, kurs);
    } else {
        m_wert2 = e.wert;
        m_wert1 = umrechnung::nachEinheit1(m_wert2, kurs);
    }
    return {};
}

// Works on the pair left by berechne, normsatz or baue. If either line is too wide, nothing is
// inserted and the position is -1 with a message, though m_zeile1 and m_zeile2 already hold the
// new lines.
blatt::Einfuegung Umrechenmodell::fuegeEin() {
    m_zeile1 = umrechnung::zeile(m_wert1, m_sitzung.Nachkomma);
    m_zeile2 = umrechnung::zeile(m_wert2, m_sitzung.Nachkomma);
    if (!umrechnung::passtInListe(m_zeile1) || !umrechnung::passtInListe(m_zeile2))
        return {-1, {{umrechnung::zuLangText(), false}}};
    return {m_sitzung.Blattsaetze.einfuegen(satz()), {}};
}

int Umrechenmodell::normSaetze() const {
    return umrechnung::NormlisteGroesse;
}

// For k from 0 to normSaetze() - 1 the number handed on runs from NormlisteGroesse down to 1. Only
// the values are set here; the lines are made later by fuegeEin.
void Umrechenmodell::normsatz(int k) {
    // From the largest value down.
    const umrechnung::Satz s =
        umrechnung::normsatz(umrechnung::NormlisteGroesse - k,
                             fokus2::istEinheit1(m_sitzung.Fokus2), m_sitzung.Datenblatt.Kurs);
    m_wert1 = s.wert1;
    m_wert2 = s.wert2;
}

// Every focus that is not in unit 1 counts as column 1, matching the choice of unit in normsatz.
std::size_t Umrechenmodell::normSpalte() const {
    return fokus2::istEinheit1(m_sitzung.Fokus2) ? 0 : 1;
}

// Takes over the finished lines of a record, which must have two entries. m_wert1 and m_wert2 keep
// their earlier values and need not match these lines.
void Umrechenmodell::uebernimm(const Satzliste::Satz& satz) {
    m_zeile1 = satz[0];
    m_zeile2 = satz[1];
}

std::vector<std::string> Umrechenmodell::tabellenEinheiten() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    // A free variant may leave a name empty; its symbol stands in.
    return {blatt.Name1.empty() ? blatt.Kurz1.str() : blatt.Name1.str(),
            blatt.Name2.empty() ? blatt.Kurz2.str() : blatt.Name2.str()};
}

// Unit 0 is the first unit and any other number counts as the second, both for the calculation and
// for the column handed on. The session is only read; the records go to the caller.
blatt::Tabelle Umrechenmodell::baueTabelle(const blatt::Tabellenwunsch& wunsch) const {
    blatttabelle::Tabelle t =
        blatttabelle::baue({wunsch.von, wunsch.bis, wunsch.schritt, wunsch.einheit == 0},
                           m_sitzung.Datenblatt, m_sitzung.Nachkomma);
    return blatt::aufsteigend(std::move(t.meldung), std::move(t.saetze), t.abwaerts,
                              wunsch.einheit == 0 ? 0u : 1u);
}

// The order of the five texts and four numbers is a contract with setzeBezug, which reads them by
// index.
std::optional<Listenbezug> Umrechenmodell::bezug() const {
    const TDatenblatt& blatt = m_sitzung.Datenblatt;
    Listenbezug b{blatt.Kurs,
                  m_sitzung.Nachkomma,
                  {blatt.Name1.str(), blatt.Kurz1.str(), blatt.Name2.str(), blatt.Kurz2.str(),
                   blatt.KursStand},
                  {}};
    if (mitMassstab()) {
        const TMassstab& m = m_sitzung.Massstab;
        // The units are stored as their enumeration values, so renumbering Laengeneinheit would
        // change what a stored reference means. An enlargement of 10 : 1 begins with 10, 1.
        b.zahlen = {m.Zahl, m.Vergroesserung ? 1 : 0, static_cast<std::int64_t>(m.Plan),
                    static_cast<std::int64_t>(m.Natur)};
    }
    return b;
}

// Both conditions are tested before the first write, so a refused reference leaves the sheet as it
// was. A rate of 0 would give no way back from unit 2 to unit 1.
void Umrechenmodell::setzeBezug(const Listenbezug& bezug) {
    if (bezug.texte.size() != 5 || bezug.kurs == 0.0L)
        return;
    TDatenblatt& blatt = m_sitzung.Datenblatt;
    blatt.Kurs = bezug.kurs;
    m_sitzung.Nachkomma = bezug.nachkomma;
    blatt.Name1 = bezug.texte[0];
    blatt.Kurz1 = bezug.texte[1];
    blatt.Name2 = bezug.texte[2];
    blatt.Kurz2 = bezug.texte[3];
    blatt.KursStand = bezug.texte[4];
    // The scale's labels and title go with the rate it gave.
    if (mitMassstab() && bezug.zahlen.size() == 4)
        m_sitzung.Massstab = TMassstab{bezug.zahlen[0], bezug.zahlen[1] != 0,
                                       static_cast<Laengeneinheit>(bezug.zahlen[2]),
                                       static_cast<Laengeneinheit>(bezug.zahlen[3])};
    // The note depends on the decimals just restored. The current pair is not recomputed here.
    m_rundungsHinweis = umrechnung::rundungsHinweis(m_sitzung.Nachkomma);
}
