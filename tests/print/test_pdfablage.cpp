/*
 * Checks how the print code names PDF files, recognises a complete one, finds the home folder and
 * decides which folders may be created. The file tests work on real files in a fresh temporary
 * folder, which goes away with its QTemporaryDir. Name and folder rules are tables of cases run
 * through parameterised tests. The home folder test, left out on Windows, runs with HOME removed
 * from the environment by its fixture.
 */
#include "print/pdfablage.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

TEST(PdfAblage, ueberschreibtKeineVorhandeneDatei) {
    QTemporaryDir ordner;
    const std::filesystem::path pfad = ordner.path().toStdString();
    const std::string titel = "Wandlex '€uro => Deutsche Mark'";
    const auto erste = pdfablage::freieDatei(pfad, titel);
    EXPECT_EQ(erste, pfad / "Wandlex '€uro => Deutsche Mark'.pdf");
    // The temporary stream closes at the end of this statement, so the file exists on disk before
    // the next name is asked for.
    std::ofstream(erste).put('x');
    const auto zweite = pdfablage::freieDatei(pfad, titel);
    EXPECT_EQ(zweite, pfad / "Wandlex '€uro => Deutsche Mark' (2).pdf");
    // A link that points nowhere still holds its name.
    std::filesystem::create_symlink(pfad / "nirgends", zweite);
    EXPECT_EQ(pdfablage::freieDatei(pfad, titel), pfad / "Wandlex '€uro => Deutsche Mark' (3).pdf");
}

struct NameFall {
    // Becomes part of the test's name in gtest, so it must be unique in its table and hold only
    // ASCII letters, digits or underscores.
    const char* name;
    const char* titel;
    const char* datei;
};

class Dateiname : public ::testing::TestWithParam<NameFall> {};

TEST_P(Dateiname, ersetztWasKeinNameZeigenDarf) {
    EXPECT_EQ(pdfablage::dateiname(GetParam().titel), GetParam().datei);
}

// Replacement goes by character, not by byte: the two bytes c2 85 and the three bytes e2 80 ae
// each give a single underscore. Of an escape sequence only the escape character itself goes, so
// "[31m" stays. A title of dots alone falls back to "Ausdruck".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Dateiname,
    ::testing::Values(
        NameFall{"schraegstrich", "Wandlex 'km/h => m/s'", "Wandlex 'km_h => m_s'"},
        NameFall{"nurPunkte", "..", "Ausdruck"}, NameFall{"zeilenumbruch", "a\nb", "a_b"},
        NameFall{"tabUndEscape", "a\tb\x1b[31m", "a_b_[31m"},
        NameFall{"loeschzeichen", "a\x7f", "a_"}, NameFall{"c1Steuerzeichen", "a\xc2\x85z", "a_z"},
        NameFall{"rechtsLinksUeberschreibung", "Rechnung\xe2\x80\xaeZIP.pdf", "Rechnung_ZIP.pdf"},
        NameFall{"isolate", "x\xe2\x81\xa6y\xe2\x81\xa9", "x_y_"},
        NameFall{"richtungsmarke", "x\xe2\x80\x8fy", "x_y"},
        NameFall{"umlauteBleiben", "Größe €uro", "Größe €uro"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdfAblage, ganzIstNurEinPdfMitSchluss) {
    QTemporaryDir ordner;
    const std::filesystem::path pfad = ordner.path().toStdString();
    const auto probe = [&](const std::string& inhalt) {
        const auto datei = pfad / "p.pdf";
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
        return pdfablage::istGanzesPdf(datei);
    };
    // Both ends count: the header must open the file and the end mark must be whole, while the
    // line break after it is optional.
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
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is removed.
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
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(pdfablage::heimordner(), std::filesystem::path(eintrag->pw_dir));
    ::setenv("HOME", "/anderswo", 1);
    // A set HOME wins over the password database.
    EXPECT_EQ(pdfablage::heimordner(), std::filesystem::path("/anderswo"));
}
#endif

struct OrdnerFall {
    const char* name;
    const char* ordner;
    bool darf;
};

class Anlegen : public ::testing::TestWithParam<OrdnerFall> {};

TEST_P(Anlegen, nieEinOrdnerDirektUnterDerWurzel) {
    EXPECT_EQ(pdfablage::darfAnlegen(GetParam().ordner), GetParam().darf);
}

// "/home/../Documents" resolves to "/Documents", directly under the root, and is refused like it.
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

} // namespace
