/*
 * Checks that the title for a unit keeps its fixed ending and is cut to 31 characters, the "&"
 * counted among them.
 */
#include "gui/frame/blattrahmen.h"

#include <gtest/gtest.h>

namespace {

// Eleven Ω and the 21 characters of the ending make 32, so the last "n" falls away.
TEST(Normlistentitel, einheitVorDerEndungIn31Zeichen) {
    EXPECT_EQ(Blattrahmen::normlistenTitel("€UR"), "€UR-&Normliste erstellen");
    EXPECT_EQ(Blattrahmen::normlistenTitel("Kelvin"), "Kelvin-&Normliste erstellen");
    // Characters, not bytes: Ω is two.
    EXPECT_EQ(Blattrahmen::normlistenTitel("ΩΩΩΩΩΩΩΩΩΩΩ"), "ΩΩΩΩΩΩΩΩΩΩΩ-&Normliste erstelle");
}

} // namespace
