/*
 * Checks the way from typed text to numbers and from integers to grouped text. ZahlAusText is the
 * strict reader: it returns the value and reports validity, characters read and decimals through
 * references, all zero or false when the text is refused. ZahlAusFeld accepts leading blanks as
 * well and returns its results in a Feldzahl, while GanzzahlAusText gives a whole number and an
 * error code. The readers of decimals also accept the separator set with
 * zahlformat::setzeDezimaltrenner, which is shared by the process, so the tests that change it set
 * it back to a comma.
 */
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Fall {
    const char* name;
    // A std::string and not a pointer, because one case holds a zero byte in the middle and a
    // pointer would end the text there.
    std::string text;
    // Compared exactly, without tolerance. Refused texts expect 0.
    long double wert;
    bool gueltig;
    // Digits and decimal mark together, without the minus: "-0,25" gives 4.
    int zeichen;
    // Digits after the mark, so "5," gives 0.
    int nachkomma;
};

class ZahlAusTextTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(ZahlAusTextTabelle, liefertWertUndZaehler) {
    const Fall& f = GetParam();
    // The flag starts as the opposite of what is expected and the counters at 99, which no case
    // expects. A reader that leaves one of them unwritten therefore fails, also on refused text.
    bool gueltig = !f.gueltig;
    std::uint8_t zeichen = 99;
    std::uint8_t nachkomma = 99;
    const long double wert = ZahlAusText(f.text, gueltig, zeichen, nachkomma);
    EXPECT_EQ(wert, f.wert);
    EXPECT_EQ(gueltig, f.gueltig);
    EXPECT_EQ(zeichen, f.zeichen);
    EXPECT_EQ(nachkomma, f.nachkomma);
}

// Comma, point and semicolon are equal as marks, but only one may occur: "1.234,5" is refused, not
// read as thousands. A mark alone is a valid zero of one character, while a minus alone is not a
// number. The literal with the zero byte is split because "\02" in one piece would be a single
// octal escape, and its length of 3 is given since the text would otherwise end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Texte, ZahlAusTextTabelle,
    ::testing::Values(
        Fall{"leer", "", 0, false, 0, 0}, Fall{"minusAllein", "-", 0, false, 0, 0},
        Fall{"kommaAllein", ",", 0, true, 1, 0}, Fall{"punktAllein", ".", 0, true, 1, 0},
        Fall{"semikolonAllein", ";", 0, true, 1, 0}, Fall{"komma", "12,5", 12.5L, true, 4, 1},
        Fall{"punkt", "12.5", 12.5L, true, 4, 1}, Fall{"semikolon", "12;5", 12.5L, true, 4, 1},
        Fall{"negativ", "-0,25", -0.25L, true, 4, 2}, Fall{"fuehrendeNullen", "007", 7, true, 3, 0},
        Fall{"zeichenAmEnde", "5,", 5, true, 2, 0}, Fall{"zeichenAmAnfang", ",5", 0.5L, true, 2, 1},
        Fall{"tausenderpunkt", "1.234,5", 0, false, 0, 0}, Fall{"plus", "+5", 0, false, 0, 0},
        Fall{"zweiMinus", "--5", 0, false, 0, 0}, Fall{"minusHinten", "5-", 0, false, 0, 0},
        Fall{"exponent", "1e3", 0, false, 0, 0}, Fall{"blankDavor", " 5", 0, false, 0, 0},
        Fall{"blankDazwischen", "1 5", 0, false, 0, 0}, Fall{"blankDanach", "5 ", 0, false, 0, 0},
        Fall{"euroZeichen", "5€", 0, false, 0, 0}, Fall{"kyrillisch", "Ж", 0, false, 0, 0},
        Fall{"ungueltigesUtf8", "1\xff\xfe", 0, false, 0, 0},
        Fall{"nullByte",
             std::string("1\0"
                         "2",
                         3),
             0, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ZahlAusText, minusNullHatDasVorzeichenbit) {
    // The second text is a minus with a mark and no digit. Both count one character, as the minus
    // is left out.
    for (const char* text : {"-0", "-,"}) {
        bool gueltig = false;
        std::uint8_t zeichen = 0, nachkomma = 0;
        const long double wert = ZahlAusText(text, gueltig, zeichen, nachkomma);
        EXPECT_TRUE(gueltig) << text;
        EXPECT_EQ(wert, 0.0L) << text;
        // Needed beside the comparison above, because -0.0 == 0.0 is true and would hide a lost
        // sign.
        EXPECT_TRUE(std::signbit(wert)) << text;
        EXPECT_EQ(zeichen, 1) << text;
    }
}

// Reading stops after 128 characters without making the text invalid, so 200 digits count as 128.
// The last check uses a comma expression: the call runs first, then the flag it wrote is tested.
TEST(ZahlAusText, liestNurDieErsten128Zeichen) {
    const std::string ziffern200(200, '1');
    bool gueltig = false;
    std::uint8_t zeichen = 0, nachkomma = 0;
    ZahlAusText(ziffern200, gueltig, zeichen, nachkomma);
    EXPECT_TRUE(gueltig);
    EXPECT_EQ(zeichen, 128);

    // A fault beyond character 128 is never seen.
    EXPECT_TRUE((ZahlAusText(std::string(128, '7') + "x", gueltig, zeichen, nachkomma), gueltig));
}

TEST(ZahlAusText, rechnetMitEinerDivisionInErweiterterGenauigkeit) {
    bool gueltig = false;
    std::uint8_t zeichen = 0, nachkomma = 0;
    // 1.95583 = 195583 / 10^5 in one rounded division.
    EXPECT_EQ(ZahlAusText("1,95583", gueltig, zeichen, nachkomma), 195583.0L / 100000.0L);
    // One tenth has no exact binary form, so the exact comparison holds only if the reader rounds
    // as a single division in long double does. A detour through double could change the last
    // bits.
    EXPECT_EQ(ZahlAusText("0,1", gueltig, zeichen, nachkomma), 1.0L / 10.0L);
    EXPECT_EQ(nachkomma, 1);
}

TEST(ZahlAusText, ueberlebtBeliebigeBytes) {
    std::string bytes;
    // 37 is odd, so the lowest byte runs through all 256 values before it repeats, and 1000 steps
    // cover each of them. The first byte is 11, a control character.
    for (int i = 0; i < 1000; ++i)
        bytes.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
    // Starts with the values a refusal must not leave behind, so the checks show that all three
    // outputs are reset.
    bool gueltig = true;
    std::uint8_t zeichen = 1, nachkomma = 1;
    EXPECT_EQ(ZahlAusText(bytes, gueltig, zeichen, nachkomma), 0.0L);
    EXPECT_FALSE(gueltig);
    EXPECT_EQ(zeichen, 0);
    // 127 digits after the mark stay finite and below 1.
    const long double klein = ZahlAusText("," + std::string(127, '9'), gueltig, zeichen, nachkomma);
    EXPECT_TRUE(gueltig);
    EXPECT_EQ(nachkomma, 127);
    // The upper bound includes 1 because 127 nines divided by 10^127 lie nearer to 1 than a long
    // double can tell apart, so rounding may give exactly 1.
    EXPECT_TRUE(klein > 0.99L && klein <= 1.0L);
}

// The user's decimal separator, as the fields and lists show it, is a decimal mark too.
class EigenerTrenner : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { zahlformat::setzeDezimaltrenner("\u066B"); } // Arabic "٫"
    // Runs after a failed check too, so the other tests find the comma they expect.
    void TearDown() override { zahlformat::setzeDezimaltrenner(","); }
};

// Makes the same checks as the table above, now with the Arabic separator in force.
TEST_P(EigenerTrenner, istEinDezimalzeichen) {
    const Fall& f = GetParam();
    bool gueltig = !f.gueltig;
    std::uint8_t zeichen = 99;
    std::uint8_t nachkomma = 99;
    EXPECT_EQ(ZahlAusText(f.text, gueltig, zeichen, nachkomma), f.wert);
    EXPECT_EQ(gueltig, f.gueltig);
    EXPECT_EQ(zeichen, f.zeichen);
    EXPECT_EQ(nachkomma, f.nachkomma);
}

// The separator is two bytes long but counts as one character, so "12٫5" gives 4. It joins the
// usual marks and does not replace them, yet a text may still hold only one mark of either kind.
// The thousands separator U+066C begins with the same byte 0xD9, so the reader has to match both
// bytes, and that byte alone is refused as well.
INSTANTIATE_TEST_SUITE_P(Arabisch, EigenerTrenner,
                         ::testing::Values(Fall{"trenner", "12\u066B5", 12.5L, true, 4, 1},
                                           Fall{"trennerAllein", "\u066B", 0, true, 1, 0},
                                           Fall{"trennerAmEnde", "-5\u066B", -5, true, 2, 0},
                                           Fall{"trennerAmAnfang", "\u066B25", 0.25L, true, 3, 2},
                                           Fall{"kommaGiltWeiter", "12,5", 12.5L, true, 4, 1},
                                           Fall{"zweiTrenner", "1\u066B2\u066B3", 0, false, 0, 0},
                                           Fall{"trennerUndKomma", "1\u066B2,3", 0, false, 0, 0},
                                           Fall{"kommaUndTrenner", "1,2\u066B3", 0, false, 0, 0},
                                           Fall{"tausendertrennerBleibtFremd", "1\u066C234", 0,
                                                false, 0, 0},
                                           Fall{"halberTrenner", "1\xD9", 0, false, 0, 0}),
                         [](const auto& info) { return info.param.name; });

// A plain test despite the shared name: it does not use the fixture, so it begins with the comma
// and must restore it itself at the end.
TEST(EigenerTrenner, nurDerEingestellteUndNurEinZeichen) {
    bool gueltig = true;
    std::uint8_t zeichen = 0, nachkomma = 0;
    // The returned value is ignored, only the flag matters here.
    ZahlAusText("1\u066B5", gueltig, zeichen, nachkomma);
    EXPECT_FALSE(gueltig); // the separator in use is ","
    // A single ASCII character outside the usual marks is accepted once it is set.
    zahlformat::setzeDezimaltrenner("'");
    EXPECT_EQ(ZahlAusText("1'5", gueltig, zeichen, nachkomma), 1.5L);
    EXPECT_TRUE(gueltig);
    zahlformat::setzeDezimaltrenner("7"); // a digit is never a mark
    // If the 7 were taken as the mark, this would read as 1.5.
    EXPECT_EQ(ZahlAusText("175", gueltig, zeichen, nachkomma), 175.0L);
    zahlformat::setzeDezimaltrenner("ab"); // two characters are no mark
    ZahlAusText("1ab5", gueltig, zeichen, nachkomma);
    EXPECT_FALSE(gueltig);
    zahlformat::setzeDezimaltrenner(",");
}

// Round trip through both directions: what fest writes with blanks and the set separator,
// ZahlAusFeld must read back with the same value and decimals.
TEST(EigenerTrenner, feldLiestWasDasFormatSchreibt) {
    zahlformat::setzeDezimaltrenner("\u066B");
    const std::string text = zahlformat::fest(1234.5L, 17, 2);
    // Has to run before the comma is restored, otherwise the separator in the text would be a
    // foreign character.
    const Feldzahl z = ZahlAusFeld(text);
    zahlformat::setzeDezimaltrenner(",");
    EXPECT_EQ(text, "          1234\u066B50");
    EXPECT_TRUE(z.gueltig);
    EXPECT_EQ(z.wert, 1234.5L);
    EXPECT_EQ(z.nachkomma, 2);
    // The ten blanks in front are not counted, only the digits 1234.
    EXPECT_EQ(z.vorkomma, 4);
}

// The reader looks at 128 characters, not bytes: with "٫" (two bytes) as the separator, the
// character after it is still the 128th.
struct KapazitaetsFall {
    const char* name;
    std::string text;
    long double wert;
    // 128 in all these cases, the most the reader takes. The mark uses one of these places.
    int zeichen;
    // Digits after the mark that still lie within the 128 characters. A mark in the last place
    // leaves 0.
    int nachkomma;
};

// Sets the two-byte separator, since with a one-byte mark the limits in characters and in bytes
// would be the same.
class Kapazitaet : public ::testing::TestWithParam<KapazitaetsFall> {
protected:
    void SetUp() override { zahlformat::setzeDezimaltrenner("\u066B"); }
    void TearDown() override { zahlformat::setzeDezimaltrenner(","); }
};

TEST_P(Kapazitaet, zaehltZeichenNichtBytes) {
    const KapazitaetsFall& f = GetParam();
    bool gueltig = false;
    std::uint8_t zeichen = 0;
    std::uint8_t nachkomma = 0;
    EXPECT_EQ(ZahlAusText(f.text, gueltig, zeichen, nachkomma), f.wert);
    EXPECT_TRUE(gueltig);
    EXPECT_EQ(zeichen, f.zeichen);
    EXPECT_EQ(nachkomma, f.nachkomma);
    // The field reader, with the blanks that right-align a field in front.
    const std::string blanks(4, ' ');
    // The blanks replace the first four zeros and are not added in front, so the mark and the
    // digits behind it keep their places and the limit falls where it did before. A new case must
    // therefore begin with at least four zeros, because substr cuts bytes.
    const Feldzahl z = ZahlAusFeld(blanks + f.text.substr(blanks.size()));
    EXPECT_TRUE(z.gueltig);
    EXPECT_EQ(z.nachkomma, f.nachkomma);
}

// In the last case 124 zeros, the separator and three digits make exactly 128 characters, so all
// three decimals are read.
INSTANTIATE_TEST_SUITE_P(
    Trenner, Kapazitaet,
    ::testing::Values(
        // 126 zeros, the separator and a 5: 128 characters in 129 bytes.
        KapazitaetsFall{"letztesZeichenNachDemTrenner", std::string(126, '0') + "\u066B5", 0.5L,
                        128, 1},
        // One more digit in front: the 5 is the 129th character and never seen.
        KapazitaetsFall{"dasNeunundzwanzigsteZaehltNicht", std::string(127, '0') + "\u066B5", 0,
                        128, 0},
        // Where the 128th byte falls inside the separator.
        KapazitaetsFall{"trennerUeberDerByteGrenze", std::string(127, '0') + "\u066B", 0, 128, 0},
        KapazitaetsFall{"dreiStellen", std::string(124, '0') + "\u066B125", 0.125L, 128, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct FeldFall {
    const char* name;
    std::string text;
    long double wert;
    bool gueltig;
    int nachkomma;
    // Places before the decimals. A mark with nothing behind it is counted here: "5," gives 2, and
    // "12,50" gives 2 as well.
    int vorkomma;
};

class ZahlAusFeldTabelle : public ::testing::TestWithParam<FeldFall> {};

TEST_P(ZahlAusFeldTabelle, liestFeldtexte) {
    const FeldFall& f = GetParam();
    const Feldzahl z = ZahlAusFeld(f.text);
    EXPECT_EQ(z.wert, f.wert);
    // The field reader turns "-0,00" into plain zero, where ZahlAusText keeps the sign. The check
    // runs for each row, so a row with a negative number would fail here.
    EXPECT_FALSE(std::signbit(z.wert));
    EXPECT_EQ(z.gueltig, f.gueltig);
    EXPECT_EQ(z.nachkomma, f.nachkomma);
    EXPECT_EQ(z.vorkomma, f.vorkomma);
}

// Blanks are skipped only in front, so "5 " is refused. They do use up the 128 characters: after
// 127 blanks the 5 is the 128th and is read, after 128 it is out of reach and the field counts as
// holding no number.
INSTANTIATE_TEST_SUITE_P(
    Texte, ZahlAusFeldTabelle,
    ::testing::Values(
        FeldFall{"rechtsbuendig", "         12,50", 12.5L, true, 2, 2},
        FeldFall{"zeichenAmEndeZaehltAlsVorkomma", "5,", 5, true, 0, 2},
        FeldFall{"minusNullIstNull", "-0,00", 0, true, 2, 1},
        FeldFall{"blankDahinter", "5 ", 0, false, 0, 0},
        FeldFall{"blanksVerdeckenDieZahl", std::string(128, ' ') + "5", 0, false, 0, 0},
        FeldFall{"blanksLassenSieStehen", std::string(127, ' ') + "5", 5, true, 0, 1}),
    [](const auto& info) { return info.param.name; });

struct GanzFall {
    const char* name;
    const char* text;
    std::int32_t wert;
    // 0 for a number that was read, 1 for text that is no number, 2 for digits after the mark.
    int fehlercode;
};

class GanzzahlAusTextTabelle : public ::testing::TestWithParam<GanzFall> {};

TEST_P(GanzzahlAusTextTabelle, liefertZahlUndFehlercode) {
    const GanzFall& f = GetParam();
    // No case expects 99, so a code left unwritten shows up.
    std::uint8_t code = 99;
    EXPECT_EQ(GanzzahlAusText(f.text, code), f.wert);
    EXPECT_EQ(code, f.fehlercode);
}

// Code 2 goes by the digits, not the value: "7,0" is refused though it is whole, while "7,"
// passes. Numbers beyond 32 bits become the nearest limit, and the code stays 0. The smallest
// value is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texte, GanzzahlAusTextTabelle,
    ::testing::Values(GanzFall{"ganz", "7", 7, 0}, GanzFall{"zeichenAmEnde", "7,", 7, 0},
                      GanzFall{"zeichenAllein", ",", 0, 0}, GanzFall{"nullNachkomma", "7,0", 0, 2},
                      GanzFall{"buchstabe", "a", 0, 1}, GanzFall{"leer", "", 0, 1},
                      GanzFall{"minusAllein", "-", 0, 1}, GanzFall{"negativ", "-12", -12, 0},
                      GanzFall{"zuGross", "99999999999", 2147483647, 0},
                      GanzFall{"zuKlein", "-99999999999", -2147483647 - 1, 0}),
    [](const auto& info) { return info.param.name; });

struct PunkteFall {
    const char* name;
    std::int32_t zahl;
    // The least width, with dots and minus included. Zero and negative widths add no blanks.
    std::int32_t breite;
    const char* text;
};

class ZahlMitPunktenTabelle : public ::testing::TestWithParam<PunkteFall> {};

TEST_P(ZahlMitPunktenTabelle, gruppiertUndFuellt) {
    const PunkteFall& f = GetParam();
    EXPECT_EQ(ZahlMitPunkten(f.zahl, f.breite), f.text);
}

// Dots are set after every three digits from the right, and the minus does not count as a digit,
// so -100 gets no dot. The smallest value is a case of its own because its positive counterpart
// does not fit 32 bits. 123456 becomes seven characters and is not shortened to the width of 5.
INSTANTIATE_TEST_SUITE_P(
    Zahlen, ZahlMitPunktenTabelle,
    ::testing::Values(PunkteFall{"null", 0, 1, "0"}, PunkteFall{"dreiStellen", 999, 1, "999"},
                      PunkteFall{"tausend", 1000, 1, "1.000"},
                      PunkteFall{"million", 1234567, 1, "1.234.567"},
                      PunkteFall{"negativDrei", -100, 1, "-100"},
                      PunkteFall{"negativTausend", -1000, 1, "-1.000"},
                      PunkteFall{"kleinste", -2147483647 - 1, 1, "-2.147.483.648"},
                      PunkteFall{"aufgefuellt", 12, 5, "   12"},
                      PunkteFall{"laengerAlsBreite", 123456, 5, "123.456"},
                      PunkteFall{"breiteNull", 5, 0, "5"}, PunkteFall{"breiteNegativ", 5, -3, "5"}),
    [](const auto& info) { return info.param.name; });

// A width of 1000 is limited to 128 characters. Only the length is checked here.
TEST(ZahlMitPunkten, breiteUeber128FuelltHoechstensAuf128) {
    EXPECT_EQ(ZahlMitPunkten(1, 1000).size(), 128u);
}

} // namespace
