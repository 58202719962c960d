/*
 * Holds the fixed rows of the two-unit conversions and copies the one for the session's code into
 * its data sheet. A row is found by a linear scan over its code, and the pointers handed out refer
 * to constant storage, so they stay valid while the program runs. Rows with a dialog are only half
 * loaded here: their rate is still 0 and the start focus is left for later.
 */
#include "core/sheet/katalog.h"

#include <array>

namespace katalog {
namespace {

using enum KursDialog;

constexpr std::array<Zeile, 14> Zeilen = {{
    {11, "'DM <-> €uro' Wandlex", 1.95583L, "Betrag in ", "€uro", "€UR", "Deutsche Mark", "DM", 2,
     1, Keiner},
    {12, "'DM <-> Dollar' Wandlex", 0.0L, "Betrag in ", "US-Dollar", "$", "Deutsche Mark", "DM", 2,
     2, NurKurs},
    {13, "Freie Kurswandlex", 0.0L, "Betrag in ", "", "", "", "", 3, 1, MitNamen},
    {21, "'KM <-> Seemeilen' Wandlex", 1.852L, "Entfernung in ", "Seemeilen", "Meilen", "Kilometer",
     "KM", 3, 2, Keiner},
    {22, "'KM <-> US-Landmeilen' Wandlex", 1.6093L, "Entfernung in ", "US-Landmeile", "Meilen",
     "Kilometer", "KM", 4, 2, Keiner},
    {23, "'cm <-> Zoll' Wandlex", 2.54L, "Länge in ", "Zoll", "\"", "Zentimeter", "cm", 2, 2,
     Keiner},
    {24, "Freie Längenwandlex", 0.0L, "Länge in ", "", "", "", "", 4, 1, MitNamen},
    {31, "'km/h <-> m/s' Wandlex", 3.6L, "Geschwindigkeit in ", "Meter pro Sekunde", "m/s",
     "Kilometer pro Stunde", "km/h", 4, 1, Keiner},
    {32, "'km/h <-> Knoten' Wandlex", 1.852L, "Geschwindigkeit in ", "Seemeilen pro Stunde",
     "Knoten", "Kilometer pro Stunde", "km/h", 4, 2, Keiner},
    {33, "'km/h <-> mph' Wandlex   ", 1.6093L, "Geschwindigkeit in ", "Miles per hour", "mph",
     "Kilometer pro Stunde", "km/h", 4, 2, Keiner},
    {34, "Freie Geschwindigkeitswandlex", 0.0L, "Geschwindigkeit in ", "", "", "", "", 4, 1,
     MitNamen},
    {51, "'KW <-> PS' Wandlex", 1.36L, "Leistung in ", "KiloWatt", "KW", "Pferdestärken", "PS", 2,
     1, Keiner},
    {52, "'RT <-> m³' Wandlex", 2.8316L, "Raummaß in ", "Registertonnen", "RT", "Kubikmeter", "m³",
     4, 1, Keiner},
    // The units and the rate follow from the scale.
    {53, "Maßstabsberechnung", 0.0L, "Länge in ", "", "", "", "", 3, 1, Massstab},
}};

} // namespace

const Zeile* zeile(std::uint8_t typ) {
    for (const Zeile& z : Zeilen)
        if (z.typ == typ)
            return &z;
    return nullptr;
}

const Zeile* lade(Sitzung& s) {
    const Zeile* z = zeile(s.Typ);
    // Tested before the first write, so a failed load cannot leave a half-filled sheet.
    if (!z)
        return nullptr;
    s.Datenblatt.Kurs = z->kurs;
    s.Datenblatt.Art = std::string(z->art);
    s.Datenblatt.Name1 = z->name1;
    s.Datenblatt.Kurz1 = z->kurz1;
    s.Datenblatt.Name2 = z->name2;
    s.Datenblatt.Kurz2 = z->kurz2;
    // The note on the rate belonged to the previous rate and must not appear beside the new one.
    s.Datenblatt.KursStand.clear();
    s.Nachkomma = z->nachkomma;
    // For the other rows Fokus2 keeps its old value until Umrechenmodell::kursErhalten sets it.
    if (z->dialog == KursDialog::Keiner)
        s.Fokus2 = z->fokus2;
    return z;
}

} // namespace katalog
