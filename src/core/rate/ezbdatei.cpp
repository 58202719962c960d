/*
 * Checks the bank's daily XML file against one fixed structure and collects its day and rates.
 * ezbxml::lies walks the document and calls Pruefer for each start, end and text; Pruefer tracks
 * the open element in `pfad` and the namespace declarations in `raeume`, and the first refusal
 * stops the reading. The expected nesting is an envelope holding one outer Cube, in it one Cube
 * for the day, and in that one Cube per currency. The rates are handed out only when the whole
 * document has passed, so a partly read file never reaches the caller.
 */
#include "core/rate/ezbdatei.h"

#include "core/rate/ezbxml.h"

#include <cstdint>
#include <map>

namespace ezbdatei {

// The pointer leads into `kurse` and holds only while that vector is neither changed nor
// destroyed.
const Kurs* Tageskurse::finde(std::string_view code) const {
    for (const Kurs& k : kurse)
        if (k.code == code)
            return &k;
    return nullptr;
}

// Collects the digits of both parts into one integer and divides once by the power of ten for the
// decimals: "0.0012" becomes 12 / 10^4. Signs, exponents, blanks and a second point fail the digit
// check.
std::optional<long double> kurswert(std::string_view text) {
    const std::size_t punkt = text.find('.');
    const std::string_view ganz = text.substr(0, punkt);
    const std::string_view bruch =
        punkt == std::string_view::npos ? std::string_view() : text.substr(punkt + 1);
    // Refuses an empty text as well as ".5" and "5.".
    if (ganz.empty() || (punkt != std::string_view::npos && bruch.empty()))
        return std::nullopt;
    std::uint64_t ziffern = 0;
    std::size_t stellen = 0;
    for (std::string_view teil : {ganz, bruch})
        for (char c : teil) {
            if (c < '0' || c > '9')
                return std::nullopt;
            // Leading zeros are not significant, even behind the point. Once a digit other than 0
            // has been seen, zeros count too, so "10.50" has four digits.
            if (stellen == 0 && c == '0')
                continue;
            // At most ten digits are collected, which keeps `ziffern` far below the limit of 64
            // bits.
            if (++stellen > MaxStellen)
                return std::nullopt;
            ziffern = ziffern * 10 + static_cast<std::uint64_t>(c - '0');
        }
    // Powers of ten are exact up to 10^27; beyond that the text has far too many digits to
    // be one of the bank's rates.
    if (ziffern == 0 || bruch.size() > 27)
        return std::nullopt;
    long double teiler = 1.0L;
    for (std::size_t i = 0; i < bruch.size(); ++i)
        teiler *= 10.0L;
    return static_cast<long double>(ziffern) / teiler;
}

namespace {

// Which element of the file is open, from the root down.
enum class Ort { Draussen, Wurzel, GesmesText, Sender, GesmesName, Huelle, Tag, Kurs };

// The state of one pass over a document. `pfad` and `raeume` grow together in anfang and shrink
// together in ende; each starts with a bottom entry, so back() is valid even before the root.
// `heute` is a reference and has to outlive the object.
struct Pruefer {
    explicit Pruefer(const Datum& h) : heute(h) {}
    const Datum& heute;
    std::string grund;
    Tageskurse ergebnis;
    std::vector<Ort> pfad{Ort::Draussen};
    // Prefix -> namespace, one map per open element.
    std::vector<std::map<std::string, std::string>> raeume{{}};
    int huellen = 0;
    int tage = 0;

    bool nein(std::string g) {
        grund = std::move(g);
        return false;
    }

    // The element's namespace and local name, after its own declarations.
    bool aufloesen(const std::string& name, std::string& raum, std::string& lokal) {
        const std::size_t doppelpunkt = name.find(':');
        const std::string praefix =
            doppelpunkt == std::string::npos ? std::string() : name.substr(0, doppelpunkt);
        lokal = doppelpunkt == std::string::npos ? name : name.substr(doppelpunkt + 1);
        // From the innermost element outwards, so that a nearer declaration of the same prefix
        // wins.
        for (auto it = raeume.rbegin(); it != raeume.rend(); ++it) {
            const auto f = it->find(praefix);
            if (f != it->end()) {
                raum = f->second;
                return true;
            }
        }
        // A name without prefix and without a default namespace gets the empty namespace; anfang
        // then refuses it, because it matches neither expected one.
        raum.clear();
        return praefix.empty() || nein("unbekanntes Namensraum-Präfix");
    }

    bool anfang(const std::string& name, const std::vector<ezbxml::Attribut>& attribute,
                bool leer) {
        std::map<std::string, std::string> raum;
        std::vector<const ezbxml::Attribut*> eigene;
        for (const ezbxml::Attribut& a : attribute) {
            if (a.name == "xmlns")
                raum[""] = a.wert;
            else if (a.name.starts_with("xmlns:"))
                raum[a.name.substr(6)] = a.wert;
            else
                eigene.push_back(&a);
        }
        // Pushed before the name is resolved, because an element may use a prefix that it declares
        // itself. ende removes the entry again.
        raeume.push_back(std::move(raum));
        std::string ns, lokal;
        if (!aufloesen(name, ns, lokal))
            return false;
        // The namespaces are compared, not the prefixes, so the file may choose its prefixes
        // freely.
        const bool gesmes = ns == GesmesNamensraum;
        const bool cube = ns == KursNamensraum && lokal == "Cube";
        const Ort hier = pfad.back();
        Ort neu = Ort::Draussen;
        switch (hier) {
        case Ort::Draussen:
            if (!gesmes || lokal != "Envelope")
                return nein("die Wurzel ist nicht gesmes:Envelope im Namensraum der EZB");
            neu = Ort::Wurzel;
            break;
        // Subject and sender are optional and may repeat, while a second Cube at this level raises
        // `huellen` to 2 and ends in the refusal below.
        case Ort::Wurzel:
            if (gesmes && lokal == "subject")
                neu = Ort::GesmesText;
            else if (gesmes && lokal == "Sender")
                neu = Ort::Sender;
            else if (cube && ++huellen == 1)
                neu = Ort::Huelle;
            else
                return nein("unerwartetes Element " + name);
            break;
        case Ort::Sender:
            if (!gesmes || lokal != "name")
                return nein("unerwartetes Element " + name);
            neu = Ort::GesmesName;
            break;
        case Ort::Huelle:
            if (!cube)
                return nein("unerwartetes Element " + name);
            if (++tage > 1)
                return nein("mehr als ein Tag");
            neu = Ort::Tag;
            break;
        case Ort::Tag:
            if (!cube)
                return nein("unerwartetes Element " + name);
            neu = Ort::Kurs;
            break;
        // Subject, sender name and the single rates take no child elements.
        default:
            return nein("unerwartetes Element " + name);
        }
        if (!attributeOk(neu, eigene))
            return false;
        // Catches a self-closing day; one with separate start and end tags but nothing between
        // them is caught in lies by the empty list.
        if (neu == Ort::Tag && leer)
            return nein("ein Tag ohne Kurse");
        pfad.push_back(neu);
        return true;
    }

    bool attributeOk(Ort ort, const std::vector<const ezbxml::Attribut*>& eigene) {
        if (ort == Ort::Tag) {
            if (eigene.size() != 1 || eigene[0]->name != "time")
                return nein("der Tag hat nicht genau das Attribut time");
            const std::optional<Datum> tag = datum::ausIso(eigene[0]->wert);
            if (!tag)
                return nein("kein gültiger Tag: „" + eigene[0]->wert + "“");
            if (*tag < ErsterTag)
                return nein("ein Tag vor dem 04.01.1999: " + datum::text(*tag));
            // Tomorrow's date still passes, the day after it does not.
            if (datum::tagnummer(*tag) > datum::tagnummer(heute) + 1)
                return nein("ein Tag in der Zukunft: " + datum::text(*tag));
            ergebnis.tag = *tag;
            return true;
        }
        if (ort == Ort::Kurs) {
            const ezbxml::Attribut* code = nullptr;
            const ezbxml::Attribut* rate = nullptr;
            for (const ezbxml::Attribut* a : eigene) {
                if (a->name == "currency")
                    code = a;
                else if (a->name == "rate")
                    rate = a;
                else
                    return nein("unerwartetes Attribut " + a->name);
            }
            if (!code || !rate)
                return nein("ein Kurs ohne currency oder rate");
            const std::string& c = code->wert;
            if (c.size() != 3 ||
                c.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
                return nein("kein Währungscode aus drei Großbuchstaben: „" + c + "“");
            // Looks through the rates collected so far, which keeps the codes unique and the
            // result of finde unambiguous.
            if (ergebnis.finde(c))
                return nein("die Währung " + c + " steht zweimal darin");
            const std::optional<long double> wert = kurswert(rate->wert);
            if (!wert)
                return nein("kein gültiger Kurs für " + c + ": „" + rate->wert + "“");
            ergebnis.kurse.push_back({c, rate->wert, *wert});
            return true;
        }
        if (!eigene.empty())
            return nein("unerwartetes Attribut " + eigene[0]->name);
        return true;
    }

    bool ende(const std::string&) {
        const Ort ort = pfad.back();
        // More than one day was already refused at its start, so this can only mean that there was
        // none. The same holds for `huellen` at the end of the root.
        if (ort == Ort::Huelle && tage != 1)
            return nein("kein Tag mit Kursen");
        if (ort == Ort::Wurzel && huellen != 1)
            return nein("keine Kurse");
        pfad.pop_back();
        raeume.pop_back();
        return true;
    }

    // Free text is allowed only in the subject and the sender name; elsewhere just the white space
    // that lays out the file passes.
    bool text(const std::string& t) {
        const Ort ort = pfad.back();
        if (ort == Ort::GesmesText || ort == Ort::GesmesName)
            return true;
        if (t.find_first_not_of(" \t\r\n") != std::string::npos)
            return nein("unerwarteter Text");
        return true;
    }
};

} // namespace

Lesung lies(std::string_view datei, const Datum& heute) {
    Lesung l;
    if (datei.size() > MaxGroesse) {
        l.grund = "die Datei ist größer als 256 kB";
        return l;
    }
    Pruefer p(heute);
    ezbxml::Ereignisse e;
    e.anfang = [&p](const std::string& n, const std::vector<ezbxml::Attribut>& a, bool leer) {
        return p.anfang(n, a, leer);
    };
    e.ende = [&p](const std::string& n) { return p.ende(n); };
    e.text = [&p](const std::string& t) { return p.text(t); };
    std::string xmlGrund;
    if (!ezbxml::lies(datei, e, xmlGrund)) {
        // A refusal by Pruefer also makes the XML reader set a general reason, so the more exact
        // one of Pruefer goes first.
        l.grund = p.grund.empty() ? xmlGrund : p.grund;
        return l;
    }
    if (p.ergebnis.kurse.empty()) {
        l.grund = "keine Kurse";
        return l;
    }
    l.kurse = std::move(p.ergebnis);
    return l;
}

} // namespace ezbdatei
