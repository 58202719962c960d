// Fuzzes the reader of the bank's daily file: it never crashes, never reads past its input,
// and what it accepts keeps its promises: one real day in range, every code three capital
// letters and listed once, every rate a plain decimal above 0 with at most 10 significant
// digits whose value is the one rounded division of its digits. An accepted file written
// anew in the bank's form reads back to the same rates, and so does the same file with
// double quotes in place of single ones.
#include "core/common/datum.h"
#include "core/rate/ezbdatei.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr Datum Heute{2026, 12, 18};

void pruefe(bool bedingung) {
    if (!bedingung)
        std::abort();
}

bool gleich(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// The value of a rate text, computed apart from the reader: digits as one whole number,
// divided once by the power of ten of the decimals.
long double wertVon(std::string_view text) {
    std::uint64_t ziffern = 0;
    int nachkomma = 0;
    bool punkt = false;
    for (char c : text) {
        if (c == '.') {
            punkt = true;
            continue;
        }
        ziffern = ziffern * 10 + static_cast<std::uint64_t>(c - '0');
        if (punkt)
            ++nachkomma;
    }
    long double teiler = 1.0L;
    for (int i = 0; i < nachkomma; ++i)
        teiler *= 10.0L;
    return static_cast<long double>(ziffern) / teiler;
}

void pruefeKurs(const ezbdatei::Kurs& k) {
    pruefe(k.code.size() == 3);
    for (char c : k.code)
        pruefe(c >= 'A' && c <= 'Z');
    pruefe(!k.text.empty() && k.text.front() != '.' && k.text.back() != '.');
    int punkte = 0;
    int stellen = 0;
    bool fuehrend = true;
    for (char c : k.text) {
        if (c == '.') {
            ++punkte;
            continue;
        }
        pruefe(c >= '0' && c <= '9');
        if (fuehrend && c == '0')
            continue;
        fuehrend = false;
        ++stellen;
    }
    pruefe(punkte <= 1 && stellen >= 1 && stellen <= 10);
    pruefe(k.wert > 0.0L);
    pruefe(gleich(k.wert, wertVon(k.text)));
}

std::string neuGeschrieben(const ezbdatei::Tageskurse& t, char quote) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "%04d-%02d-%02d", t.tag.jahr, t.tag.monat, t.tag.tag);
    const std::string q(1, quote);
    std::string s = "<gesmes:Envelope xmlns:gesmes=" + q + std::string(ezbdatei::GesmesNamensraum) +
                    q + " xmlns=" + q + std::string(ezbdatei::KursNamensraum) + q +
                    "><Cube><Cube time=" + q + tag + q + ">";
    for (const ezbdatei::Kurs& k : t.kurse)
        s += "<Cube currency=" + q + k.code + q + " rate=" + q + k.text + q + "/>";
    return s + "</Cube></Cube></gesmes:Envelope>";
}

void gleicheKurse(const ezbdatei::Tageskurse& a, const ezbdatei::Tageskurse& b) {
    pruefe(a.tag == b.tag && a.kurse.size() == b.kurse.size());
    for (std::size_t i = 0; i < a.kurse.size(); ++i)
        pruefe(a.kurse[i].code == b.kurse[i].code && a.kurse[i].text == b.kurse[i].text &&
               gleich(a.kurse[i].wert, b.kurse[i].wert));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // A copy of exactly the input, so that the sanitizer sees any read past its end.
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    const ezbdatei::Lesung l = ezbdatei::lies(eingabe, Heute);
    pruefe(l.kurse.has_value() == l.grund.empty());
    if (!l.kurse)
        return 0;
    const ezbdatei::Tageskurse& t = *l.kurse;
    pruefe(datum::gueltig(t.tag));
    pruefe(!(t.tag < ezbdatei::ErsterTag));
    pruefe(datum::tagnummer(t.tag) <= datum::tagnummer(Heute) + 1);
    pruefe(!t.kurse.empty());
    std::set<std::string> codes;
    for (const ezbdatei::Kurs& k : t.kurse) {
        pruefeKurs(k);
        pruefe(codes.insert(k.code).second);
        pruefe(t.finde(k.code) == &k);
    }
    for (char quote : {'\'', '"'}) {
        const ezbdatei::Lesung wieder = ezbdatei::lies(neuGeschrieben(t, quote), Heute);
        pruefe(wieder.kurse.has_value());
        gleicheKurse(t, *wieder.kurse);
    }
    return 0;
}
