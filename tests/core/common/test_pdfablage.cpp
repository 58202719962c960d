/*
 * Checks how pdfablage names, recognises and places output files, against a real temporary
 * directory where the disk matters and against plain tables of paths where it does not. The name
 * tests create files between calls, because freieDatei answers from what is on disk at that
 * moment. The folder tests follow one rule through several functions: new folders are made only
 * inside the home, and anything outside must exist already. The tests of HOME change the
 * environment of the whole process, so they run under a fixture of their own. Home lookup and
 * folder creation are tested on POSIX systems only.
 */
#include "core/common/pdfablage.h"
#include "support/tempordner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#ifndef _WIN32
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// Paths are built from UTF-8 so that "€" survives on Windows too, where a plain string
// would go through the ANSI code page.
std::filesystem::path utf8Pfad(const std::string& text) {
    // Each char is copied unchanged into a char8_t, and the path constructor then takes the
    // sequence as UTF-8 whatever the locale.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

class PdfAblage : public ::testing::Test {
protected:
    // Must stay declared before m_ordner, which is bound to this object's path when the members
    // are initialised in order.
    Tempordner m_tmp;
    const std::filesystem::path& m_ordner = m_tmp.pfad();
};

TEST_F(PdfAblage, ueberschreibtKeineVorhandeneDatei) {
    const std::string titel = "Wandlex '€uro => Deutsche Mark'";
#ifdef _WIN32
    // Only the ">" of "=>" is replaced on Windows, so "=>" turns into "=_" while the quotes and
    // the euro sign stay.
    const std::string stamm = "Wandlex '€uro =_ Deutsche Mark'";
#else
    const std::string stamm = "Wandlex '€uro => Deutsche Mark'";
#endif
    const auto erste = pdfablage::freieDatei(m_ordner, titel);
    EXPECT_EQ(erste, m_ordner / utf8Pfad(stamm + ".pdf"));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next call looks for a free name.
    std::ofstream(erste).put('x');
    ASSERT_TRUE(std::filesystem::exists(m_ordner / utf8Pfad(stamm + ".pdf")));
    const auto zweite = pdfablage::freieDatei(m_ordner, titel);
    EXPECT_EQ(zweite, m_ordner / utf8Pfad(stamm + " (2).pdf"));
    std::ofstream(zweite).put('x');
    // This name is only asked for, not created, so the link below can take "(3)" itself.
    EXPECT_EQ(pdfablage::freieDatei(m_ordner, titel), m_ordner / utf8Pfad(stamm + " (3).pdf"));
#ifndef _WIN32
    // A link that points nowhere still holds its name.
    std::filesystem::create_symlink(m_ordner / "nirgends", m_ordner / utf8Pfad(stamm + " (3).pdf"));
    // An exists() check follows the link and would report "(3)" as free; expecting "(4)" requires
    // that the link itself is noticed.
    EXPECT_EQ(pdfablage::freieDatei(m_ordner, titel), m_ordner / utf8Pfad(stamm + " (4).pdf"));
#endif
}

// A table's file takes the same rule with its own ending; only names of that ending count.
TEST_F(PdfAblage, eineAndereEndungFolgtDerselbenRegel) {
    const std::string titel = "Kelvin - Celsius";
    std::ofstream(m_ordner / "Kelvin - Celsius.pdf").put('x');
    // The PDF with the same stem is already there, yet the first CSV gets no number.
    EXPECT_EQ(pdfablage::freieDatei(m_ordner, titel, "csv"), m_ordner / "Kelvin - Celsius.csv");
    std::ofstream(m_ordner / "Kelvin - Celsius.csv").put('x');
#ifndef _WIN32
    std::filesystem::create_symlink(m_ordner / "nirgends", m_ordner / "Kelvin - Celsius (2).csv");
#else
    std::ofstream(m_ordner / "Kelvin - Celsius (2).csv").put('x');
#endif
    // The plain name and "(2)" are both taken by now, the latter on POSIX by a dangling link, so
    // counting goes on to 3.
    EXPECT_EQ(pdfablage::freieDatei(m_ordner, titel, "csv"), m_ordner / "Kelvin - Celsius (3).csv");
    EXPECT_EQ(pdfablage::freieDatei(m_ordner, titel, "xlsx"), m_ordner / "Kelvin - Celsius.xlsx");
}

struct NamensFall {
    // Becomes part of the test's name, where googletest accepts only ASCII letters, digits and
    // underscores.
    const char* fall;
    std::string titel;
    std::string aufLinux;
    std::string aufWindows;
};

class Dateiname : public ::testing::TestWithParam<NamensFall> {};

TEST_P(Dateiname, ersetztWasDasSystemNichtErlaubt) {
    const NamensFall& f = GetParam();
#ifdef _WIN32
    EXPECT_EQ(pdfablage::dateiname(f.titel), f.aufWindows);
#else
    EXPECT_EQ(pdfablage::dateiname(f.titel), f.aufLinux);
#endif
}

// One forbidden character gives one "_", however many bytes it has: the two bytes C2 85 and the
// three bytes E2 80 AE each shrink to a single underscore. Characters are not merged, so a tab and
// an escape give two. Trailing dots and blanks are dropped instead of replaced, which leaves
// nothing of ".." and brings in the fallback "Ausdruck". The slash is replaced on both systems,
// the characters of "WindowsZeichen" only on Windows.
INSTANTIATE_TEST_SUITE_P(
    Titel, Dateiname,
    ::testing::Values(NamensFall{"Schraegstriche", "Wandlex 'km/h => m/s'", "Wandlex 'km_h => m_s'",
                                 "Wandlex 'km_h =_ m_s'"},
                      NamensFall{"NurPunkte", "..", "Ausdruck", "Ausdruck"},
                      NamensFall{"Zeilenumbruch", "a\nb", "a_b", "a_b"},
                      NamensFall{"WindowsZeichen", "a:b*c?\"d\"<e>|f\\g", "a:b*c?\"d\"<e>|f\\g",
                                 "a_b_c__d__e__f_g"},
                      NamensFall{"PunktUndBlankAmEnde", "Liste. .", "Liste", "Liste"},
                      NamensFall{"TabUndEscape", "a\tb\x1b[31m", "a_b_[31m", "a_b_[31m"},
                      NamensFall{"Loeschzeichen", "a\x7f", "a_", "a_"},
                      NamensFall{"C1Steuerzeichen", "a\xc2\x85z", "a_z", "a_z"},
                      NamensFall{"RechtsLinksUeberschreibung", "Rechnung\xe2\x80\xaeZIP.pdf",
                                 "Rechnung_ZIP.pdf", "Rechnung_ZIP.pdf"},
                      NamensFall{"Isolate", "x\xe2\x81\xa6y\xe2\x81\xa9", "x_y_", "x_y_"},
                      NamensFall{"Richtungsmarke", "x\xe2\x80\x8fy", "x_y", "x_y"},
                      NamensFall{"UmlauteBleiben", "Größe €uro", "Größe €uro", "Größe €uro"},
                      NamensFall{"EuroBleibt", "€uro", "€uro", "€uro"}),
    [](const ::testing::TestParamInfo<NamensFall>& info) { return std::string(info.param.fall); });

TEST_F(PdfAblage, ganzIstNurEinPdfMitSchluss) {
    const std::filesystem::path& pfad = m_ordner;
    const auto probe = [&](const std::string& inhalt) {
        const auto datei = pfad / "p.pdf";
        // Truncation lets the calls share one file without leftovers of a longer earlier content,
        // and binary mode keeps "\n" a single byte on Windows.
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
        return pdfablage::istGanzesPdf(datei);
    };
    // A complete PDF needs both ends: the "%PDF-" start and the "%%EOF" mark, with or without a
    // final newline. A mark cut short by one letter fails, as do an empty file, a wrong start
    // before a correct mark, and a file that does not exist.
    EXPECT_TRUE(probe("%PDF-1.4\n1 0 obj\n%%EOF\n"));
    EXPECT_TRUE(probe("%PDF-1.4\n1 0 obj\n%%EOF"));
    EXPECT_FALSE(probe("%PDF-1.4\n1 0 obj\n%%EO"));
    EXPECT_FALSE(probe("%PDF-1.4\n1 0 obj\n"));
    EXPECT_FALSE(probe(""));
    EXPECT_FALSE(probe("hallo %%EOF\n"));
    EXPECT_FALSE(pdfablage::istGanzesPdf(pfad / "fehlt.pdf"));
}

#ifndef _WIN32
// Puts HOME back as it was when the test ends.
class OhneHome : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string before unsetenv, since the pointer from getenv may not
        // outlive the change. A null pointer means HOME was not set and must not reach
        // std::string.
        if (const char* h = std::getenv("HOME"))
            vorher = h;
        ::unsetenv("HOME");
    }
    void TearDown() override {
        if (vorher)
            ::setenv("HOME", vorher->c_str(), 1);
    }
    std::optional<std::string> vorher;
};

TEST_F(OhneHome, heimordnerKommtAusDerPasswortdatenbank) {
    const passwd* eintrag = ::getpwuid(::getuid());
    // An account without an entry in the password database yields null, so the test stops here
    // before pw_dir is read.
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(pdfablage::heimordner(), std::filesystem::path(eintrag->pw_dir));
    ::setenv("HOME", "/anderswo", 1);
    // HOME wins over the database once it is set, and it is read anew on each call: a result kept
    // from the call above would fail here.
    EXPECT_EQ(pdfablage::heimordner(), std::filesystem::path("/anderswo"));
}

TEST_F(OhneHome, heimordnerBehaeltBytesDieKeinUtf8Sind) {
    // FF and FE never occur in UTF-8, and C3 is a lead byte with nothing after it. A conversion to
    // text and back would change these bytes, hence the comparison on native().
    const std::string bytes = "/tmp/h\xFF\xFEx\xC3";
    ::setenv("HOME", bytes.c_str(), 1);
    EXPECT_EQ(pdfablage::heimordner().native(), bytes);
    // The documents folder made there lies in that very home.
    const std::filesystem::path dokumente = pdfablage::heimordner() / "Dokumente";
    EXPECT_TRUE(pdfablage::imHeim(dokumente, pdfablage::heimordner()));
    EXPECT_EQ(dokumente.native().substr(0, bytes.size()), bytes);
}
#endif

#ifndef _WIN32
struct OrdnerFall {
    const char* name;
    const char* ordner;
    bool darf;
};

class Anlegen : public ::testing::TestWithParam<OrdnerFall> {};

TEST_P(Anlegen, nieEinOrdnerDirektUnterDerWurzel) {
    EXPECT_EQ(pdfablage::darfAnlegen(GetParam().ordner), GetParam().darf);
}

// The path is judged by where it leads, not by how many parts are written: "/home/../Documents" is
// "/Documents" and is refused, and a trailing slash does not count as a further level. Relative
// and empty paths are refused too.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Anlegen,
    ::testing::Values(OrdnerFall{"dokumenteImHeim", "/home/anna/Dokumente", true},
                      OrdnerFall{"tief", "/home/anna/a/b", true},
                      OrdnerFall{"unterDerWurzel", "/Documents", false},
                      OrdnerFall{"unterDerWurzelMitSchraegstrich", "/Documents/", false},
                      OrdnerFall{"ueberPunktPunkt", "/home/../Documents", false},
                      OrdnerFall{"wurzel", "/", false}, OrdnerFall{"leer", "", false},
                      OrdnerFall{"relativ", "Dokumente", false}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

#ifndef _WIN32
struct HeimFall {
    const char* name;
    const char* ordner;
    const char* heim;
    bool drin;
};

class ImHeim : public ::testing::TestWithParam<HeimFall> {};

TEST_P(ImHeim, nurWasUnterDemHeimLiegt) {
    EXPECT_EQ(pdfablage::imHeim(GetParam().ordner, GetParam().heim), GetParam().drin);
}

// Containment goes by whole path components, since "/home/anna2" also starts with the text
// "/home/anna". Steps upward are resolved first: "/home/anna/x/../../b" ends at "/home/b",
// outside. The home is not inside itself, and an empty home contains nothing. In
// "ersetztesZeichen" the folder holds the encoded replacement character where the home has the raw
// byte FF; a lossy conversion would make the two look equal.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ImHeim,
    ::testing::Values(HeimFall{"dokumente", "/home/anna/Dokumente", "/home/anna", true},
                      HeimFall{"tief", "/home/anna/a/b/", "/home/anna/", true},
                      HeimFall{"dasHeimSelbst", "/home/anna", "/home/anna", false},
                      HeimFall{"dasHeimMitSchraegstrich", "/home/anna/", "/home/anna", false},
                      HeimFall{"daneben", "/home/anna2/Dokumente", "/home/anna", false},
                      HeimFall{"ersetztesZeichen", "/home/\xEF\xBF\xBD/Dokumente", "/home/\xFF",
                               false},
                      HeimFall{"hinaus", "/home/anna/../Dokumente", "/home/anna", false},
                      HeimFall{"hinausTiefer", "/home/anna/x/../../b", "/home/anna", false},
                      HeimFall{"relativ", "Dokumente", "/home/anna", false},
                      HeimFall{"ohneHeim", "/home/anna/Dokumente", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfAblage, ablageImHeimSonstDasHeimSelbst) {
    const std::filesystem::path heim = m_ordner / "heim";
    std::filesystem::create_directory(heim);
    // The folder does not exist yet, but it is returned because it lies in the home and may be
    // created later.
    EXPECT_EQ(pdfablage::ablageordner(heim / "Dokumente", heim), heim / "Dokumente");
    // Outside the home: only a folder that exists already.
    EXPECT_EQ(pdfablage::ablageordner(m_ordner / "fremd", heim), heim);
    std::filesystem::create_directory(m_ordner / "fremd");
    EXPECT_EQ(pdfablage::ablageordner(m_ordner / "fremd", heim), m_ordner / "fremd");
}

TEST_F(PdfAblage, legtOrdnerNurImHeimAn) {
    const std::filesystem::path heim = m_ordner / "heim";
    std::filesystem::create_directory(heim);
    // Two levels are missing here, "a" and "Dokumente", and one call must create both.
    const ganzdatei::Ergebnis r = pdfablage::legeOrdnerAn(heim / "a" / "Dokumente", heim);
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_TRUE(std::filesystem::is_directory(heim / "a" / "Dokumente"));
    // Asking again for a folder that exists counts as success.
    EXPECT_TRUE(pdfablage::legeOrdnerAn(heim / "a" / "Dokumente", heim).ok);

    const ganzdatei::Ergebnis aussen = pdfablage::legeOrdnerAn(m_ordner / "fremd", heim);
    EXPECT_FALSE(aussen.ok);
    EXPECT_NE(aussen.meldung.find("Der Ordner „fremd“ konnte nicht angelegt werden."),
              std::string::npos)
        << aussen.meldung;
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "fremd"));

    // A file where a folder should be: the message names that folder and why.
    std::ofstream(heim / "b") << "datei";
    const ganzdatei::Ergebnis belegt = pdfablage::legeOrdnerAn(heim / "b" / "Dokumente", heim);
    EXPECT_FALSE(belegt.ok);
    // The obstacle is "b", not the requested "Dokumente", so the message must name the level at
    // which creation stopped.
    EXPECT_NE(belegt.meldung.find("„b“"), std::string::npos) << belegt.meldung;
    EXPECT_NE(belegt.meldung.find(std::generic_category().message(belegt.fehler)),
              std::string::npos)
        << belegt.meldung;
}

// A home on a read-only file system: the message says so, not that something is missing.
TEST_F(PdfAblage, schreibgeschuetztesHeimNenntDenWahrenGrund) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a read-only file system";
    const std::filesystem::path heim = m_ordner / "heim";
    std::filesystem::create_directory(heim);
    // Mounting over the empty directory makes its contents read-only even for root, whom ordinary
    // permission bits would not stop.
    if (::mount("tmpfs", heim.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted: " << std::strerror(errno);
    // The result is kept and the mount removed before anything is checked, so a failed expectation
    // cannot leave a mounted directory behind in the temporary folder.
    const ganzdatei::Ergebnis r = pdfablage::legeOrdnerAn(heim / "Dokumente", heim);
    ::umount(heim.c_str());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, EROFS);
    EXPECT_NE(r.meldung.find("Der Ordner „Dokumente“ konnte nicht angelegt werden."),
              std::string::npos)
        << r.meldung;
    EXPECT_NE(r.meldung.find(std::generic_category().message(EROFS)), std::string::npos)
        << r.meldung;
    EXPECT_NE(r.meldung.find(heim.string()), std::string::npos) << r.meldung;
}
#endif

} // namespace
