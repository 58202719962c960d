#include "core/sheet/umrechnung.h"

#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "core/sheet/blatt_texte.h"

namespace umrechnung {
namespace t = blatt_texte;

int dezimalraum(std::int32_t nachkomma) {
    return nachkomma > 0 ? nachkomma + 1 : 0;
}

int maxVorkommastellen(std::int32_t nachkomma) {
    return MaxStellen - dezimalraum(nachkomma);
}

std::string zeile(long double wert, std::int32_t nachkomma) {
    return text::kappen(zahlformat::fest(wert, MaxStellen, nachkomma), ZeilenKapazitaet);
}

bool passtInListe(std::string_view zeile) {
    return text::zeichenAnzahl(zeile) <= static_cast<std::size_t>(MaxStellen);
}

Eingabe liesEingabe(std::string_view text, std::int32_t nachkomma) {
    const Feldzahl z = ZahlAusFeld(text);
    Eingabe e;
    e.wert = z.wert;
    if (e.wert < 0.0L)
        e.fehler = Negativ;
    if (!z.gueltig)
        e.fehler = KeineZahl;
    if (z.nachkomma > nachkomma)
        e.fehler = ZuVieleNachkommastellen;
    if (z.vorkomma > maxVorkommastellen(nachkomma))
        e.fehler = ZuVieleVorkommastellen;
    return e;
}

std::string fehlertext(int fehler, std::int32_t nachkomma) {
    switch (fehler) {
    case KeineZahl:
        return std::string(t::KeineZahl);
    case ZuVieleNachkommastellen:
        return std::string(t::NachkommaVor) + std::to_string(nachkomma) +
               std::string(t::NachkommaNach);
    case ZuVieleVorkommastellen:
        return std::string(t::VorkommaVor) + std::to_string(maxVorkommastellen(nachkomma)) +
               std::string(t::VorkommaNach);
    case Negativ:
        return std::string(t::Negativ);
    default:
        return {};
    }
}

std::string zuLangText() {
    return std::string(t::ZuLangVor) + std::to_string(MaxStellen) + std::string(t::ZuLangNach);
}

std::string rundungsHinweis(std::int32_t nachkomma) {
    return text::kappen(
        std::string(t::RundungVor) + std::to_string(nachkomma) + std::string(t::RundungNach), 128);
}

Kurszeilen kurszeilen(std::uint8_t typ, const TDatenblatt& blatt) {
    const long double kehrwert = 1.0L / blatt.Kurs;
    std::string hin, zurueck;
    if (typ == 11) {
        hin = zahlformat::fest(blatt.Kurs, 7, 5);
        zurueck = zahlformat::fest(kehrwert, 8, 6);
    } else {
        hin = zahlformat::kurszahl(blatt.Kurs);
        zurueck = zahlformat::kurszahl(kehrwert);
    }
    return {"1 " + blatt.Name1.str() + " = " + hin + " " + blatt.Name2.str(),
            "1 " + blatt.Name2.str() + " = " + zurueck + " " + blatt.Name1.str()};
}

std::string einheitText(std::string_view art, std::string_view name) {
    return text::kappen(std::string(art) + std::string(name), 50);
}

std::string normlistenTitel(std::string_view kurz) {
    return text::kappen(std::string(kurz) + std::string(t::NormlisteEndung), 31);
}

long double nachEinheit2(long double wert1, long double kurs) {
    return wert1 * kurs;
}

long double nachEinheit1(long double wert2, long double kurs) {
    return wert2 / kurs;
}

Satz normsatz(int n, bool basisEinheit1, long double kurs) {
    Satz s;
    if (basisEinheit1) {
        s.wert1 = static_cast<long double>(n);
        s.wert2 = nachEinheit2(s.wert1, kurs);
    } else {
        s.wert2 = static_cast<long double>(n);
        s.wert1 = nachEinheit1(s.wert2, kurs);
    }
    return s;
}

} // namespace umrechnung
