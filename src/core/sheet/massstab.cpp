/*
 * Reads a typed scale into a number and a direction, and derives from these and the two units the
 * rate, the data sheet and every text of the sheet. The path starts at lies, or at pruefe when the
 * units come along; its result may be used only if the error is Keiner, since a failed reading
 * keeps the number 0. The functions that follow rely on a number of at least 1, because an
 * enlargement divides by it. No state is kept between calls.
 */
#include "core/sheet/massstab.h"

#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"
#include "core/sheet/massstab_texte.h"

#include <algorithm>

namespace massstab {

namespace t = massstab_texte;

std::string_view name(Einheit einheit) {
    switch (einheit) {
    case Einheit::Millimeter:
        return "Millimeter";
    case Einheit::Zentimeter:
        return "Zentimeter";
    case Einheit::Meter:
        return "Meter";
    case Einheit::Kilometer:
        return "Kilometer";
    }
    // Reached only for a value outside the enumeration, for instance one cast from a stored
    // integer; the text is then empty.
    return {};
}

std::string_view zeichen(Einheit einheit) {
    switch (einheit) {
    case Einheit::Millimeter:
        return "mm";
    case Einheit::Zentimeter:
        return "cm";
    case Einheit::Meter:
        return "m";
    case Einheit::Kilometer:
        return "km";
    }
    return {};
}

int zehnerpotenz(Einheit einheit) {
    switch (einheit) {
    case Einheit::Millimeter:
        return -3;
    case Einheit::Zentimeter:
        return -2;
    case Einheit::Meter:
        return 0;
    case Einheit::Kilometer:
        return 3;
    }
    // A value outside the enumeration counts as metre.
    return 0;
}

namespace {

std::string_view ohneBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Digits, maybe with "." between groups of three ("25.000"). More digits than any scale
// has count as out of range.
struct Zahl {
    bool gueltig = false;
    std::int64_t wert = 0;
};
constexpr std::int64_t Zuviel = GroessteZahl * 10;

// The whole text must fit the pattern: an empty text, an inner blank or a sign leaves gueltig
// false, and wert may then hold a partial number.
Zahl liesZahl(std::string_view s) {
    Zahl z;
    if (s.empty())
        return z;
    const bool gruppiert = s.find('.') != std::string_view::npos;
    std::size_t ziffernSeitPunkt = 0;
    bool vorDemErstenPunkt = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A point closes the group before it. "25.000" passes with 2 digits before the point;
        // "2500.000" fails with 4, and "1.00.000" fails at its second point because the middle
        // group has 2.
        if (c == '.') {
            // The first group has 1 to 3 digits, every other exactly 3.
            if (ziffernSeitPunkt == 0 || ziffernSeitPunkt > 3 ||
                (!vorDemErstenPunkt && ziffernSeitPunkt != 3))
                return z;
            vorDemErstenPunkt = false;
            ziffernSeitPunkt = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return z;
        ++ziffernSeitPunkt;
        z.wert = std::min(z.wert * 10 + (c - '0'), Zuviel);
    }
    // No point follows the last group, so it is checked here: "25.00" is refused. Without points
    // any number of digits is allowed.
    if (gruppiert && ziffernSeitPunkt != 3)
        return z;
    z.gueltig = true;
    return z;
}

std::int64_t zehnHoch(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

Lesung lies(std::string_view text) {
    Lesung l;
    // The result starts out as a failure, so the early returns below need no further setting.
    l.massstab.Zahl = 0;
    l.fehler = Fehler::KeinMassstab;
    std::string_view s = ohneBlanks(text);
    // A choice of the list: "1 : 87 (H0)".
    if (!s.empty() && s.back() == ')') {
        // Only the part before the last "(" is read; the text in the brackets is dropped
        // unchecked. A ")" without its "(" is no scale.
        const auto auf = s.rfind('(');
        if (auf == std::string_view::npos)
            return l;
        s = ohneBlanks(s.substr(0, auf));
    }
    std::int64_t zahl = 0;
    bool vergroesserung = false;
    const auto doppelpunkt = s.find(':');
    // A number alone is taken as N of 1 : N.
    if (doppelpunkt == std::string_view::npos) {
        const Zahl n = liesZahl(s);
        if (!n.gueltig)
            return l;
        zahl = n.wert;
    } else {
        const Zahl links = liesZahl(ohneBlanks(s.substr(0, doppelpunkt)));
        const Zahl rechts = liesZahl(ohneBlanks(s.substr(doppelpunkt + 1)));
        if (!links.gueltig || !rechts.gueltig)
            return l;
        // The left side is tested first, so "1:1" counts as a plain scale and not as an
        // enlargement.
        if (links.wert == 1) {
            zahl = rechts.wert;
        } else if (rechts.wert == 1) {
            zahl = links.wert;
            vergroesserung = true;
        } else if (links.wert != 0 && rechts.wert != 0) {
            return l; // "2 : 3" is no scale of this kind
        } else {
            zahl = 0;
        }
    }
    // The number in the result stays 0 here; only the kind of error differs from an unreadable
    // text.
    if (zahl < KleinsteZahl || zahl > GroessteZahl) {
        l.fehler = Fehler::AusserhalbDesBereichs;
        return l;
    }
    l.massstab.Zahl = zahl;
    l.massstab.Vergroesserung = vergroesserung;
    l.fehler = Fehler::Keiner;
    return l;
}

std::string meldung(Fehler fehler) {
    switch (fehler) {
    case Fehler::KeinMassstab:
        return std::string(t::KeinMassstab);
    case Fehler::AusserhalbDesBereichs:
        return std::string(t::Bereich);
    case Fehler::Keiner:
        break;
    }
    return {};
}

// The units are filled in even when the text was refused, so the caller must look at fehler before
// using the scale.
Lesung pruefe(std::string_view text, int planIndex, int naturIndex) {
    Lesung l = lies(text);
    if (planIndex >= 0 && planIndex < static_cast<int>(Planeinheiten.size()))
        l.massstab.Plan = Planeinheiten[static_cast<std::size_t>(planIndex)];
    if (naturIndex >= 0 && naturIndex < static_cast<int>(Natureinheiten.size()))
        l.massstab.Natur = Natureinheiten[static_cast<std::size_t>(naturIndex)];
    return l;
}

namespace {
// A unit that is not in the list gives place 0; kilometre as a plan unit would show as millimetre.
template <std::size_t N> int platz(const std::array<Einheit, N>& liste, Einheit einheit) {
    for (std::size_t i = 0; i < N; ++i)
        if (liste[i] == einheit)
            return static_cast<int>(i);
    return 0;
}
} // namespace

int planIndex(const TMassstab& massstab) {
    return platz(Planeinheiten, massstab.Plan);
}

int naturIndex(const TMassstab& massstab) {
    return platz(Natureinheiten, massstab.Natur);
}

std::string text(const TMassstab& massstab) {
    // The narrowing is harmless for a scale from lies, whose upper limit of 100.000.000 fits in 32
    // bits.
    const std::string n = ZahlMitPunkten(static_cast<std::int32_t>(massstab.Zahl), 0);
    const std::string trenner(t::Trenner);
    return massstab.Vergroesserung ? n + trenner + "1" : "1" + trenner + n;
}

long double kurs(const TMassstab& massstab) {
    // For 1 : 25.000 from centimetre to metre, k is -2 - 0 = -2, so oben is 25000, unten is 100
    // and the rate is 250. For 10 : 1 with millimetre on both sides, k is 0 and the rate is 1 /
    // 10.
    const int k = zehnerpotenz(massstab.Plan) - zehnerpotenz(massstab.Natur);
    // At most one of the two powers exceeds 1. With the offered units k runs from -6 to 3, so even
    // the largest scale keeps the products at or below 10^14, far inside 64 bits.
    std::int64_t oben = zehnHoch(std::max(k, 0));
    std::int64_t unten = zehnHoch(std::max(-k, 0));
    if (massstab.Vergroesserung)
        unten *= massstab.Zahl;
    else
        oben *= massstab.Zahl;
    // Both below 2^64 and exact in 80 bits: the one rounding is the division.
    return static_cast<long double>(oben) / static_cast<long double>(unten);
}

// The decimals go back to 3 with every scale, whatever they were before. KursStand is not touched.
void ladeDatenblatt(const TMassstab& massstab, TDatenblatt& blatt, std::int32_t& nachkomma) {
    blatt.Kurs = kurs(massstab);
    blatt.Art = std::string(t::Art);
    blatt.Name1 = name(massstab.Plan);
    blatt.Kurz1 = zeichen(massstab.Plan);
    blatt.Name2 = name(massstab.Natur);
    blatt.Kurz2 = zeichen(massstab.Natur);
    nachkomma = 3;
}

Blatttexte blatttexte(const TMassstab& massstab) {
    const std::string plan(name(massstab.Plan));
    const std::string natur(name(massstab.Natur));
    const long double k = kurs(massstab);
    const std::string karte = plan + std::string(t::AufDerKarte);
    const std::string welt = natur + std::string(t::InDerNatur);
    Blatttexte b;
    b.kopfzeile = std::string(t::Massstab) + text(massstab);
    b.fenstertitel = b.kopfzeile + std::string(t::Fenstertitel);
    b.hin = "1 " + karte + " = " + zahlformat::kurszahl(k) + " " + welt;
    // The way back is the reciprocal of the finished rate and serves only for display: 1 / 250
    // gives 0,004.
    b.zurueck = "1 " + welt + " = " + zahlformat::kurszahl(1.0L / k) + " " + karte;
    b.feld1 = std::string(t::ArtKarte) + plan;
    b.feld2 = std::string(t::ArtNatur) + natur;
    b.kopf1 = std::string(t::KopfKarte) + std::string(zeichen(massstab.Plan));
    b.kopf2 = std::string(t::KopfNatur) + std::string(zeichen(massstab.Natur));
    b.listen = std::string(t::Listen);
    return b;
}

} // namespace massstab
