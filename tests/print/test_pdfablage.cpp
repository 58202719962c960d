#include "print/pdfablage.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(PdfAblage, ueberschreibtKeineVorhandeneDatei) {
    QTemporaryDir ordner;
    const std::filesystem::path pfad = ordner.path().toStdString();
    const std::string titel = "Wandlex '€uro => Deutsche Mark'";
    const auto erste = pdfablage::freieDatei(pfad, titel);
    EXPECT_EQ(erste, pfad / "Wandlex '€uro => Deutsche Mark'.pdf");
    std::ofstream(erste).put('x');
    const auto zweite = pdfablage::freieDatei(pfad, titel);
    EXPECT_EQ(zweite, pfad / "Wandlex '€uro => Deutsche Mark' (2).pdf");
    // A link that points nowhere still holds its name.
    std::filesystem::create_symlink(pfad / "nirgends", zweite);
    EXPECT_EQ(pdfablage::freieDatei(pfad, titel), pfad / "Wandlex '€uro => Deutsche Mark' (3).pdf");
}

struct NameFall {
    const char* name;
    const char* titel;
    const char* datei;
};

class Dateiname : public ::testing::TestWithParam<NameFall> {};

TEST_P(Dateiname, ersetztWasKeinNameZeigenDarf) {
    EXPECT_EQ(pdfablage::dateiname(GetParam().titel), GetParam().datei);
}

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
    EXPECT_TRUE(probe("%PDF-1.4\n1 0 obj\n%%EOF\n"));
    EXPECT_TRUE(probe("%PDF-1.4\n1 0 obj\n%%EOF"));
    EXPECT_FALSE(probe("%PDF-1.4\n1 0 obj\n%%EO"));
    EXPECT_FALSE(probe("%PDF-1.4\n1 0 obj\n"));
    EXPECT_FALSE(probe(""));
    EXPECT_FALSE(probe("hallo %%EOF\n"));
    EXPECT_FALSE(pdfablage::istGanzesPdf(pfad / "fehlt.pdf"));
}

} // namespace
