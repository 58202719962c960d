// Fuzzes the number text routines against an independent oracle (orakel.h): a text is
// accepted exactly when its grammar says so, the value read is the one its digits stand
// for (to the last bit where the reader's order of operations rounds nothing), a value is
// written with kaufmännisches Runden and reads back, and digit groups have three digits.
// Every input is tried with the comma and with the Arabic decimal separator "٫" as the
// user's separator.
#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "orakel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void pruefe(bool bedingung) {
    if (!bedingung)
        std::abort();
}

bool gleich(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0; // the 80 significant bits, sign included
}

// The value read against the exact reading of the same digits.
void pruefeWert(long double wert, const orakel::Lesung& l) {
    const long double soll = orakel::genau(l);
    if (orakel::exakt(l)) {
        pruefe(gleich(wert, soll));
        return;
    }
    pruefe(std::isfinite(wert) && std::signbit(wert) == std::signbit(soll));
    pruefe(std::fabs(wert - soll) <= orakel::relativeSchranke(l) * std::fabs(soll));
}

void zahlAusText(std::string_view text, std::string_view trenner) {
    bool gueltig = true;
    std::uint8_t zeichen = 1, nachkomma = 1;
    const long double wert = ZahlAusText(text, gueltig, zeichen, nachkomma);
    const orakel::Lesung l = orakel::lies(text, trenner, false);
    pruefe(gueltig == l.gueltig);
    if (!gueltig) {
        pruefe(wert == 0.0L && !std::signbit(wert) && zeichen == 0 && nachkomma == 0);
        return;
    }
    pruefe(zeichen == l.zeichen && nachkomma == l.nachkomma);
    pruefeWert(wert, l);
}

void zahlAusFeld(std::string_view text, std::string_view trenner) {
    const Feldzahl z = ZahlAusFeld(text);
    const orakel::Lesung l = orakel::lies(text, trenner, true);
    pruefe(z.gueltig == l.gueltig);
    if (!z.gueltig) {
        pruefe(z.wert == 0.0L && z.zeichen == 0 && z.nachkomma == 0);
        return;
    }
    pruefe(z.zeichen == l.zeichen && z.nachkomma == l.nachkomma);
    pruefe(z.vorkomma == static_cast<int>(l.vorkomma));
    if (z.wert == 0.0L)
        pruefe(!std::signbit(z.wert) && orakel::genau(l) == 0.0L); // no "-0" record
    else
        pruefeWert(z.wert, l);
    // Text -> value -> text at the shown decimals, where the text has no more digits than
    // the fixed format keeps.
    if (orakel::signifikanteStellen(l) <= 18 && l.nachkomma <= 20)
        pruefe(zahlformat::fest(z.wert, 0, static_cast<int>(l.nachkomma)) ==
               orakel::kanonisch(l, trenner));
}

// A fixed text is what the oracle writes, the field reads it, and the value read writes
// the same text again.
void fest(long double wert, int breite, int nachkomma, std::string_view trenner) {
    if (!std::isfinite(wert))
        return;
    const long double betrag = std::fabs(wert);
    if (betrag != 0.0L && (betrag < 1e-25L || betrag > 1e25L))
        return;
    const std::string text = zahlformat::fest(wert, breite, nachkomma);
    pruefe(text == orakel::festText(wert, breite, nachkomma, trenner));
    zahlAusFeld(text, trenner);
    const Feldzahl z = ZahlAusFeld(text);
    pruefe(z.gueltig && z.nachkomma == nachkomma);
    // Where reading rounds once only; a long run of digits may be off in its 18th.
    if (z.wert != 0.0L && orakel::exakt(orakel::lies(text, trenner, true)))
        pruefe(zahlformat::fest(z.wert, breite, nachkomma) == text);
}

// The general form reads back to the value within its 15 digits, as does a rate line.
void allgemein(long double wert) {
    if (!std::isfinite(wert) || zahlformat::allgemeinMitExponent(wert))
        return;
    for (const std::string& text : {zahlformat::allgemein(wert), zahlformat::kurszahl(wert)}) {
        bool gueltig = false;
        std::uint8_t zeichen = 0, nachkomma = 0;
        const long double gelesen = ZahlAusText(text, gueltig, zeichen, nachkomma);
        pruefe(gueltig);
        pruefe(std::fabs(gelesen - wert) <= 1e-14L * std::fabs(wert));
    }
}

void ganzzahlAusText(std::string_view text, std::string_view trenner) {
    const orakel::Lesung l = orakel::lies(text, trenner, false);
    std::uint8_t code = 9;
    const std::int32_t ganz = GanzzahlAusText(text, code);
    if (!l.gueltig) {
        pruefe(code == 1 && ganz == 0);
    } else if (l.nachkomma > 0) {
        pruefe(code == 2 && ganz == 0);
    } else {
        pruefe(code == 0);
        const long double soll = orakel::genau(l);
        if (soll >= -2147483648.0L && soll <= 2147483647.0L)
            pruefe(static_cast<long double>(ganz) == soll);
        else
            pruefe(ganz == (soll < 0 ? INT32_MIN : INT32_MAX));
    }
}

void zahlMitPunkten(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 5)
        return;
    std::int32_t zahl = 0;
    std::memcpy(&zahl, daten, 4);
    const std::int32_t breite = static_cast<std::int8_t>(daten[4]);
    pruefe(orakel::gruppiertRichtig(ZahlMitPunkten(zahl, breite), zahl, breite));
    // Small numbers too, where the fuzzer's bytes are digits.
    const std::int32_t klein = zahl % 100000;
    pruefe(orakel::gruppiertRichtig(ZahlMitPunkten(klein, 1), klein, 1));
}

void allesMitTrenner(const std::uint8_t* daten, std::size_t groesse, std::string_view trenner) {
    zahlformat::setzeDezimaltrenner(std::string(trenner));
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    zahlAusText(text, trenner);
    zahlAusFeld(text, trenner);
    ganzzahlAusText(text, trenner);

    // Values near ties: a read value, times a rate, shown with as many decimals.
    const orakel::Lesung l = orakel::lies(text, trenner, false);
    if (l.gueltig) {
        bool gueltig = false;
        std::uint8_t zeichen = 0, nachkomma = 0;
        const long double wert = ZahlAusText(text, gueltig, zeichen, nachkomma);
        const int stellen = nachkomma % 21;
        for (const long double kurs : {1.0L, 1.01L, 1.95583L, 1.0L / 2.54L})
            fest(wert * kurs, 17, stellen, trenner);
        fest(wert, 0, (stellen + 1) % 21, trenner);
        allgemein(wert);
    }
    // Any bit pattern in range, with the decimals from the next byte.
    if (groesse >= 12) {
        long double wert = 0.0L;
        std::memcpy(&wert, daten, 10);
        fest(wert, daten[11] % 40, daten[10] % 21, trenner);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    allesMitTrenner(daten, groesse, ",");
    allesMitTrenner(daten, groesse, "\xD9\xAB"); // Arabic decimal separator
    zahlMitPunkten(daten, groesse);
    return 0;
}
