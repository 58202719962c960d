/*
 * Lays a table of records out on a Druckflaeche, group by group and page by page. tabelle() turns
 * a Druckquelle into header texts and a callback for the records, and DruckeTabelle() draws them,
 * keeping its place in the layout's SeiteNr, SpalteNr and ZeileNr. The layout must come measured,
 * with SatzAnzahl and SeitenAnzahl set and the table font still on the canvas, since rows are
 * placed by the measured height and width. The last page is reshaped in that same layout, so a
 * caller who needs the measured values again has to keep a copy.
 */
#include "core/print/druckjob.h"

#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "core/common/zusatz.h"
#include "core/print/druck_texte.h"
#include "core/print/druckvermerk.h"
#include "core/sheet/massstab.h"

namespace druckjob {

namespace t = druck_texte;
using drucklayout::Tabellenanfang;

namespace {

constexpr std::size_t Zeilengrenze = 50;
constexpr std::size_t Kopfgrenze = 10;
constexpr std::size_t Satzgrenze = 20;

// Records count from 1. For i = 0 the index wraps to a huge value, which the test of i keeps from
// being used; a record past the end of a shorter list gives an empty text.
std::string zeile(const std::vector<std::string>& liste, std::int32_t i) {
    const auto index = static_cast<std::size_t>(i - 1);
    return i >= 1 && index < liste.size() ? text::kappen(liste[index], Satzgrenze) : std::string();
}

std::int32_t gruppenBreite(const Drucklayout& layout) {
    return layout.SpaltenJeGruppe * layout.SpaltenBreite;
}

// The free width shared out: one gap before the first group, between groups, after the last.
std::int32_t luecke(const Drucklayout& layout) {
    // A page 2400 wide with 3 groups of 600 leaves (2400 - 1800) / 4 = 150 for each gap; what the
    // division drops stays at the right edge.
    return (layout.SeitenBreite - layout.SpaltenProSeite * gruppenBreite(layout)) /
           (layout.SpaltenProSeite + 1);
}

} // namespace

// Kurs counts units of Kurz2 for one of Kurz1, so the reverse direction shows its reciprocal and
// needs a Kurs other than 0: a Kurs of 4 gives 4 one way and 0.25 the other.
std::string Kurszeile(std::uint8_t typ, const TDatenblatt& blatt, bool nachEinheit1) {
    if (!nachEinheit1 && typ == 11)
        return text::kappen("1 " + blatt.Kurz2.str() + " = " +
                                zahlformat::fest(1.0L / blatt.Kurs, 8, 6) + " " + blatt.Kurz1.str(),
                            Zeilengrenze);
    const long double kurs = nachEinheit1 ? blatt.Kurs : 1.0L / blatt.Kurs;
    const std::string& erste = nachEinheit1 ? blatt.Kurz1.str() : blatt.Kurz2.str();
    const std::string& andere = nachEinheit1 ? blatt.Kurz2.str() : blatt.Kurz1.str();
    const std::string zahl = zahlformat::kurszahl(kurs);
    return text::kappen(t::Kurs + erste + " = " + zahl + " " + andere, Zeilengrenze);
}

// Kopfzeile is cut first and then built into Untertitel, which is cut again because its lead takes
// part of the 50 characters. Dokumenttitel adds its parts around the cut Kopfzeile and is not
// shortened further.
Kopftexte kopftexte(const Druckquelle& quelle) {
    const TDatenblatt& blatt = quelle.Datenblatt;
    const bool eins = quelle.nachEinheit1;
    Kopftexte k;
    k.Kopfzeile = text::kappen((eins ? blatt.Name1.str() : blatt.Name2.str()) + t::Pfeil +
                                   (eins ? blatt.Name2.str() : blatt.Name1.str()),
                               Zeilengrenze);
    k.Kurszeile = Kurszeile(quelle.Typ, blatt, eins);
    // The scale's own line replaces the rate line only for a positive Zahl; otherwise the rate
    // line set above stays.
    if (quelle.Typ == massstab::Typ && quelle.Massstab.Zahl > 0)
        k.Kurszeile = text::kappen(massstab::blatttexte(quelle.Massstab).kopfzeile, Zeilengrenze);
    k.Untertitel = text::kappen(t::Art + k.Kopfzeile, Zeilengrenze);
    k.linkerKopf = text::kappen(eins ? blatt.Kurz1.str() : blatt.Kurz2.str(), Kopfgrenze);
    k.rechterKopf = text::kappen(eins ? blatt.Kurz2.str() : blatt.Kurz1.str(), Kopfgrenze);
    k.Dokumenttitel = std::string(t::Programmname) + " '" + k.Kopfzeile + "'";
    return k;
}

// The order of the two lists must match linkerKopf and rechterKopf in kopftexte(), or the values
// stand under the wrong unit. The norm list gets the direction passed in and needs no swap here.
Satztexte satz(const Druckquelle& quelle, std::int32_t i) {
    if (quelle.normliste) {
        Satztexte s =
            normliste::satz(i, quelle.Datenblatt.Kurs, quelle.Nachkomma, quelle.nachEinheit1);
        return {text::kappen(s.links, Satzgrenze), text::kappen(s.rechts, Satzgrenze)};
    }
    if (quelle.nachEinheit1)
        return {zeile(quelle.liste1, i), zeile(quelle.liste2, i)};
    return {zeile(quelle.liste2, i), zeile(quelle.liste1, i)};
}

// Up to half a column of records goes into a single group at the full row count; more is spread
// evenly over the groups. With 40 rows and 3 groups, 20 records take one group, while 50 give 17
// rows, filled 17, 17 and 16. `rest` must fit on one page, or the row count would grow past the
// measured room.
void LetzteSeite(Drucklayout& layout, std::int32_t rest) {
    if (static_cast<long double>(rest) <= 0.5L * static_cast<long double>(layout.ZeilenProSpalte))
        layout.SpaltenProSeite = 1;
    else
        layout.ZeilenProSpalte = drucklayout::seitenFuer(rest, layout.SpaltenProSeite);
}

// Uses the canvas for the header and then puts back the font name and size it found, because the
// rows that follow rely on the table font. The style is not put back but left plain. The page
// number is read from SeiteNr, so that must be counted up before the call.
void Seitenkopf(Druckflaeche& drucker, const Drucklayout& layout, const std::string& untertitel,
                const std::string& kurszeile) {
    const std::string name = drucker.schriftname();
    const int groesse = drucker.schriftgroesse();
    const std::int32_t breite = layout.SeitenBreite;

    drucker.setzeSchriftname(t::Titelschrift);
    drucker.setzeSchriftgroesse(30);
    drucker.textAus(breite / 2 - drucker.textBreite(t::Programmname) / 2, 10, t::Programmname);

    drucker.setzeSchriftname(t::Kopfschrift);
    drucker.setzeSchriftgroesse(8);
    drucker.setzeStil({.fett = false, .unterstrichen = true});
    drucker.textAus(0, 0, t::Vermerk);
    const std::string seite =
        "Seite " + std::to_string(layout.SeiteNr) + " von " + std::to_string(layout.SeitenAnzahl);
    drucker.textAus(breite - drucker.textBreite(seite), 0, seite);

    drucker.setzeStil({});
    int s = 16;
    drucker.setzeSchriftgroesse(s);
    std::int32_t m = Maximum(drucker.textBreite(untertitel), drucker.textBreite(kurszeile));
    while (m > breite && s > 1) {
        --s;
        drucker.setzeSchriftgroesse(s);
        m = Maximum(drucker.textBreite(untertitel), drucker.textBreite(kurszeile));
    }
    const std::int32_t x = breite / 2 - m / 2;
    drucker.textAus(x, 200, untertitel);
    drucker.textAus(x, 300, kurszeile);
    drucker.bewegeZu(0, 400);
    drucker.linieZu(breite, 400);

    drucker.setzeSchriftname(name);
    drucker.setzeSchriftgroesse(groesse);
}

// `gruppen`, `luecke` and `x` must be the values the rows are placed with, or headings and columns
// drift apart. With fewer headings than columns, the remaining columns stay without one.
void Spaltenkoepfe(Druckflaeche& drucker, const Drucklayout& layout, std::int32_t gruppen,
                   std::int32_t luecke, std::int32_t x, const std::vector<std::string>& koepfe) {
    const std::int32_t sb = layout.SpaltenBreite;
    for (std::int32_t k = 0; k < gruppen; ++k) {
        for (std::int32_t s = 0; s < layout.SpaltenJeGruppe; ++s) {
            const auto nr = static_cast<std::size_t>(s);
            if (nr >= koepfe.size())
                break;
            drucker.textAus(x + s * sb + (sb - drucker.textBreite(koepfe[nr])) / 2, Tabellenanfang,
                            koepfe[nr]);
        }
        x += gruppenBreite(layout) + luecke;
    }
}

void SpaltenRahmen(Druckflaeche& drucker, const Drucklayout& layout, std::int32_t x,
                   std::int32_t zeilen) {
    const std::int32_t w = gruppenBreite(layout);
    // One row more than `zeilen`, as the headings take the first: 10 rows of 50 end 550 below the
    // table top.
    const std::int32_t b = Tabellenanfang + (zeilen + 1) * layout.ZeilenHoehe;
    drucker.bewegeZu(x, Tabellenanfang);
    drucker.linieZu(x, b);
    drucker.linieZu(x + w, b);
    drucker.linieZu(x + w, Tabellenanfang);
    drucker.linieZu(x, Tabellenanfang);
    for (std::int32_t s = 1; s < layout.SpaltenJeGruppe; ++s) {
        drucker.bewegeZu(x + s * layout.SpaltenBreite, Tabellenanfang);
        drucker.linieZu(x + s * layout.SpaltenBreite, b);
    }
    // Lies 1 unit above the line DruckeTabelle() draws at the top of the first record, so the two
    // together form a thicker rule under the headings.
    drucker.bewegeZu(x, Tabellenanfang - 1 + layout.ZeilenHoehe);
    drucker.linieZu(x + w, Tabellenanfang - 1 + layout.ZeilenHoehe);
    drucker.bewegeZu(x - 2, Tabellenanfang - 2);
    drucker.linieZu(x - 2, b + 2);
    drucker.linieZu(x + w + 2, b + 2);
    drucker.linieZu(x + w + 2, Tabellenanfang - 2);
    drucker.linieZu(x - 2, Tabellenanfang - 2);
}

bool DruckeTabelle(Druckflaeche& drucker, Drucklayout& layout, const Drucktabelle& tabelle,
                   const std::function<void(std::int32_t)>& fortschritt) {
    // Checked before beginne(), so that a job with nothing to print opens no document.
    if (layout.SatzAnzahl <= 0 || layout.proSeite() <= 0 || layout.SpaltenJeGruppe <= 0)
        return false;
    layout.SeiteNr = 1;
    layout.ZeileNr = 0;
    layout.SpalteNr = 1;

    drucker.setzeTitel(tabelle.Dokumenttitel);
    if (!drucker.beginne())
        return false;
    Seitenkopf(drucker, layout, tabelle.Untertitel, tabelle.Kurszeile);
    druckvermerk::zeichne(drucker, layout, tabelle.Druckdatum, tabelle.Herkunft);
    // A document of one page starts on its last page, so it is reshaped here, before the gap and
    // the headings are worked out from the number of groups.
    if (layout.SeiteNr == layout.SeitenAnzahl)
        LetzteSeite(layout, layout.SatzAnzahl);
    std::int32_t g = luecke(layout);
    std::int32_t x = g;
    Spaltenkoepfe(drucker, layout, layout.SpaltenProSeite, g, x, tabelle.koepfe);

    for (std::int32_t i = 1; i <= layout.SatzAnzahl; ++i) {
        if (fortschritt)
            fortschritt(i);
        ++layout.ZeileNr;
        // A column is closed by the first record that no longer fits, not by the one that fills
        // it, so records that end exactly at the bottom open no empty column or page. With 40
        // rows, record 41 frames the first column and becomes row 1 of the next.
        if (layout.ZeileNr > layout.ZeilenProSpalte) {
            SpaltenRahmen(drucker, layout, x, layout.ZeilenProSpalte);
            layout.ZeileNr = 1;
            x += gruppenBreite(layout) + g;
            ++layout.SpalteNr;
            if (layout.SpalteNr > layout.SpaltenProSeite) {
                drucker.neueSeite();
                ++layout.SeiteNr;
                Seitenkopf(drucker, layout, tabelle.Untertitel, tabelle.Kurszeile);
                druckvermerk::zeichne(drucker, layout, tabelle.Druckdatum, tabelle.Herkunft);
                layout.SpalteNr = 1;
                // Record i is not placed yet and counts among the rest: of 250 records at 120 a
                // page, page 3 begins with i = 241 and 10 are left.
                if (layout.SeiteNr == layout.SeitenAnzahl)
                    LetzteSeite(layout, layout.SatzAnzahl - i + 1);
                // The last page may have fewer groups, so the gap and the first position are taken
                // anew before the headings use them.
                g = luecke(layout);
                x = g;
                Spaltenkoepfe(drucker, layout, layout.SpaltenProSeite, g, x, tabelle.koepfe);
            }
        }
        const std::vector<std::string> texte =
            tabelle.satz ? tabelle.satz(i) : std::vector<std::string>{};
        // ZeileNr is at least 1 here, which leaves row 0 to the headings. y is the top of the row,
        // so the line drawn there parts it from the row above.
        const std::int32_t y = Tabellenanfang + layout.ZeileNr * layout.ZeilenHoehe;
        for (std::int32_t s = 0; s < layout.SpaltenJeGruppe; ++s) {
            const auto nr = static_cast<std::size_t>(s);
            if (nr < texte.size())
                drucker.textAus(x + s * layout.SpaltenBreite + 4, y, texte[nr]);
        }
        drucker.bewegeZu(x, y);
        drucker.linieZu(x + gruppenBreite(layout), y);
    }
    // The loop frames a column only on overflow, so the last one is still open; its frame ends at
    // the rows really filled.
    SpaltenRahmen(drucker, layout, x, layout.ZeileNr);
    drucker.beende();
    return true;
}

Drucktabelle tabelle(const Druckquelle& quelle) {
    const Kopftexte k = kopftexte(quelle);
    Drucktabelle t;
    t.Untertitel = k.Untertitel;
    t.Kurszeile = k.Kurszeile;
    t.koepfe = {k.linkerKopf, k.rechterKopf};
    t.Dokumenttitel = k.Dokumenttitel;
    // Taken once for the whole job, so every page bears the same date even if printing runs past
    // midnight.
    t.Druckdatum = druckvermerk::druckdatum(datum::heute());
    t.Herkunft = text::kappen(quelle.Datenblatt.KursStand, Zeilengrenze);
    // Holds a reference, so `quelle` must outlive the table and any copy of its callback; the
    // header texts are already copies.
    t.satz = [&quelle](std::int32_t i) {
        Satztexte s = satz(quelle, i);
        return std::vector<std::string>{std::move(s.links), std::move(s.rechts)};
    };
    return t;
}

// The temporary table lives until DruckeTabelle() returns, and `quelle` outlasts it, as the
// reference in its callback requires.
bool DruckeDaten(Druckflaeche& drucker, Drucklayout& layout, const Druckquelle& quelle,
                 const std::function<void(std::int32_t)>& fortschritt) {
    return DruckeTabelle(drucker, layout, tabelle(quelle), fortschritt);
}

} // namespace druckjob
