#include "print/pdfablage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Paths are built from UTF-8 so that "€" survives on Windows too, where a plain string
// would go through the ANSI code page.
std::filesystem::path utf8Pfad(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// A fresh, empty folder of the test's own, removed with everything in it afterwards.
class PdfAblage : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device zufall;
        m_ordner = std::filesystem::temp_directory_path() /
                   ("wandlex-pdfablage-" + std::to_string(zufall()));
        ASSERT_TRUE(std::filesystem::create_directory(m_ordner)) << m_ordner;
    }
    void TearDown() override {
        std::error_code egal;
        std::filesystem::remove_all(m_ordner, egal);
    }
    std::filesystem::path m_ordner;
};

TEST_F(PdfAblage, ueberschreibtKeineVorhandeneDatei) {
    const std::string titel = "Wandlex '€uro => Deutsche Mark'";
#ifdef _WIN32
    const std::string stamm = "Wandlex '€uro =_ Deutsche Mark'";
#else
    const std::string stamm = "Wandlex '€uro => Deutsche Mark'";
#endif
    const auto erste = pdfablage::freieDatei(m_ordner, titel);
    EXPECT_EQ(erste, m_ordner / utf8Pfad(stamm + ".pdf"));
    std::ofstream(erste).put('x');
    ASSERT_TRUE(std::filesystem::exists(m_ordner / utf8Pfad(stamm + ".pdf")));
    const auto zweite = pdfablage::freieDatei(m_ordner, titel);
    EXPECT_EQ(zweite, m_ordner / utf8Pfad(stamm + " (2).pdf"));
    std::ofstream(zweite).put('x');
    EXPECT_EQ(pdfablage::freieDatei(m_ordner, titel), m_ordner / utf8Pfad(stamm + " (3).pdf"));
}

struct NamensFall {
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

INSTANTIATE_TEST_SUITE_P(
    Titel, Dateiname,
    ::testing::Values(NamensFall{"Schraegstriche", "Wandlex 'km/h => m/s'", "Wandlex 'km_h => m_s'",
                                 "Wandlex 'km_h =_ m_s'"},
                      NamensFall{"NurPunkte", "..", "Ausdruck", "Ausdruck"},
                      NamensFall{"Zeilenumbruch", "a\nb", "a_b", "a_b"},
                      NamensFall{"WindowsZeichen", "a:b*c?\"d\"<e>|f\\g", "a:b*c?\"d\"<e>|f\\g",
                                 "a_b_c__d__e__f_g"},
                      NamensFall{"PunktUndBlankAmEnde", "Liste. .", "Liste", "Liste"},
                      NamensFall{"EuroBleibt", "€uro", "€uro", "€uro"}),
    [](const ::testing::TestParamInfo<NamensFall>& info) { return std::string(info.param.fall); });

} // namespace
