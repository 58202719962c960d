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
    std::ofstream(zweite).put('x');
    EXPECT_EQ(pdfablage::freieDatei(pfad, titel), pfad / "Wandlex '€uro => Deutsche Mark' (3).pdf");
}

TEST(PdfAblage, titelOhneTrennzeichen) {
    EXPECT_EQ(pdfablage::dateiname("Wandlex 'km/h => m/s'"), "Wandlex 'km_h => m_s'");
    EXPECT_EQ(pdfablage::dateiname(".."), "Ausdruck");
    EXPECT_EQ(pdfablage::dateiname("a\nb"), "a_b");
}

} // namespace
