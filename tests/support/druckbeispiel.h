#pragma once

#include "core/common/zahlformat.h"
#include "core/print/druckaufnahme.h"
#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"

#include <string>
#include <vector>

// Shared fixtures of the print tests: the fixed euro sheet and lists as the sheet keeps them.
namespace druckbeispiel {

inline TDatenblatt euroBlatt() {
    TDatenblatt b;
    b.Kurs = 1.95583L;
    b.Art = "Betrag in ";
    b.Name1 = "€uro";
    b.Kurz1 = "€UR";
    b.Name2 = "Deutsche Mark";
    b.Kurz2 = "DM";
    return b;
}

// The current list of the euro sheet with the records 1 to n in unit 1.
inline Druckquelle euroListe(int n, bool nachEinheit1 = true) {
    Druckquelle q;
    q.Typ = 11;
    q.Datenblatt = euroBlatt();
    q.Nachkomma = 2;
    q.nachEinheit1 = nachEinheit1;
    for (int i = 1; i <= n; ++i) {
        q.liste1.push_back(zahlformat::fest(i, 17, 2));
        q.liste2.push_back(zahlformat::fest(i * 1.95583L, 17, 2));
    }
    return q;
}

// Measured as the dialog does, with the page count of a current list of `saetze` lines.
inline Drucklayout layoutFuer(Druckflaeche& drucker, int saetze) {
    Drucklayout l;
    drucklayout::messeSeite(drucker, Ausrichtung::Hochformat, 3, l);
    drucklayout::seitenInfo(l, false, 1, saetze);
    return l;
}

} // namespace druckbeispiel
