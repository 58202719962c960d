// The order of the result lists: the session's records sort German and case-insensitive.
#include "core/sitzung/satzliste.h"
#include "gui/ui/sortierung.h"

#include <gtest/gtest.h>

namespace {

// Inserts each text as a record of one column and returns that column in the order the list sorted
// it.
std::vector<std::string> ersteSpalte(const std::vector<const char*>& texte) {
    Satzliste saetze(1, Satzliste::Gleichstand::Ankunft);
    saetze.setzeSortierung(sortierung::fuerSaetze());
    for (const char* t : texte)
        saetze.einfuegen({t});
    return saetze.spalte(0);
}

TEST(Sortierung, deutschUndOhneGrossKlein) {
    Satzliste saetze(1, Satzliste::Gleichstand::Ankunft);
    saetze.setzeSortierung(sortierung::fuerSaetze());
    // einfuegen returns the index where the record landed: "Ärmel" and then "apfel" each go to the
    // front at 0, and "Birne" lands behind both at 2.
    EXPECT_EQ(saetze.einfuegen({"Zoll"}), 0);
    EXPECT_EQ(saetze.einfuegen({"Ärmel"}), 0); // code points would put it after "Zoll"
    EXPECT_EQ(saetze.einfuegen({"apfel"}), 0); // case-insensitive
    EXPECT_EQ(saetze.einfuegen({"Birne"}), 2);
    EXPECT_EQ(saetze.spalte(0), (std::vector<std::string>{"apfel", "Ärmel", "Birne", "Zoll"}));
    const Satzliste::Sortierung vergleiche = sortierung::fuerSaetze();
    EXPECT_EQ(vergleiche("b", "B"), 0);
    EXPECT_LT(vergleiche("Ärmel", "Zoll"), 0);
}

TEST(Sortierung, blankVorZiffernSoDassGleichBreiteZahlenNachWertStehen) {
    // All texts are equally wide, so text order can equal value order: "     5,00" has a blank
    // where "    10,00" has its 1, and the blank must sort first.
    EXPECT_EQ(ersteSpalte({"   100,00", "     5,00", "    10,00", "     0,50", "    10,01"}),
              (std::vector<std::string>{"     0,50", "     5,00", "    10,00", "    10,01",
                                        "   100,00"}));
}

} // namespace
