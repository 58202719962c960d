/*
 * Turns a chosen row of the daily rates into the texts for the rate dialog. waehle first asks
 * whether the variant may take the currency, then works out the rate: marks per dollar in the
 * dollar variant, otherwise units per euro or per chosen base currency. The feldtext functions fit
 * that rate into the field, while `wert` keeps it unrounded.
 */
#include "core/rate/ezbwahl.h"

#include "core/common/text.h"
#include "core/common/zahlformat.h"
#include "core/rate/entwurf.h"
#include "core/rate/ezbnamen.h"

namespace ezbwahl {

namespace {

constexpr std::size_t Feldlaenge = entwurf::KursLaenge;
constexpr std::size_t Namenslaenge = 20;

std::string ohneEndnullen(std::string s) {
    const std::string& trenner = zahlformat::dezimaltrenner();
    // Without a separator the zeros at the end belong to the whole number, so 100 stays 100.
    if (s.find(trenner) == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (s.ends_with(trenner))
        s.resize(s.size() - trenner.size());
    return s;
}

} // namespace

bool bietetKurse(std::uint8_t typ) {
    return typ == 12 || typ == 13;
}

bool nimmtNurDollar(std::uint8_t typ) {
    return typ == 12;
}

bool nehmbar(std::uint8_t typ, std::string_view code) {
    return bietetKurse(typ) && (!nimmtNurDollar(typ) || code == "USD");
}

std::string feldtext(long double kurs) {
    std::string s;
    // Gives up one decimal at a time until the text fits: with a one-character separator, a third
    // has 12 characters at ten decimals and is taken at nine, as 0,333333333.
    for (int nachkomma = static_cast<int>(Feldlaenge) - 1; nachkomma >= 0; --nachkomma) {
        s = ohneEndnullen(zahlformat::fest(kurs, 0, nachkomma));
        if (text::zeichenAnzahl(s) <= Feldlaenge)
            return s;
    }
    return s;
}

std::string feldtext(const ezbdatei::Kurs& kurs) {
    std::string s = kurs.text;
    const std::size_t punkt = s.find('.');
    if (punkt != std::string::npos)
        s.replace(punkt, 1, zahlformat::dezimaltrenner());
    return text::zeichenAnzahl(s) <= Feldlaenge ? s : feldtext(kurs.wert);
}

std::optional<Wahl> waehle(std::uint8_t typ, const ezbdatei::Tageskurse& kurse,
                           std::string_view code, std::string_view basis) {
    const ezbdatei::Kurs* k = kurse.finde(code);
    if (!k || !nehmbar(typ, code))
        return std::nullopt;
    Wahl w;
    if (nimmtNurDollar(typ)) {
        // The file quotes dollars per euro, so dividing turns the rate round: at 1.25 the result
        // is 1.95583 / 1.25 = 1.564664 marks per dollar. `mitNamen` stays false and the names stay
        // empty.
        w.wert = DmJeEuro / k->wert;
        w.kurs = feldtext(w.wert);
        return w;
    }
    w.mitNamen = true;
    w.name2 = text::kappen(ezbnamen::nameOderCode(k->code), Namenslaenge);
    w.kurz2 = k->code;
    // The euro is the file's own base and is not looked up; its rates keep the digits of the file
    // where they fit.
    if (basis.empty() || basis == "EUR") {
        w.name1 = "Euro";
        w.kurz1 = "EUR";
        w.wert = k->wert;
        w.kurs = feldtext(*k);
        return w;
    }
    const ezbdatei::Kurs* b = kurse.finde(basis);
    if (!b)
        return std::nullopt;
    w.name1 = text::kappen(ezbnamen::nameOderCode(b->code), Namenslaenge);
    w.kurz1 = b->code;
    // Both rates are per euro, so the euro cancels out: 160 against a base at 1.25 gives 128 per
    // unit of the base. kurswert lets no zero through as a divisor.
    w.wert = k->wert / b->wert;
    w.kurs = feldtext(w.wert);
    return w;
}

std::string herkunft(const Datum& tag) {
    return "EZB-Referenzkurs vom " + datum::text(tag);
}

} // namespace ezbwahl
