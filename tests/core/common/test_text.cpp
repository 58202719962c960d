/*
 * Pins down how a string is shortened to a number of characters without cutting through anything a
 * reader sees as one sign. The limit counts code points, so an accent, a skin tone or a joiner
 * uses up one place of its own. When the limit falls inside such a group, the whole group goes and
 * the result is shorter than allowed. The table drives text::kappen directly, and the last test
 * expects the same cut from Kurztext, whose template argument is the limit.
 */
#include "core/common/text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct KappFall {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string text;
    // The limit in code points, not bytes: the emoji after "Smiley" is four bytes long but fits
    // with a limit of 7.
    std::size_t zeichen;
    std::string gekappt;
};

class Kappen : public ::testing::TestWithParam<KappFall> {};

TEST_P(Kappen, schneidetZwischenGanzenZeichen) {
    const KappFall& f = GetParam();
    EXPECT_EQ(text::kappen(f.text, f.zeichen), f.gekappt);
}

// "e" + U+0301 (combining acute), U+0323 (dot below); 😀 U+1F600; 👍🏽 with skin tone;
// 👩‍💻 joined by U+200D; the flag 🇩🇪 is two regional letters.
INSTANTIATE_TEST_SUITE_P(
    Texte, Kappen,
    ::testing::Values(KappFall{"ascii", "Zentimeter", 5, "Zenti"},
                      KappFall{"emojiPasstGanz", "Smiley\U0001F600", 7, "Smiley\U0001F600"},
                      KappFall{"emojiNachDerGrenze", "Smiley\U0001F600", 6, "Smiley"},
                      KappFall{"akzentHinterDerGrenze",
                               "Caf"
                               "e\u0301",
                               4, "Caf"},
                      KappFall{"zweiAkzenteUmDieGrenze",
                               "ab"
                               "e\u0301\u0323"
                               "x",
                               4, "ab"},
                      KappFall{"akzenteGanzDrin",
                               "ab"
                               "e\u0301\u0323"
                               "x",
                               5,
                               "ab"
                               "e\u0301\u0323"},
                      KappFall{"hauttonGehoertZumDaumen", "ok\U0001F44D\U0001F3FD", 3, "ok"},
                      KappFall{"verbundenesEmoji", "x\U0001F469\u200D\U0001F4BB", 3, "x"},
                      KappFall{"verbundenesEmojiNachDemVerbinder", "x\U0001F469\u200D\U0001F4BB", 2,
                               "x"},
                      KappFall{"flaggeHalbiert", "D\U0001F1E9\U0001F1EA", 2, "D"},
                      KappFall{"zweiteFlaggeHalbiert", "\U0001F1E9\U0001F1EA\U0001F1E9\U0001F1EA",
                               3, "\U0001F1E9\U0001F1EA"},
                      KappFall{"variantenwahl", "a\u2764\uFE0F", 2, "a"},
                      KappFall{"zeichenVorDerGrenzeBleibt",
                               "ab"
                               "e\u0301",
                               2, "ab"},
                      KappFall{"akzentOhneBasisAmAnfang", "\u0301ab", 2, "\u0301a"},
                      KappFall{"kaputtesUtf8",
                               "a\xE2\x82"
                               "b",
                               2, "a\xE2\x82"},
                      KappFall{"nichts", "\U0001F600", 0, ""}),
    [](const auto& info) { return info.param.name; });

TEST(Kurztext, einheitenKappenAnGanzenZeichen) {
    // A name of 19 letters and a thumb with skin tone: the thumb goes whole.
    const Kurztext<20> name(std::string(19, 'a') + "\U0001F44D\U0001F3FD");
    // The text has 21 code points, and a plain cut at 20 would keep the thumb and lose its tone.
    // So the cut moves back to 19.
    EXPECT_EQ(name.str(), std::string(19, 'a'));
    // The tenth character is an "i" whose two accents lie beyond the capacity.
    const Kurztext<10> kurz("Grad Cels"
                            "i\u0308\u0301us");
    EXPECT_EQ(kurz.str(), "Grad Cels");
    const Kurztext<10> emoji("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                             "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
    // Eleven emoji of four bytes each go in and ten stay, which is 40 bytes: the capacity of 10
    // counts characters.
    EXPECT_EQ(text::zeichenAnzahl(emoji.str()), 10u);
}

} // namespace
