/*
 * Checks how the typed fields of a rate draft are validated, written into a TEntwurf and shown
 * again as text. One table spoils single fields of a valid set and expects an error code with the
 * number of the field at fault. Two tests look at what ends up in the draft, including after
 * failed input, and one fixes the wording of the messages behind the codes. A second table sends
 * typed rates through reading, formatting and reading again, and expects exactly the same number.
 */
#include "core/common/zahltext.h"
#include "core/rate/entwurf.h"

#include <gtest/gtest.h>

namespace {

using entwurf::Felder;

// The order is rate, decimals, then name and short sign of the first and of the second unit. The
// field numbers in the table count this order from 1, so 4 is the first short sign.
Felder gueltig() {
    return {"1,5", "2", "Elle", "E", "Meter", "m"};
}

// A case with code 0 and field 0 expects no error. The name becomes part of the test name, so it
// must be unique in the table and made of letters, digits or underscores.
struct PruefFall {
    const char* name;
    Felder felder;
    bool nurKurs;
    int code;
    int feld;
};

class PruefTabelle : public ::testing::TestWithParam<PruefFall> {};

TEST_P(PruefTabelle, derLetzteFehlschlagEntscheidet) {
    const PruefFall& f = GetParam();
    TEntwurf e;
    // An old name in the draft must not stand in for an empty field: alleNamenLeer still expects
    // code 4 at field 3.
    e.Name1 = "vorher";
    const entwurf::Pruefung p = entwurf::PruefeEntwurf(f.felder, f.nurKurs, e);
    EXPECT_EQ(p.Fehlercode, f.code);
    EXPECT_EQ(p.Fehlerfeld, f.feld);
}

// Takes the fields by value, so the caller's set stays as it was and calls can be nested to spoil
// two fields at once.
Felder mit(Felder f, std::string Felder::*feld, std::string text) {
    f.*feld = std::move(text);
    return f;
}

// With several bad fields the one with the lowest number is reported: an empty kurz2 (6) gives way
// to an empty name2 (5), and that to an empty kurz1 (4). A rate that can't be read gives code 3,
// the same as a zero, while unreadable decimals have their own code 1. The limit of a million is
// inclusive: 1000000 passes and 1000000,5 gives code 6.
INSTANTIATE_TEST_SUITE_P(
    Reihenfolge, PruefTabelle,
    ::testing::Values(
        PruefFall{"allesGut", gueltig(), false, 0, 0},
        PruefFall{"nachkommaLeer", mit(gueltig(), &Felder::nachkomma, ""), false, 1, 2},
        PruefFall{"nachkommaBuchstabe", mit(gueltig(), &Felder::nachkomma, "x"), false, 1, 2},
        PruefFall{"nachkommaMinus", mit(gueltig(), &Felder::nachkomma, "-"), false, 1, 2},
        PruefFall{"nachkommaKommaAllein", mit(gueltig(), &Felder::nachkomma, ","), false, 0, 0},
        PruefFall{"nachkommaSieben", mit(gueltig(), &Felder::nachkomma, "7"), false, 0, 0},
        PruefFall{"nachkommaAcht", mit(gueltig(), &Felder::nachkomma, "8"), false, 2, 2},
        PruefFall{"kursNull", mit(gueltig(), &Felder::kurs, "0"), false, 3, 1},
        PruefFall{"kursBuchstaben", mit(gueltig(), &Felder::kurs, "abc"), false, 3, 1},
        PruefFall{"kursZweiKommas", mit(gueltig(), &Felder::kurs, "1,2,3"), false, 3, 1},
        PruefFall{"kursLeer", mit(gueltig(), &Felder::kurs, ""), false, 3, 1},
        PruefFall{"kursNegativ", mit(gueltig(), &Felder::kurs, "-2"), false, 0, 0},
        PruefFall{"kursMillion", mit(gueltig(), &Felder::kurs, "1000000"), false, 0, 0},
        PruefFall{"kursUeberMillion", mit(gueltig(), &Felder::kurs, "1000000,5"), false, 6, 1},
        PruefFall{"kursVorNachkomma",
                  mit(mit(gueltig(), &Felder::kurs, "0"), &Felder::nachkomma, "9"), false, 3, 1},
        PruefFall{"kurz2", mit(mit(gueltig(), &Felder::kurz2, ""), &Felder::kurs, "x"), false, 5,
                  6},
        PruefFall{"name2VorKurz2", mit(mit(gueltig(), &Felder::kurz2, ""), &Felder::name2, ""),
                  false, 4, 5},
        PruefFall{"kurz1VorName2", mit(mit(gueltig(), &Felder::kurz1, ""), &Felder::name2, ""),
                  false, 5, 4},
        PruefFall{"alleNamenLeer", Felder{"0", "x", "", "", "", ""}, false, 4, 3},
        PruefFall{"blankIstEingegeben", Felder{"2", "3", " ", " ", " ", " "}, false, 0, 0},
        PruefFall{"nurKursOhneNamen", Felder{"2", "3", "", "", "", ""}, true, 0, 0},
        PruefFall{"nurKursMitKursfehler", Felder{"2000000", "3", "", "", "", ""}, true, 6, 1}),
    [](const auto& info) { return info.param.name; });

// Nine decimals are over the limit of 7, yet the value still reaches the draft. Names are cut to
// 20 and short signs to 10 characters, counted as characters and not bytes: the Ω takes two bytes
// in UTF-8 but uses one place.
TEST(PruefeEntwurf, schreibtKursNachkommaUndNamenGekappt) {
    TEntwurf e;
    const Felder f{"1.5", "9", "Ein sehr langer Einheitenname", "Ωmega-Zeich", "ÄÖÜ", "m³"};
    entwurf::PruefeEntwurf(f, false, e);
    EXPECT_EQ(e.Kurs, 1.5L);
    EXPECT_EQ(e.Nachkomma, 9);
    EXPECT_EQ(e.Name1.str(), "Ein sehr langer Einh");
    EXPECT_EQ(e.Kurz1.str(), "Ωmega-Zeic");
    EXPECT_EQ(e.Name2.str(), "ÄÖÜ");
    EXPECT_EQ(e.Kurz2.str(), "m³");
}

// Unreadable input overwrites the old numbers with zero, while the names in the draft stay
// although the fields hold others.
TEST(PruefeEntwurf, nurKursLaesstDieNamenStehen) {
    TEntwurf e;
    e.Name1 = "US-Dollar";
    e.Kurz2 = "DM";
    entwurf::PruefeEntwurf({"abc", "", "x", "y", "z", "w"}, true, e);
    EXPECT_EQ(e.Kurs, 0.0L);
    EXPECT_EQ(e.Nachkomma, 0);
    EXPECT_EQ(e.Name1.str(), "US-Dollar");
    EXPECT_EQ(e.Kurz2.str(), "DM");
}

TEST(Meldungen, wortGetreu) {
    EXPECT_EQ(entwurf::meldung(1), "Die eingegebenen Zeichen stellen keine gültige Zahl dar.");
    EXPECT_EQ(entwurf::meldung(2), "Es können maximal 7 Nachkommastellen angezeigt werden.");
    EXPECT_EQ(entwurf::meldung(3), "Der Umrechenkurs darf nicht '0' sein.");
    EXPECT_EQ(entwurf::meldung(4), "Kein Einheiten-Name eingegeben.");
    EXPECT_EQ(entwurf::meldung(5), "Kein Einheiten-Kurzzeichen eingegeben.");
    EXPECT_EQ(entwurf::meldung(6), "Der Umrechenkurs darf nicht größer als 1 : 1000000 sein.");
}

struct KursTextFall {
    const char* name;
    const char* eingabe;
    const char* text;
};

class KursTextTabelle : public ::testing::TestWithParam<KursTextFall> {};

// The field shows what it will read back as the same rate.
TEST_P(KursTextTabelle, liestSichSelbstZurueck) {
    const KursTextFall& f = GetParam();
    bool gueltig = false;
    std::uint8_t z = 0, n = 0;
    // z and n are filled by the call but play no part here.
    const long double kurs = ZahlAusText(f.eingabe, gueltig, z, n);
    ASSERT_TRUE(gueltig);
    const std::string text = entwurf::kursText(kurs);
    EXPECT_EQ(text, f.text);
    // Compared without tolerance: a text that lost even the last digit would change the rate when
    // the field is read again.
    EXPECT_EQ(ZahlAusText(text, gueltig, z, n), kurs);
    EXPECT_TRUE(gueltig);
}

// printf's %g form changes to an exponent below 0,0001, so the smaller values make sure that plain
// decimals are still written. The longest inputs have eleven characters, for example 0,000000001.
INSTANTIATE_TEST_SUITE_P(
    Kurse, KursTextTabelle,
    ::testing::Values(KursTextFall{"null", "0", "0"}, KursTextFall{"euro", "1,95583", "1,95583"},
                      KursTextFall{"punkt", "1.5", "1,5"},
                      KursTextFall{"million", "1000000", "1000000"},
                      KursTextFall{"negativ", "-2", "-2"},
                      KursTextFall{"kleinsteFestform", "0,0001", "0,0001"},
                      KursTextFall{"unterZehntausendstel", "0,00005", "0,00005"},
                      KursTextFall{"mitStellen", "0,000012345", "0,000012345"},
                      KursTextFall{"kleinsterTippbarer", "0,000000001", "0,000000001"},
                      KursTextFall{"negativKlein", "-0,00000001", "-0,00000001"},
                      KursTextFall{"elfZiffern", "99999999999", "99999999999"},
                      KursTextFall{"fuehrendeNullen", "00000000,25", "0,25"}),
    [](const auto& info) { return info.param.name; });

} // namespace
