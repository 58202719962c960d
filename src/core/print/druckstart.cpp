/*
 * Decides before printing whether a job can run as chosen and, for a norm list, how many of its
 * records fit the field. The layout must already be measured and carry SatzAnzahl and
 * SeitenAnzahl, so seitenInfo has to run on it first.
 */
#include "core/print/druckstart.h"

#include "core/common/zahltext.h"
#include "core/print/druck_texte.h"
#include "core/print/normliste.h"

#include <string>

namespace druckstart {

namespace t = druck_texte;

Pruefung pruefe(const Drucklayout& layout, bool normliste, long double kurs, std::int32_t nachkomma,
                bool nachEinheit1) {
    Pruefung p;
    const std::int32_t proSeite = layout.proSeite();
    // A layout without room ends here with saetze and seiten at 0, and the norm list is not
    // searched.
    if (proSeite <= 0) {
        p.entscheidung = Entscheidung::KeinPlatz;
        p.meldung = t::KeinPlatz;
        return p;
    }
    p.saetze = layout.SatzAnzahl;
    p.seiten = layout.SeitenAnzahl;
    if (!normliste)
        return p;

    const std::int32_t n =
        normliste::passendeSaetze(layout.SatzAnzahl, kurs, nachkomma, nachEinheit1);
    if (n == layout.SatzAnzahl)
        return p;
    p.saetze = n;
    // A shorter list can need fewer pages: at 50 records a page, 120 records cut to 99 take 2
    // pages instead of 3.
    p.seiten = drucklayout::seitenFuer(n, proSeite);
    if (n == 0) {
        p.entscheidung = Entscheidung::NichtsPasst;
        p.meldung = t::NichtsPasst1 + ZahlMitPunkten(nachkomma, 1) + t::NichtsPasst2 +
                    ZahlMitPunkten(drucklayout::Feldbreite, 1) + t::NichtsPasst3;
        return p;
    }
    p.entscheidung = Entscheidung::Nachfragen;
    p.meldung = t::Kuerzung1 + ZahlMitPunkten(nachkomma, 1) + t::Kuerzung2 + std::to_string(n) +
                " der " + std::to_string(layout.SatzAnzahl) + " Datensätze" + t::Kuerzung3 + "\r" +
                t::Kuerzung4 + t::Kuerzung5 + ZahlMitPunkten(drucklayout::Feldbreite, 1) +
                t::Kuerzung6 + "\r\r" + t::Kuerzung7 + " um die " + std::to_string(n) +
                " Datensätze auf " + std::to_string(p.seiten) + " Seite" +
                (p.seiten > 1 ? "n" : "") + t::Kuerzung8 + "\r" + t::Kuerzung9 + t::Kuerzung10;
    return p;
}

} // namespace druckstart
