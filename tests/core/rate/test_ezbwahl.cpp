/*
 * Follows the bank's rates from the file to the sheet. Rates read from sample files go to ezbwahl,
 * which picks the rate for a sheet type and writes it to fit the input field. Further tests cover
 * currency names, the lines that tell the age of the rates, calendar arithmetic and the folder
 * that keeps the last file. The note on where a rate came from is tested in the draft, where
 * typing another rate removes it, and in the sheet model, where it lasts until the next opening.
 */
#include "core/common/datum.h"
#include "core/common/text.h"
#include "core/rate/entwurf.h"
#include "core/rate/ezbablage.h"
#include "core/rate/ezbnamen.h"
#include "core/rate/ezbstand.h"
#include "core/rate/ezbwahl.h"
#include "core/sheet/umrechenmodell.h"
#include "ezbbeispiel.h"
#include "support/tempordner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Reads the rate elements as a file of a fixed day, so the tests work on values that have passed
// the real reader.
ezbdatei::Tageskurse kurse(const std::string& zeilen) {
    ezbdatei::Lesung l = ezbdatei::lies(ezbBeispiel("2026-12-18", zeilen), Datum{2026, 12, 18});
    EXPECT_TRUE(l.kurse) << l.grund;
    // After a refusal an empty list comes back, because taking the value of an empty optional
    // would throw and hide the reason reported above.
    return l.kurse.value_or(ezbdatei::Tageskurse{});
}

// The gold rate needs twelve characters, one more than the field takes.
const std::string Drei = "<Cube currency='USD' rate='1.0876'/><Cube currency='CNY' rate='7.8934'/>"
                         "<Cube currency='XAU' rate='0.0004123456'/>";

// Type 12 takes the dollar alone: another currency is refused, with or without a base. Type 11
// refuses even the dollar, and type 13 refuses a currency that the file doesn't have.
TEST(EzbWahl, derDollarGibtDmJeDollarAlsEineDivisionUndNurErGeht) {
    const ezbdatei::Tageskurse k = kurse(Drei);
    const auto w = ezbwahl::waehle(12, k, "USD");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->mitNamen);
    // DM per euro divided by dollars per euro gives DM per dollar: 1.95583 / 1.0876 = 1,798299007.
    EXPECT_EQ(w->kurs, ezbwahl::feldtext(1.95583L / 1.0876L));
    EXPECT_EQ(w->kurs, "1,798299007");
    EXPECT_FALSE(ezbwahl::waehle(12, k, "CNY"));
    EXPECT_FALSE(ezbwahl::waehle(12, k, "CNY", "USD"));
    EXPECT_FALSE(ezbwahl::waehle(11, k, "USD"));
    EXPECT_FALSE(ezbwahl::waehle(13, k, "GBP"));
}

// Without a base the euro is the first unit and the file's own digits are kept, with a comma for
// the point. The long Chinese name is cut to the 20 characters that a unit name may have.
TEST(EzbWahl, dieFreieWaehrungNimmtDieZiffernDerDateiOderDenKreuzkurs) {
    const ezbdatei::Tageskurse k = kurse(Drei);
    const auto euro = ezbwahl::waehle(13, k, "CNY");
    ASSERT_TRUE(euro);
    EXPECT_EQ(euro->name1, "Euro");
    EXPECT_EQ(euro->kurz1, "EUR");
    EXPECT_EQ(euro->name2, "Chinesischer Renminb");
    EXPECT_EQ(euro->kurz2, "CNY");
    EXPECT_EQ(euro->kurs, "7,8934");
    // Too long for the field: the value rounded to fit, kaufmännisch.
    const auto gold = ezbwahl::waehle(13, k, "XAU");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->name2, "XAU");
    EXPECT_EQ(gold->kurs, "0,000412346");
    // With a base both rates are per euro, so the euro cancels out: 7.8934 / 1.0876 = 7,257631482
    // yuan per dollar. A base that is missing from the file gives no result.
    const auto kreuz = ezbwahl::waehle(13, k, "CNY", "USD");
    ASSERT_TRUE(kreuz);
    EXPECT_EQ(kreuz->name1, "US-Dollar");
    EXPECT_EQ(kreuz->kurz1, "USD");
    EXPECT_EQ(kreuz->kurs, ezbwahl::feldtext(7.8934L / 1.0876L));
    EXPECT_EQ(kreuz->kurs, "7,257631482");
    EXPECT_EQ(ezbwahl::waehle(13, k, "USD", "USD")->kurs, "1");
    EXPECT_FALSE(ezbwahl::waehle(13, k, "CNY", "GBP"));
}

// Tries each pair, including a currency with itself. Multiplying by a rounded reciprocal would
// round twice and differ in the last bit for some pairs, so wert must equal the single division
// exactly. The text in kurs is shortened for the field and would hide such a difference.
TEST(EzbWahl, derKreuzkursIstEineGerundeteDivision) {
    const ezbdatei::Tageskurse k =
        kurse("<Cube currency='USD' rate='1.0876'/><Cube currency='JPY' rate='157.23'/>"
              "<Cube currency='GBP' rate='0.85873'/><Cube currency='CHF' rate='0.9381'/>"
              "<Cube currency='HUF' rate='411.83'/><Cube currency='IDR' rate='17015.61'/>");
    for (const ezbdatei::Kurs& basis : k.kurse)
        for (const ezbdatei::Kurs& ziel : k.kurse) {
            const auto w = ezbwahl::waehle(13, k, ziel.code, basis.code);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->wert, ziel.wert / basis.wert) << ziel.code << "/" << basis.code;
        }
    EXPECT_EQ(ezbwahl::waehle(12, k, "USD")->wert, 1.95583L / 1.0876L);
}

struct Feld {
    long double wert;
    const char* text;
};
class Feldtexte : public ::testing::TestWithParam<Feld> {};

// The limit counts characters, with the comma among them.
TEST_P(Feldtexte, passenInElfZeichenKaufmaennischGerundet) {
    const std::string t = ezbwahl::feldtext(GetParam().wert);
    EXPECT_EQ(t, GetParam().text);
    EXPECT_LE(text::zeichenAnzahl(t), 11u);
}

INSTANTIATE_TEST_SUITE_P(Werte, Feldtexte,
                         ::testing::Values(Feld{1.5L, "1,5"}, Feld{2.0000000005L, "2,000000001"},
                                           Feld{2.0000000004L, "2"}, Feld{9.9999999999L, "10"},
                                           Feld{123456.123456L, "123456,1235"},
                                           Feld{1000000.0L, "1000000"}, Feld{0.00000000004L, "0"}));

// The list also has currencies since replaced by the euro, such as EEK. A code without a name
// stands for itself, so there is still something to show.
TEST(EzbNamen, kennenJedeWaehrungDerBankUndSonstNurDenCode) {
    for (const char* code :
         {"AUD", "BGN", "BRL", "CAD", "CHF", "CNY", "CYP", "CZK", "DKK", "EEK", "GBP",
          "GRD", "HKD", "HRK", "HUF", "IDR", "ILS", "INR", "ISK", "JPY", "KRW", "LTL",
          "LVL", "MTL", "MXN", "MYR", "NOK", "NZD", "PHP", "PLN", "ROL", "RON", "RUB",
          "SEK", "SGD", "SIT", "SKK", "THB", "TRL", "TRY", "USD", "ZAR"})
        EXPECT_FALSE(ezbnamen::name(code).empty()) << code;
    EXPECT_EQ(ezbnamen::nameOderCode("PLN"), "Polnischer Złoty");
    EXPECT_EQ(ezbnamen::nameOderCode("QQQ"), "QQQ");
}

// Four days after the rates no age is given, and on the fifth it appears. The 14 days run across
// the end of the year. A null pointer means that no rates are stored.
TEST(EzbStand, nenntTagQuelleUndAlterAbDemFuenftenTag) {
    const Datum tag{2026, 12, 18};
    EXPECT_EQ(ezbstand::stand(tag, Datum{2026, 12, 22}, ezbstand::Quelle::Geladen),
              "EZB-Referenzkurse vom 18.12.2026, eben geladen");
    EXPECT_EQ(
        ezbstand::stand(tag, Datum{2026, 12, 23}, ezbstand::Quelle::Gespeichert),
        "EZB-Referenzkurse vom 18.12.2026 – 5 Tage alt, gespeichert von einem früheren Abruf");
    EXPECT_EQ(ezbstand::gespeichert(&tag, Datum{2027, 1, 1}),
              "Gespeichert: EZB-Referenzkurse vom 18.12.2026 – 14 Tage alt.");
    EXPECT_EQ(ezbstand::gespeichert(nullptr, tag), "Keine gespeicherten Kurse.");
    EXPECT_EQ(ezbwahl::herkunft(tag), "EZB-Referenzkurs vom 18.12.2026");
}

// The note belongs to the number in HerkunftKurs, and a check of the fields clears it once the
// typed rate has another value.
TEST(EzbHerkunft, gehtVerlorenSobaldEinAndererKursGetipptWird) {
    TEntwurf e;
    e.Herkunft = "EZB-Referenzkurs vom 18.12.2026";
    e.HerkunftKurs = 1.5L;
    entwurf::Felder f{"1,5", "2", "Euro", "EUR", "US-Dollar", "USD"};
    entwurf::PruefeEntwurf(f, false, e);
    EXPECT_EQ(e.Herkunft, "EZB-Referenzkurs vom 18.12.2026");
    // 1,50 is a different text but the same number, so the note stays.
    f.kurs = "1,50";
    entwurf::PruefeEntwurf(f, false, e);
    EXPECT_EQ(e.Herkunft, "EZB-Referenzkurs vom 18.12.2026");
    f.kurs = "1,51";
    entwurf::PruefeEntwurf(f, true, e);
    EXPECT_EQ(e.Herkunft, "");
    // Typing the old rate again doesn't bring the note back, since it was already cleared by 1,51.
    f.kurs = "1,5";
    entwurf::PruefeEntwurf(f, true, e);
    EXPECT_EQ(e.Herkunft, "");
}

// Day numbers count from the first day of 1970 as 0. The year 2000 is a leap year because 400
// divides it, so two days lie between the 28th of February and the 1st of March, but in 2100 just
// one.
TEST(Datum, tagnummernUndTexte) {
    EXPECT_EQ(datum::tagnummer(Datum{1970, 1, 1}), 0);
    EXPECT_EQ(datum::tagnummer(Datum{2000, 3, 1}) - datum::tagnummer(Datum{2000, 2, 28}), 2);
    EXPECT_EQ(datum::tagnummer(Datum{2100, 3, 1}) - datum::tagnummer(Datum{2100, 2, 28}), 1);
    // Starts well before the year 1, so negative day numbers and years must convert back as well.
    // Steps of 997 days land on changing days and months.
    for (long long n = -800000; n < 3000000; n += 997)
        EXPECT_EQ(datum::tagnummer(datum::ausTagnummer(n)), n);
    EXPECT_EQ(datum::ausIso("2024-02-29"), (Datum{2024, 2, 29}));
    EXPECT_FALSE(datum::ausIso("2023-02-29"));
    EXPECT_FALSE(datum::ausIso("2023-13-01"));
    EXPECT_FALSE(datum::ausIso("2023-01-001"));
    EXPECT_FALSE(datum::ausIso("２023-01-01"));
    EXPECT_EQ(datum::text(Datum{2026, 1, 4}), "04.01.2026");
    EXPECT_TRUE(datum::gueltig(datum::heute()));
}

// Binary mode keeps line ends as they are, so the result can be compared byte for byte. A file
// that can't be opened gives an empty string.
std::string lies(const std::filesystem::path& p) {
    std::ifstream ein(p, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Neither level of the folder exists at first: reading reports that nothing is stored, and behalte
// has to create both.
TEST(EzbAblage, behaeltDieDateiGanzUndLiestSieMitDenselbenPruefungen) {
    Tempordner t;
    const std::filesystem::path ordner = t.pfad() / "cache" / "wandlex";
    EXPECT_EQ(ezbablage::lies(ordner, Datum{2026, 12, 18}).grund, "keine gespeicherte Datei");
    const std::string d = ezbBeispiel();
    ASSERT_TRUE(ezbablage::behalte(ordner, d));
    EXPECT_EQ(lies(ordner / ezbablage::Dateiname), d);
    const ezbdatei::Lesung l = ezbablage::lies(ordner, Datum{2026, 12, 20});
    ASSERT_TRUE(l.kurse) << l.grund;
    EXPECT_EQ(l.kurse->kurse.size(), 3u);
    // Read back with today's checks: a day that lies ahead of the machine's clock is refused.
    EXPECT_FALSE(ezbablage::lies(ordner, Datum{2026, 12, 16}).kurse);
    // A damaged file gives no rates.
    std::ofstream(ordner / ezbablage::Dateiname, std::ios::binary) << d.substr(0, 100);
    // The stream above was a temporary that closed at the end of its statement, so the 100 bytes
    // are on disk before this read.
    EXPECT_EQ(ezbablage::lies(ordner, Datum{2026, 12, 18}).grund, "die Datei ist abgeschnitten");
    // A second file replaces the first whole.
    ASSERT_TRUE(ezbablage::behalte(ordner, ezbBeispiel("2026-12-17")));
    EXPECT_EQ(lies(ordner / ezbablage::Dateiname), ezbBeispiel("2026-12-17"));
}

// A plain file already has the folder's name, so creating the folder fails whatever rights the
// user has. The file must survive the attempt.
TEST(EzbAblage, einOrdnerDerKeinerSeinKannIstEinFehlerMitGrundUndOrt) {
    Tempordner t;
    std::ofstream(t.pfad() / "wandlex") << "eine Datei";
    const ganzdatei::Ergebnis e = ezbablage::behalte(t.pfad() / "wandlex", ezbBeispiel());
    EXPECT_FALSE(e);
    EXPECT_NE(e.fehler, 0);
    EXPECT_TRUE(
        e.meldung.starts_with("Der Ordner für die Kurse konnte nicht angelegt werden.\rGrund: "))
        << e.meldung;
    EXPECT_NE(e.meldung.find("\rOrdner: "), std::string::npos);
    EXPECT_EQ(lies(t.pfad() / "wandlex"), "eine Datei");
}

} // namespace

namespace {

// A changed draft reaches the sheet through uebernimmEntwurf, which passes the note on to both the
// data sheet and its labels.
TEST(EzbHerkunft, reistMitDemKursDesBlattsUndEndetMitDemNaechstenOeffnen) {
    Sitzung s;
    s.Typ = 12;
    Umrechenmodell modell(s);
    ASSERT_NE(modell.oeffne(), nullptr);
    EXPECT_EQ(modell.typ(), 12);
    TEntwurf e = modell.entwurf();
    EXPECT_EQ(e.Herkunft, "");
    e.Kurs = 1.798299007L;
    e.Herkunft = "EZB-Referenzkurs vom 18.12.2026";
    // The rate must be stored together with the note, because the check of the fields compares the
    // typed rate with it.
    e.HerkunftKurs = e.Kurs;
    modell.uebernimmEntwurf(e);
    EXPECT_EQ(modell.datenblatt().KursStand, "EZB-Referenzkurs vom 18.12.2026");
    EXPECT_EQ(modell.beschriftung().kursStand, "EZB-Referenzkurs vom 18.12.2026");
    // The next showing of the rate dialog starts from it, with the rate it belongs to.
    const TEntwurf wieder = modell.entwurf();
    EXPECT_EQ(wieder.Herkunft, "EZB-Referenzkurs vom 18.12.2026");
    EXPECT_EQ(wieder.HerkunftKurs, 1.798299007L);
    // Opening again starts without a note, even for the same sheet type.
    modell.oeffne();
    EXPECT_EQ(modell.beschriftung().kursStand, "");
}

} // namespace
