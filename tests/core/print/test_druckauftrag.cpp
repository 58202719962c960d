/*
 * Tests a print job from the offer made to the user to the message shown afterwards. The free
 * functions are checked by tables: outcome to message, row count to start source, font choice to
 * size. The sheet jobs are built on a Sitzung whose focus or lists are then changed, which shows
 * what a job reads live and what it keeps. Where a job prints, it does so on a Druckaufnahme,
 * after messeSeite and seitenInfo have filled the layout.
 */
#include "core/print/blattauftrag.h"
#include "core/print/druck_texte.h"
#include "core/print/druckaufnahme.h"
#include "core/print/druckauftrag.h"
#include "core/print/temperaturauftrag.h"
#include "core/sitzung/sitzung.h"
#include "core/temperature/temperatur.h"
#include "support/druckbeispiel.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using druckauftrag::Ausgang;
using Stand = druckauftrag::Auftragsstand::Art;

// The outcome is filled by position in the table below, so a change to the order of the members of
// Ausgang silently changes the meaning of the rows, above all among the three neighbouring bools.
struct BescheidFall {
    const char* name;
    Ausgang ausgang;
    bool ok;
    std::string meldung;
};
class Bescheid : public ::testing::TestWithParam<BescheidFall> {};

TEST_P(Bescheid, sagtWasDerAuftragHinterliess) {
    const druckauftrag::Bescheid b = druckauftrag::bescheid(GetParam().ausgang);
    EXPECT_EQ(b.ok, GetParam().ok);
    EXPECT_EQ(b.meldung, GetParam().meldung);
}

// Success messages end in this full path, while the error text names just the file.
const std::string Datei = "/home/anna/Dokumente/Wandlex.pdf";
const std::string Fehler = "Die Datei „Wandlex.pdf“ konnte nicht gespeichert werden.";

// An error text wins over everything else: fehlerVorDemBeginn never began either, yet reports the
// error and not NichtGestartet. The sixth value alone separates ersatzOhneDrucker from
// ersatzMitDrucker and turns PdfGespeichert into PdfErstellt. With a queue state, a held queue
// still counts as ok but carries a message, whereas a refusal, no answer and an unknown result are
// failures. The reason given by the server follows after a carriage return.
INSTANTIATE_TEST_SUITE_P(
    Ausgaenge, Bescheid,
    ::testing::Values(
        BescheidFall{"aufDemDrucker", {{}, true, {}, false, false, true, {}}, true, {}},
        BescheidFall{"nichtBegonnen",
                     {{}, false, {}, false, false, true, {}},
                     false,
                     druck_texte::NichtGestartet},
        // A file not written whole is never called saved, whatever else ran.
        BescheidFall{"halbeDatei", {Fehler, true, {}, false, true, false, {}}, false, Fehler},
        BescheidFall{
            "fehlerVorDemBeginn", {Fehler, false, {}, true, false, true, {}}, false, Fehler},
        BescheidFall{"pdfAufWunsch",
                     {{}, true, Datei, true, false, false, {}},
                     true,
                     druck_texte::PdfErstellt + Datei},
        BescheidFall{"ersatzOhneDrucker",
                     {{}, true, Datei, false, true, false, {}},
                     true,
                     druck_texte::PdfGespeichert + Datei},
        // A printer exists but the user chose the PDF output without a file name.
        BescheidFall{"ersatzMitDrucker",
                     {{}, true, Datei, false, true, true, {}},
                     true,
                     druck_texte::PdfErstellt + Datei},
        BescheidFall{"dateiAusDemDruckdialog",
                     {{}, true, Datei, false, false, false, {}},
                     true,
                     druck_texte::PdfErstellt + Datei},
        // What the print server said of a job on a queue.
        BescheidFall{
            "gedruckt", {{}, true, {}, false, false, true, {Stand::Gedruckt, "Q1", {}}}, true, {}},
        BescheidFall{"angenommen",
                     {{}, true, {}, false, false, true, {Stand::Angenommen, "Q1", {}}},
                     true,
                     {}},
        BescheidFall{"angehalten",
                     {{}, true, {}, false, false, true, {Stand::Angehalten, "Q1", "Paused"}},
                     true,
                     "Der Ausdruck wartet in der Warteschlange „Q1“, die angehalten ist."},
        BescheidFall{"abgewiesen",
                     {{}, true, {}, false, false, true, {Stand::Fehlgeschlagen, "Q1", "Stau"}},
                     false,
                     "Der Ausdruck wurde nicht gedruckt: die Warteschlange „Q1“ hat ihn nicht "
                     "angenommen.\rGrund: Stau"},
        BescheidFall{"keineAntwort",
                     {{}, true, {}, false, false, true, {Stand::KeineAntwort, "Q1", {}}},
                     false,
                     "Der Druckserver der Warteschlange „Q1“ antwortet nicht; es wurde nichts "
                     "gedruckt."},
        BescheidFall{"ohneBescheid",
                     {{}, true, {}, false, false, true, {Stand::OhneBescheid, "Q1", {}}},
                     false,
                     "Der Druckserver der Warteschlange „Q1“ antwortet nicht; ob er den "
                     "Ausdruck angenommen hat, ist unbekannt."}),
    [](const auto& info) { return std::string(info.param.name); });

// The list can be chosen as soon as it has one row. The norm list is preset when there are no
// rows, or when there are fewer than ten and the sheet is not a table. So 9 rows start with the
// norm list, but 9 rows of a table start with the list itself, and an empty table falls back to
// the norm list.
TEST(Startquelle, dieListeGiltAbZehnSaetzenOderAlsTabelle) {
    struct Fall {
        int zeilen;
        bool tabelle;
        bool waehlbar;
        bool normliste;
    };
    for (const Fall f :
         {Fall{0, false, false, true}, Fall{1, false, true, true}, Fall{9, false, true, true},
          Fall{10, false, true, false}, Fall{500, false, true, false}, Fall{1, true, true, false},
          Fall{9, true, true, false}, Fall{0, true, false, true}}) {
        const druckauftrag::Startquelle s = druckauftrag::startquelle(f.zeilen, f.tabelle);
        EXPECT_EQ(s.waehlbar, f.waehlbar) << f.zeilen << " " << f.tabelle;
        EXPECT_EQ(s.normliste, f.normliste) << f.zeilen << " " << f.tabelle;
    }
}

TEST(Schriftgroessen, wieDieWahlSieZeigt) {
    const std::array<int, 7> erwartet{6, 8, 9, 10, 11, 12, 14};
    EXPECT_EQ(drucklayout::schriftgroessen(), erwartet);
    EXPECT_EQ(drucklayout::schriftgroesse(drucklayout::StandardSchrift), 10);
    // 7 is neither one of the sizes nor a valid index into the seven entries, and it yields the
    // same 10 as the default.
    EXPECT_EQ(drucklayout::schriftgroesse(7), 10);
}

// The two-unit sheet's job starts sorted by the unit whose field or list has the input.
TEST(Blattauftrag, sortiertNachDerEinheitDerEingabe) {
    Sitzung sitzung;
    sitzung.Typ = 11;
    sitzung.Datenblatt = druckbeispiel::euroBlatt();
    // Built once, before the loop changes the focus. The expectations hold only if angebot() reads
    // the session at the time of the call, so the job depends on the session staying alive.
    const Blattauftrag auftrag(sitzung);
    struct Fall {
        std::int32_t fokus;
        std::optional<int> start;
    };
    // A focus outside the four fields and lists gives no start sorting at all, which is different
    // from sorting by the first unit, 0.
    for (const Fall f :
         {Fall{fokus2::FeldEinheit1, 0}, Fall{fokus2::ListeEinheit1, 0},
          Fall{fokus2::FeldEinheit2, 1}, Fall{fokus2::ListeEinheit2, 1}, Fall{0, std::nullopt}}) {
        sitzung.Fokus2 = f.fokus;
        EXPECT_EQ(auftrag.angebot().startSortierung, f.start) << f.fokus;
    }
    // The focus is still 0 from the last case, so these parts of the offer do not depend on where
    // the input is.
    const Druckangebot a = auftrag.angebot();
    EXPECT_EQ(a.normliste, "Normliste");
    EXPECT_EQ(a.sortierung, (std::vector<std::string>{"... nach €uro", "... nach Deutsche Mark"}));
    EXPECT_TRUE(a.sortierbar);
    EXPECT_TRUE(a.seitenwahl);
}

// The temperature sheet's norm list is the one of the scale of its input; the line beside
// the page count gives the norm list's length even while the lists are chosen.
TEST(Temperaturauftrag, normlisteDerSkalaDerEingabe) {
    Sitzung sitzung;
    sitzung.Typ = 41;
    struct Fall {
        std::int32_t fokus;
        const char* normliste;
    };
    using temperatur::Skala;
    // Field and list of a scale lead to the same kind of norm list, and the values 0 and 7 end at
    // Kelvin. The focus is handed to the constructor here, so each case needs a new job.
    for (const Fall f : {Fall{temperatur::fokus::feld(Skala::Kelvin), "Kelvin-Normliste"},
                         Fall{temperatur::fokus::liste(Skala::Celsius), "Celsius-Normliste"},
                         Fall{temperatur::fokus::feld(Skala::Fahrenheit), "Fahrenheit-Normliste"},
                         Fall{0, "Kelvin-Normliste"}, Fall{7, "Kelvin-Normliste"}}) {
        const Druckangebot a = Temperaturauftrag(sitzung, f.fokus).angebot();
        EXPECT_EQ(a.normliste, f.normliste) << f.fokus;
        EXPECT_FALSE(a.sortierbar);
        EXPECT_FALSE(a.seitenwahl);
        EXPECT_EQ(a.startSortierung, 0);
    }

    for (const char* k : {"1", "2", "3"})
        sitzung.Temperatursaetze.einfuegen({k, "0", "0"});
    const Temperaturauftrag auftrag(sitzung, temperatur::fokus::feld(Skala::Kelvin));
    Druckaufnahme drucker;
    Drucklayout layout;
    Druckwahl wahl;
    // Measuring comes first: seitenInfo gets no printer and can count pages only from what the
    // layout already holds.
    auftrag.messeSeite(drucker, wahl, layout);
    // The default choice prints the lists, so the layout counts the 3 records while the text
    // speaks of the norm list's 501.
    const Seitenanzeige anzeige = auftrag.seitenInfo(layout, wahl);
    EXPECT_EQ(anzeige.seiten, " 9 =>   501 Datensätze");
    EXPECT_EQ(layout.SatzAnzahl, 3);
    wahl.normliste = true;
    // The same measured layout can be counted again after the choice changes. The returned text is
    // ignored here, because the new record and page counts are written into the layout.
    auftrag.seitenInfo(layout, wahl);
    EXPECT_EQ(layout.SatzAnzahl, 501);
    EXPECT_EQ(layout.SeitenAnzahl, 9);
}

// A job taken from the session prints what the lists held then, also when it runs after
// they changed: the print options draw it beside the window, which goes on meanwhile.
TEST(Abzug, drucktDieListenVonDamals) {
    Sitzung sitzung;
    sitzung.Typ = 41;
    for (const char* k : {"1", "2", "3"})
        sitzung.Temperatursaetze.einfuegen({k, "0", "0"});
    const Temperaturauftrag auftrag(sitzung, temperatur::fokus::feld(temperatur::Skala::Kelvin));
    Druckaufnahme vorher;
    Drucklayout layout;
    const Druckwahl wahl;
    auftrag.messeSeite(vorher, wahl, layout);
    auftrag.seitenInfo(layout, wahl);
    // Copied before the layout goes into drucke, so that the later run starts from the same
    // measured values whatever printing does to them.
    const Drucklayout gemessen = layout;
    ASSERT_TRUE(auftrag.drucke(vorher, layout, wahl, {}));

    // Has to be taken before the list is emptied, as it freezes the records at this moment.
    const Druckauftrag::Abzug abzug = auftrag.abzug(wahl);
    sitzung.Temperatursaetze.leeren();
    // One record with other values replaces the three. A job that still read the session would
    // report 1 as its last record and draw different texts.
    sitzung.Temperatursaetze.einfuegen({"9", "9", "9"});
    Druckaufnahme spaeter;
    Drucklayout eigenes = gemessen;
    Drucklayout gemessenSpaeter;
    // Both recorders go through messeSeite and then the print, so anything measuring leaves on
    // them is equal on both sides of the comparison. The layout filled here is not used for
    // printing.
    auftrag.messeSeite(spaeter, wahl, gemessenSpaeter);
    std::int32_t zuletzt = 0;
    ASSERT_TRUE(abzug(spaeter, eigenes, [&](std::int32_t i) { zuletzt = i; }));
    EXPECT_EQ(zuletzt, 3);
    EXPECT_EQ(spaeter.befehle(), vorher.befehle());
}

} // namespace
