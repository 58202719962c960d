/*
 * Checks the colour lookup, the integer maximum and the sound signal. The colour cases come from a
 * table of index and expected code. The two signal tests look at the same call from different
 * sides: one reads the kinds caught by a recorder, the other runs the call in a child process and
 * inspects what reaches the terminal.
 */
#include "core/common/farbe.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

struct FarbFall {
    const char* name;
    std::int32_t index;
    std::uint32_t code;
};

class FarbeTabelle : public ::testing::TestWithParam<FarbFall> {};

TEST_P(FarbeTabelle, liefertCode) {
    EXPECT_EQ(Farbe(GetParam().index), GetParam().code);
}

// Indexes repeat after 40, so 44 and 84 give the code of 4. From 16 to 39 the rows fit 0x80000000
// plus the index less 15: 39 gives 24, which is 0x18. Negative indexes give 0 and do not wrap; -36
// lies 40 below 4 and would show a wrap as red.
INSTANTIATE_TEST_SUITE_P(
    Indizes, FarbeTabelle,
    ::testing::Values(FarbFall{"rot", 4, 0x0000FFu}, FarbFall{"rotPlus40", 44, 0x0000FFu},
                      FarbFall{"rotPlus80", 84, 0x0000FFu}, FarbFall{"vierzigIstSchwarz", 40, 0},
                      FarbFall{"blau", 1, 0xFF0000u}, FarbFall{"gruen", 2, 0x008000u},
                      FarbFall{"weiss", 15, 0xFFFFFFu}, FarbFall{"silber", 7, 0xC0C0C0u},
                      FarbFall{"desktop", 16, 0x80000001u}, FarbFall{"fenster", 20, 0x80000005u},
                      FarbFall{"schaltflaeche", 30, 0x8000000Fu},
                      FarbFall{"infoHintergrund", 39, 0x80000018u}, FarbFall{"minusEins", -1, 0},
                      FarbFall{"minus36", -36, 0}, FarbFall{"minus40", -40, 0},
                      FarbFall{"minus44", -44, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Maximum, nimmtDasGroessere) {
    EXPECT_EQ(Maximum(3, 3), 3);
    EXPECT_EQ(Maximum(-1, -5), -1);
    EXPECT_EQ(Maximum(-5, -1), -1);
}

TEST(Signal, spieltJedeArtUndFolgtTonAn) {
    // The recorder has to exist before the first signal, because the list compared at the end must
    // start with kind 2.
    ton::Aufnahme aufnahme;
    Signal(2, true);
    Signal(3, false); // TonAn is true, so the question sounds
    Signal(7, true);
    // TonAn is shared state, so it is set back to true below; a test that runs later would
    // otherwise start muted.
    TonAn = false;
    Signal(4, false); // silent
    Signal(5, true);  // always
    TonAn = true;
    EXPECT_EQ(aufnahme.arten(), (std::vector<std::uint32_t>{2, 3, 7, 5}));
}

#if !defined(_WIN32)
// Without a sound device every kind of sound passes quietly: nothing of the sound library
// reaches the terminal.
TEST(Signal, ohneTongeraetBleibtDasTerminalStill) {
    // If this list cannot be opened, the test still runs; it is skipped only when the list opens
    // and does not say that there are no cards.
    std::ifstream karten("/proc/asound/cards");
    const std::string liste((std::istreambuf_iterator<char>(karten)), {});
    if (karten.is_open() && liste.find("no soundcards") == std::string::npos)
        GTEST_SKIP() << "this machine has a sound device: the test would sound on it";
    // The statement runs in a child process, and the pattern "^$" demands that its error output is
    // empty. The explicit exit is needed, since a statement that merely returns counts as a
    // failure here.
    EXPECT_EXIT(
        {
            for (std::uint32_t art :
                 {ton::Ausrufezeichen, ton::Frage, ton::Information, ton::Fehler, std::uint32_t{0}})
                Signal(art, true);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}
#endif

} // namespace
