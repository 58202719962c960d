#include "core/common/tabellentext.h"
#include "core/common/zahlformat.h"
#include "core/common/zahltext.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tabellentext::Tabelle;

// The lines of a text, split at "\n" (a "\r" before it stays with the line).
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);)
        r.push_back(z);
    return r;
}

std::vector<std::string> felder(const std::string& zeile, char trenner) {
    std::vector<std::string> r;
    std::string f;
    for (const char c : zeile) {
        if (c == trenner) {
            r.push_back(f);
            f.clear();
        } else {
            f.push_back(c);
        }
    }
    r.push_back(f);
    return r;
}

// Lists as the sheets keep them: temperatures right-aligned in 10, two-unit values in 17.
Tabelle temperaturen(const std::vector<std::vector<long double>>& werte) {
    Tabelle t{{"°K", "°C", "°F"}, {}};
    for (const auto& satz : werte) {
        std::vector<std::string> z;
        for (const long double w : satz)
            z.push_back(zahlformat::fest(w, 10, 2));
        t.zeilen.push_back(z);
    }
    return t;
}

struct Fall {
    const char* name;
    Tabelle tabelle;
    const char* einSatz;  // the first record as one clipboard line
    const char* kopie;    // all records for the clipboard
    const char* csvDaten; // the CSV file after its byte-order mark
};

class Tabellentext : public ::testing::TestWithParam<Fall> {};

TEST_P(Tabellentext, ohneAusrichtungsblanksMitDemGezeigtenTrenner) {
    const Fall& f = GetParam();
    if (!f.tabelle.zeilen.empty()) {
        EXPECT_EQ(tabellentext::datensatz(f.tabelle.zeilen.front()), f.einSatz);
    }
    EXPECT_EQ(tabellentext::alle(f.tabelle), f.kopie);
    const std::string csv = tabellentext::csv(f.tabelle);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.substr(3), f.csvDaten);
}

INSTANTIATE_TEST_SUITE_P(
    Listen, Tabellentext,
    ::testing::Values(
        Fall{"negativeTemperaturen",
             temperaturen({{0.0L, -273.15L, -459.67L}, {273.15L, 0.0L, 32.0L}}),
             "0,00\t-273,15\t-459,67", "°K\t°C\t°F\n0,00\t-273,15\t-459,67\n273,15\t0,00\t32,00\n",
             "°K;°C;°F\r\n0,00;-273,15;-459,67\r\n273,15;0,00;32,00\r\n"},
        Fall{"einSatz",
             Tabelle{{"€UR", "DM"},
                     {{zahlformat::fest(1.0L, 17, 2), zahlformat::fest(1.95583L, 17, 2)}}},
             "1,00\t1,96", "€UR\tDM\n1,00\t1,96\n", "€UR;DM\r\n1,00;1,96\r\n"},
        Fall{"leer", Tabelle{{"Zoll", "cm"}, {}}, "", "Zoll\tcm\n", "Zoll;cm\r\n"},
        // Symbols of a free rate may hold anything the user typed.
        Fall{"eigeneZeichen", Tabelle{{"a;b", "\"x\""}, {{"   1,5", "  2,25"}}}, "1,5\t2,25",
             "a;b\t\"x\"\n1,5\t2,25\n", "\"a;b\";\"\"\"x\"\"\"\r\n1,5;2,25\r\n"},
        Fall{"tabImZeichen", Tabelle{{"a\tb", "c"}, {{"1", "2"}}}, "1\t2", "a b\tc\n1\t2\n",
             "a\tb;c\r\n1;2\r\n"},
        // Symbols a spreadsheet would run as formulas are written as text; negative values
        // stay numbers.
        Fall{"formelnAlsText",
             Tabelle{{"=2+3", "+A1", "@SUM(1)", "-x", "\tz", "=a;b"},
                     {{"-5,25", "-0,5", "-12", "-", "-1,2,3", "+"}}},
             "-5,25\t-0,5\t-12\t-\t-1,2,3\t+",
             "=2+3\t+A1\t@SUM(1)\t-x\t z\t=a;b\n-5,25\t-0,5\t-12\t-\t-1,2,3\t+\n",
             "'=2+3;'+A1;'@SUM(1);'-x;'\tz;\"'=a;b\"\r\n-5,25;-0,5;-12;'-;'-1,2,3;'+\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// What is copied reads back through the program's own number reader as the list's values.
TEST(TabellentextZurueck, kopieUndCsvLiefernDieWerteDerListen) {
    const std::vector<std::vector<long double>> werte{
        {0.0L, -273.15L, -459.67L}, {253.15L, -20.0L, -4.0L}, {500.0L, 226.85L, 440.33L}};
    const Tabelle t = temperaturen(werte);
    for (const char trenner : {'\t', ';'}) {
        const std::string text =
            trenner == '\t' ? tabellentext::alle(t) : tabellentext::csv(t).substr(3);
        const std::vector<std::string> z = zeilen(text);
        ASSERT_EQ(z.size(), werte.size() + 1) << trenner;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            std::string zeile = z[i + 1];
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            const std::vector<std::string> f = felder(zeile, trenner);
            ASSERT_EQ(f.size(), 3u) << zeile;
            for (std::size_t k = 0; k < 3; ++k) {
                bool gueltig = false;
                std::uint8_t zeichen = 0;
                std::uint8_t nachkomma = 0;
                const long double wert = ZahlAusText(f[k], gueltig, zeichen, nachkomma);
                EXPECT_TRUE(gueltig) << f[k];
                EXPECT_EQ(nachkomma, 2) << f[k];
                // The lists show two decimals: the value read back is the listed one.
                EXPECT_EQ(zahlformat::fest(wert, 10, 2), t.zeilen[i][k]) << f[k];
            }
        }
    }
}

TEST(TabellentextFeld, nimmtNurDieBlanksAussen) {
    EXPECT_EQ(tabellentext::feld("            24,45"), "24,45");
    EXPECT_EQ(tabellentext::feld("    "), "");
    EXPECT_EQ(tabellentext::feld(" a b "), "a b");
}

// A CSV reader as spreadsheets read the files: records end at CRLF outside quotes, fields
// at ";" outside quotes, "" inside quotes is one quote.
std::vector<std::vector<std::string>> liesCsv(std::string_view text) {
    std::vector<std::vector<std::string>> saetze(1);
    std::string f;
    bool zitat = false;
    bool warZitat = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (zitat) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                f.push_back('"');
                ++i;
            } else if (c == '"') {
                zitat = false;
            } else {
                f.push_back(c);
            }
        } else if (c == '"' && f.empty() && !warZitat) {
            zitat = warZitat = true;
        } else if (c == ';') {
            saetze.back().push_back(f);
            f.clear();
            warZitat = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            saetze.back().push_back(f);
            f.clear();
            warZitat = false;
            saetze.emplace_back();
            ++i;
        } else {
            f.push_back(c);
        }
    }
    EXPECT_FALSE(zitat) << "Zitat nicht geschlossen";
    if (saetze.back().empty() && f.empty())
        saetze.pop_back();
    return saetze;
}

struct CsvFall {
    const char* name;
    std::string feld;  // a unit symbol as the user typed it
    std::string zeile; // the header line's bytes
};

class CsvFelder : public ::testing::TestWithParam<CsvFall> {};

// A symbol holding what ends a field or a record is quoted, and reads back as it was.
TEST_P(CsvFelder, werdenGequotetUndGelesenWieSieSind) {
    const CsvFall& f = GetParam();
    const Tabelle t{{f.feld, "DM"}, {{"1,00", "1,96"}, {"2,00", "3,91"}}};
    const std::string csv = tabellentext::csv(t);
    ASSERT_EQ(csv.substr(0, 3), tabellentext::Bom);
    EXPECT_EQ(csv.substr(3, f.zeile.size()), f.zeile);
    const auto saetze = liesCsv(std::string_view(csv).substr(3));
    ASSERT_EQ(saetze.size(), 3u) << csv;
    EXPECT_EQ(saetze[0], (std::vector<std::string>{f.feld, "DM"}));
    EXPECT_EQ(saetze[1], (std::vector<std::string>{"1,00", "1,96"}));
    EXPECT_EQ(saetze[2], (std::vector<std::string>{"2,00", "3,91"}));
}

INSTANTIATE_TEST_SUITE_P(
    Zeichen, CsvFelder,
    ::testing::Values(CsvFall{"schlicht", "€UR", "€UR;DM\r\n"},
                      CsvFall{"zeilenvorschub", "a\nb", "\"a\nb\";DM\r\n"},
                      CsvFall{"wagenruecklauf", "a\rb", "\"a\rb\";DM\r\n"},
                      CsvFall{"crlf", "a\r\nb", "\"a\r\nb\";DM\r\n"},
                      CsvFall{"zeilenendeAmSchluss", "x\r\n", "\"x\r\n\";DM\r\n"},
                      CsvFall{"anfuehrungszeichen", "2\" Rohr", "\"2\"\" Rohr\";DM\r\n"},
                      CsvFall{"nurAnfuehrungszeichen", "\"", "\"\"\"\";DM\r\n"},
                      CsvFall{"semikolon", "a;b", "\"a;b\";DM\r\n"},
                      CsvFall{"allesZusammen", "x;\"y\"\r\nz", "\"x;\"\"y\"\"\r\nz\";DM\r\n"},
                      CsvFall{"kommaBleibtOffen", "a,b", "a,b;DM\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
