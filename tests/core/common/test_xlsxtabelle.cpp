// The workbook is read back by readers that no one here wrote: openpyxl (values, types,
// number formats, column widths) and Gnumeric's ssconvert (the table a spreadsheet shows).
#include "core/common/xlsxtabelle.h"
#include "core/common/zahlformat.h"
#include "support/dateiinhalt.h"
#include "support/linuxbefehl.h"
#include "support/tempordner.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using dateiinhalt::lies;

using tabellentext::Tabelle;

using linuxbefehl::fuehreAus;
using linuxbefehl::Lauf;

// A file's name in a shell command.
std::string inAnfuehrung(const fs::path& datei) {
    return "'" + linuxbefehl::name(datei) + "'";
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> r;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);)
        r.push_back(z.size() && z.back() == '\r' ? z.substr(0, z.size() - 1) : z);
    return r;
}

// Debian's Python, not whatever "python3" the PATH finds first.
constexpr const char* Python = "/usr/bin/python3";

bool hatOpenpyxl() {
    return fuehreAus(std::string(Python) + " -c 'import openpyxl' 2>/dev/null").ok;
}

// One line per cell: "A1|<type>|<number format>|<value>", then "breite <col>|<width>".
std::vector<std::string> zellen(const fs::path& datei) {
    const std::string skript = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
for row in ws.iter_rows():
    for c in row:
        print("%s|%s|%s|%r" % (c.coordinate, c.data_type, c.number_format, c.value))
for k, d in sorted(ws.column_dimensions.items()):
    print("breite %s|%s" % (k, d.width))
)";
    const fs::path s = datei.parent_path() / "lies.py";
    std::ofstream(s) << skript;
    const Lauf l = fuehreAus(std::string(Python) + " " + inAnfuehrung(s) + " " +
                             inAnfuehrung(datei) + " 2>&1");
    EXPECT_TRUE(l.ok) << l.aus;
    return zeilen(l.aus);
}

// A list line as the sheets keep it: right-aligned fixed-point text.
std::string linie(long double wert, int breite, int nachkomma) {
    return zahlformat::fest(wert, breite, nachkomma);
}

Tabelle temperaturen() {
    Tabelle t{{"°K", "°C", "°F"}, {}};
    for (const long double c : {-273.15L, 0.0L, 36.6L, 100.0L}) {
        const long double k = c + 273.15L;
        const long double f = c * 9.0L / 5.0L + 32.0L;
        t.zeilen.push_back({linie(k, 10, 2), linie(c, 10, 2), linie(f, 10, 2)});
    }
    return t;
}

class XlsxTabelle : public ::testing::Test {
protected:
    Tempordner tmp;
    fs::path datei = tmp.pfad() / "Liste.xlsx";
};

TEST_F(XlsxTabelle, openpyxlLiestZahlenAlsZahlenMitDenNachkommastellenDesBlatts) {
    if (!hatOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is missing (sh scripts/pakete.sh test installs it)";
    // Kilometres and miles at four decimals; a symbol that looks like a formula.
    Tabelle t{{"km", "=2+3"}, {}};
    t.zeilen.push_back({linie(1.0L, 17, 4), linie(0.621371L, 17, 4)});
    t.zeilen.push_back({linie(-12.5L, 17, 4), linie(-7.767138L, 17, 4)});
    t.zeilen.push_back({linie(123456789.0L, 17, 4), linie(76712.0L, 17, 4)});
    const ganzdatei::Ergebnis r = xlsxtabelle::schreibe(datei, t);
    ASSERT_TRUE(r.ok) << r.meldung;

    const std::vector<std::string> z = zellen(datei);
    const std::vector<std::string> erwartet = {
        "A1|s|General|'km'", "B1|s|General|'=2+3'", "A2|n|0.0000|1",         "B2|n|0.0000|0.6214",
        "A3|n|0.0000|-12.5", "B3|n|0.0000|-7.7671", "A4|n|0.0000|123456789", "B4|n|0.0000|76712",
    };
    ASSERT_GE(z.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 8), erwartet);
    // Wide enough for "123456789,0000" (14 characters) and a little margin.
    bool breiteA = false;
    for (const std::string& zeile : z)
        if (zeile.rfind("breite A|", 0) == 0) {
            breiteA = true;
            EXPECT_GE(std::stod(zeile.substr(9)), 14.0) << zeile;
        }
    EXPECT_TRUE(breiteA);
}

TEST_F(XlsxTabelle, temperaturlistenMitIhrenDreiSpalten) {
    if (!hatOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is missing (sh scripts/pakete.sh test installs it)";
    ASSERT_TRUE(xlsxtabelle::schreibe(datei, temperaturen()).ok);
    const std::vector<std::string> z = zellen(datei);
    ASSERT_GE(z.size(), 15u);
    EXPECT_EQ(z[0], "A1|s|General|'°K'");
    EXPECT_EQ(z[1], "B1|s|General|'°C'");
    EXPECT_EQ(z[2], "C1|s|General|'°F'");
    EXPECT_EQ(z[3], "A2|n|0.00|0");
    EXPECT_EQ(z[4], "B2|n|0.00|-273.15");
    EXPECT_EQ(z[5], "C2|n|0.00|-459.67");
    EXPECT_EQ(z[12], "A5|n|0.00|373.15");
    EXPECT_EQ(z[13], "B5|n|0.00|100");
    EXPECT_EQ(z[14], "C5|n|0.00|212");
}

TEST_F(XlsxTabelle, ssconvertZeigtDieZahlenDerListen) {
    if (!fuehreAus("command -v ssconvert >/dev/null").ok)
        GTEST_SKIP() << "gnumeric (ssconvert) is missing (sh scripts/pakete.sh test installs it)";
    const Tabelle t = temperaturen();
    ASSERT_TRUE(xlsxtabelle::schreibe(datei, t).ok);
    const fs::path csv = tmp.pfad() / "aus.csv";
    // In the C locale, whatever locales the machine has: with de_DE.UTF-8 Gnumeric writes
    // decimal commas and quotes the fields.
    const Lauf l = fuehreAus("LC_ALL=C.UTF-8 ssconvert " + inAnfuehrung(datei) + " " +
                             inAnfuehrung(csv) + " 2>&1");
    ASSERT_TRUE(l.ok) << l.aus;
    // Gnumeric writes the values with a decimal point and without the trailing zeros.
    const std::vector<std::string> z = zeilen(lies(csv));
    ASSERT_EQ(z.size(), t.zeilen.size() + 1);
    EXPECT_EQ(z[0], "°K,°C,°F");
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        std::istringstream zeile(z[i + 1]);
        std::string feld;
        for (const std::string& liste : t.zeilen[i]) {
            ASSERT_TRUE(std::getline(zeile, feld, ',')) << z[i + 1];
            std::string wert = tabellentext::feld(liste);
            wert.replace(wert.find(','), 1, ".");
            EXPECT_EQ(std::stod(feld), std::stod(wert)) << i << ": " << feld << " / " << liste;
        }
        EXPECT_FALSE(std::getline(zeile, feld, ',')) << z[i + 1];
    }
}

TEST_F(XlsxTabelle, einVorhandenerNameBleibtUnberuehrt) {
    std::ofstream(datei) << "alt";
    const ganzdatei::Ergebnis r = xlsxtabelle::schreibe(datei, temperaturen());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.meldung.find("Liste.xlsx"), std::string::npos) << r.meldung;
    EXPECT_EQ(lies(datei), "alt");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad()), fs::directory_iterator()), 1);
}

TEST_F(XlsxTabelle, einBestaetigterNameWirdGanzErsetzt) {
    std::ofstream(datei) << "alt";
    const ganzdatei::Ergebnis r =
        xlsxtabelle::schreibe(datei, temperaturen(), ganzdatei::Vorhanden::Ersetzen);
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_EQ(lies(datei).substr(0, 2), "PK");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad()), fs::directory_iterator()), 1);
}

// Values with more significant digits than a spreadsheet's number holds go in as the text the
// list shows, right-aligned; up to 15 digits they stay numbers of exactly their value.
TEST_F(XlsxTabelle, zuVieleStellenWerdenRechtsbuendigerTextStattFalscherZahlen) {
    if (!hatOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is missing (sh scripts/pakete.sh test)";
    Tabelle t{{"a", "b"}, {}};
    t.zeilen.push_back({"  99999999999999,99", "88888888888888,87"});
    t.zeilen.push_back({"99999999999999999", "12345678901234567"});
    t.zeilen.push_back({"-1234567890123456", "0,1000000000000001"});
    t.zeilen.push_back({"999999999999999", "99999999999999,9"});
    t.zeilen.push_back({"100000000000000000", "-0,000012345678901234"});
    ASSERT_TRUE(xlsxtabelle::schreibe(datei, t).ok);
    const std::string skript = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows(min_row=2):
    for c in row:
        print("%s|%s|%s|%r" % (c.coordinate, c.data_type, c.alignment.horizontal, c.value))
)";
    const fs::path s = tmp.pfad() / "stellen.py";
    std::ofstream(s) << skript;
    const Lauf l = fuehreAus(std::string(Python) + " " + inAnfuehrung(s) + " " +
                             inAnfuehrung(datei) + " 2>&1");
    ASSERT_TRUE(l.ok) << l.aus;
    const std::vector<std::string> erwartet = {
        "A2|s|right|'99999999999999,99'",
        "B2|s|right|'88888888888888,87'",
        "A3|s|right|'99999999999999999'",
        "B3|s|right|'12345678901234567'",
        "A4|s|right|'-1234567890123456'",
        "B4|s|right|'0,1000000000000001'",
        "A5|n|None|999999999999999",
        "B5|n|None|99999999999999.9",
        "A6|n|None|1e+17",
        "B6|n|None|-1.2345678901234e-05",
    };
    EXPECT_EQ(zeilen(l.aus), erwartet);
}

// The check before the name: a workbook whose parts are empty, damaged or short of cells is
// no workbook, whatever its last record says.
TEST_F(XlsxTabelle, dieTeileWerdenZurueckgelesen) {
    ASSERT_TRUE(xlsxtabelle::schreibe(datei, temperaturen()).ok);
    EXPECT_TRUE(xlsxtabelle::istGanz(datei, 15));
    EXPECT_FALSE(xlsxtabelle::istGanz(datei, 14));

    // One byte of the packed sheet changed: its checksum no longer fits.
    std::string roh = lies(datei);
    const std::size_t blatt = roh.find("xl/worksheets/sheet1.xml");
    ASSERT_NE(blatt, std::string::npos);
    std::string kaputt = roh;
    kaputt[blatt + 40] = static_cast<char>(kaputt[blatt + 40] ^ 0x55);
    const fs::path k = tmp.pfad() / "kaputt.xlsx";
    std::ofstream(k, std::ios::binary) << kaputt;
    EXPECT_FALSE(xlsxtabelle::istGanz(k, 15));

    if (!fuehreAus(std::string(Python) + " -c 'import zipfile' 2>/dev/null").ok)
        GTEST_SKIP() << "no Python to write the empty parts";
    // The same names, every part empty: a whole zip, as a full /tmp left it.
    const fs::path leer = tmp.pfad() / "leer.xlsx";
    const Lauf l = fuehreAus(std::string(Python) +
                             " -c \"import sys, zipfile\n"
                             "a = zipfile.ZipFile(sys.argv[1])\n"
                             "b = zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED)\n"
                             "[b.writestr(n, '') for n in a.namelist()]\n"
                             "b.close()\" " +
                             inAnfuehrung(datei) + " " + inAnfuehrung(leer) + " 2>&1");
    ASSERT_TRUE(l.ok) << l.aus;
    EXPECT_FALSE(xlsxtabelle::istGanz(leer, 15));
}

#ifndef _WIN32
// The disk fills up while the confirmed replacement is written: the old file stays byte for
// byte and nothing else is left.
TEST_F(XlsxTabelle, volleDiskLaesstDieBestaetigteAlteDateiStehen) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a full disk needs a tmpfs of its own, which only root can mount";
    const fs::path klein = tmp.pfad() / "klein";
    fs::create_directory(klein);
    if (::mount("tmpfs", klein.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted: " << std::strerror(errno);
    struct Aushaengen {
        fs::path p;
        ~Aushaengen() { ::umount(p.c_str()); }
    } aushaengen{klein};
    const fs::path alt = klein / "liste.xlsx";
    const std::string altInhalt = "PK alt " + std::string(3000, 'a');
    std::ofstream(alt, std::ios::binary) << altInhalt;
    Tabelle gross{{"km", "mi"}, {}};
    for (int i = 1; i <= 5000; ++i)
        gross.zeilen.push_back({linie(i, 17, 4), linie(i * 0.621371L, 17, 4)});
    const ganzdatei::Ergebnis r = xlsxtabelle::schreibe(alt, gross, ganzdatei::Vorhanden::Ersetzen);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, ENOSPC) << r.meldung;
    EXPECT_NE(r.meldung.find("liste.xlsx"), std::string::npos) << r.meldung;
    EXPECT_EQ(lies(alt), altInhalt);
    EXPECT_EQ(std::distance(fs::directory_iterator(klein), fs::directory_iterator()), 1);
}

// /tmp is full, the target's folder is not: the library's temporary files go beside the
// target, so the workbook is whole. Its own mount namespace gives the test a full /tmp.
TEST_F(XlsxTabelle, eineVolleTmpLeertDieMappeNicht) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a private /tmp needs a mount namespace, which only root can make";
    if (!hatOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is missing (sh scripts/pakete.sh test)";
    Tabelle gross{{"km", "mi"}, {}};
    for (int i = 1; i <= 500; ++i)
        gross.zeilen.push_back({linie(i, 17, 4), linie(i * 0.621371L, 17, 4)});
    std::ofstream(datei, std::ios::binary) << "PK alt " << std::string(5000, 'a');
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The folder by its handle: the tmpfs below hides the path if it lies in /tmp.
        const int ordner = ::open(tmp.pfad().c_str(), O_RDONLY | O_DIRECTORY);
        if (ordner < 0 || ::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/tmp", "tmpfs", 0, "size=8k") != 0)
            ::_exit(77);
        {
            std::ofstream voll("/tmp/voll", std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 64 && voll; ++i)
                voll << block << std::flush;
        }
        const fs::path ziel = fs::path("/proc/self/fd") / std::to_string(ordner) / "Liste.xlsx";
        const ganzdatei::Ergebnis r =
            xlsxtabelle::schreibe(ziel, gross, ganzdatei::Vorhanden::Ersetzen);
        std::fprintf(stderr, "%s\n", r.meldung.c_str());
        ::_exit(r.ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no private mount namespace with a tmpfs could be made";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::vector<std::string> z = zellen(datei);
    ASSERT_GE(z.size(), 1002u);
    EXPECT_EQ(z[2], "A2|n|0.0000|1");
    EXPECT_EQ(z[1001], "B501|n|0.0000|310.6855");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad()), fs::directory_iterator()), 2);
}
#endif

TEST_F(XlsxTabelle, einFehlenderOrdnerWirdGemeldet) {
    const ganzdatei::Ergebnis r =
        xlsxtabelle::schreibe(tmp.pfad() / "fehlt" / "a.xlsx", temperaturen());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.meldung.find("a.xlsx"), std::string::npos) << r.meldung;
}

} // namespace
