// Where the scales of each variant stand on the temperature sheet.
#include "gui/temperature/form5_platz.h"

#include <gtest/gtest.h>

namespace {

struct PlatzFall {
    const char* name;
    std::uint8_t typ;
    std::array<bool, 3> sichtbar;
    // An entry of a hidden scale is only a filler 0 and is not compared, here and in spalte.
    std::array<int, 3> feldOben; // of the visible scales
    std::array<int, 3> spalte;
};

class Platztabelle : public ::testing::TestWithParam<PlatzFall> {};

TEST_P(Platztabelle, zeilenUndSpalten) {
    const PlatzFall& fall = GetParam();
    const auto p = form5_platz::plaetze(temperatur::varianteFuer(fall.typ));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].sichtbar, fall.sichtbar[i]);
        // A hidden scale is checked for being hidden and no more, so its position may be anything.
        if (fall.sichtbar[i]) {
            EXPECT_EQ(p[i].feldOben, fall.feldOben[i]);
            EXPECT_EQ(p[i].spalteLinks, fall.spalte[i]);
        }
    }
}

// Visible scales close up: Fahrenheit stands at 64 with all three shown and at 40 once Celsius is
// gone. Columns lie 104 apart, and a pair starts at 60 instead of 8, which keeps it centred.
INSTANTIATE_TEST_SUITE_P(
    Typen, Platztabelle,
    ::testing::Values(
        PlatzFall{"alleDrei", 41, {true, true, true}, {16, 40, 64}, {8, 112, 216}},
        PlatzFall{"kelvinCelsius", 42, {true, true, false}, {16, 40, 0}, {60, 164, 0}},
        PlatzFall{"kelvinFahrenheit", 43, {true, false, true}, {16, 0, 40}, {60, 0, 164}},
        PlatzFall{"celsiusFahrenheit", 44, {false, true, true}, {0, 16, 40}, {0, 60, 164}},
        PlatzFall{"unbekannterCode", 0, {true, true, true}, {16, 40, 64}, {8, 112, 216}}),
    [](const auto& info) { return info.param.name; });

} // namespace
