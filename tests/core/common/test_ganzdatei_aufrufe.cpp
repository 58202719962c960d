/*
 * Checks in which order ganzdatei calls the system and what is left when a call fails or a writer
 * dies. Mitschrift goes into schreibe as the last argument, notes calls and passes them on to the
 * real system, or makes a chosen one fail. Other tests cover the shape and length of temporary
 * names, moving on to a free name, and the clearing of orphaned temporary files. There the lock
 * decides: a file whose writer still holds it stays, and Schreiber supplies such a writer as a
 * separate process that can be killed.
 */
#include "core/common/ganzdatei.h"
#include "core/common/text.h"
#include "support/dateiinhalt.h"
#include "support/tempordner.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using dateiinhalt::lies;
using dateiinhalt::namen;

// Built from a u8string so that the bytes count as UTF-8 on every system; a path made from a plain
// string would use the local code page on Windows.
fs::path utf8Pfad(const std::string& s) {
    return fs::path(std::u8string(s.begin(), s.end()));
}

// The system's own calls, each noted as "<call> <file name or handle>"; one call can be made
// to fail with a given error number.
class Mitschrift final : public ganzdatei::System {
public:
    std::vector<std::string> aufrufe;
    // Compared with the bare name of the call, so "schreibe" makes every write fail, whatever its
    // handle.
    std::string scheitert; // the call that fails
    int fehler = EIO;

    int legeAn(const fs::path& p) override {
        // Called before it is noted, because the handle is known only afterwards.
        const int h = echt().legeAn(p);
        notiere("legeAn", h);
        return h;
    }
    int schreibe(int h, std::string_view daten) override {
        notiere("schreibe", h);
        // A call that is to fail never reaches the real system: nothing is written and only the
        // error number comes back.
        return gelingt("schreibe") ? echt().schreibe(h, daten) : fehler;
    }
    int sichere(int h) override {
        notiere("sichere", h);
        return gelingt("sichere") ? echt().sichere(h) : fehler;
    }
    void schliesse(int h) override {
        notiere("schliesse", h);
        // Closing and removing cannot be made to fail, so that the clearing up after a failure
        // really takes place.
        echt().schliesse(h);
    }
    int benenne(const fs::path& von, const fs::path& nach, ganzdatei::Vorhanden v) override {
        // Noted under the new name, since the temporary one is different each time.
        aufrufe.push_back("benenne " + name(nach));
        return gelingt("benenne") ? echt().benenne(von, nach, v) : fehler;
    }
    void sichereOrdner(const fs::path& ordner) override {
        aufrufe.push_back("sichereOrdner " + name(ordner));
        echt().sichereOrdner(ordner);
    }
    void entferne(const fs::path& p) override {
        aufrufe.push_back("entferne");
        echt().entferne(p);
    }
    bool entferneVerwaiste(const fs::path& p) override {
        aufrufe.push_back("entferneVerwaiste");
        return echt().entferneVerwaiste(p);
    }
    // Passed on without a note, so it does not show in the list of calls.
    bool platzFast(const fs::path& ordner) override { return echt().platzFast(ordner); }

    // Where a call was first made; aufrufe.size() when never.
    std::size_t stelle(const std::string& aufruf) const {
        // Returning the size for a call that was never made puts it behind all others, which the
        // comparisons with the end of the list rely on.
        return static_cast<std::size_t>(std::find(aufrufe.begin(), aufrufe.end(), aufruf) -
                                        aufrufe.begin());
    }

private:
    static ganzdatei::System& echt() { return ganzdatei::echtesSystem(); }
    static std::string name(const fs::path& p) {
        // Goes through UTF-8, the counterpart of utf8Pfad, so names with umlauts compare alike on
        // all systems.
        const std::u8string n = p.filename().u8string();
        return std::string(n.begin(), n.end());
    }
    void notiere(const char* aufruf, int h) {
        aufrufe.push_back(std::string(aufruf) + " " + std::to_string(h));
    }
    bool gelingt(const char* aufruf) const { return scheitert != aufruf; }
};

class Aufrufe : public ::testing::Test {
protected:
    Tempordner tmp;
    const fs::path& ordner = tmp.pfad();
    Mitschrift system;
};

TEST_F(Aufrufe, dieDateiIstAufDerDiskBevorSieIhrenNamenBekommt) {
    const ganzdatei::Ergebnis r =
        ganzdatei::schreibe(ordner / "a.csv", "inhalt", ganzdatei::Vorhanden::Behalten, system);
    ASSERT_TRUE(r.ok) << r.meldung;
    ASSERT_FALSE(system.aufrufe.empty());
    const std::string& anlegen = system.aufrufe.front();
    // The file must be created before anything else is noted; rfind with position 0 tests only the
    // beginning of the text.
    ASSERT_EQ(anlegen.rfind("legeAn ", 0), 0u) << anlegen;
    // "legeAn " has seven characters, so "legeAn 5" gives "5". The later calls are looked up with
    // this handle, which proves that they concern the same file.
    const std::string h = anlegen.substr(7);
    const std::size_t schreiben = system.stelle("schreibe " + h);
    const std::size_t sichern = system.stelle("sichere " + h);
    const std::size_t benennen = system.stelle("benenne a.csv");
    const std::size_t ordnerSichern = system.stelle("sichereOrdner " + ordner.filename().string());
    const std::size_t schliessen = system.stelle("schliesse " + h);
    const std::size_t ende = system.aufrufe.size();
    EXPECT_LT(schreiben, sichern);
    // If the name came before the data was on the disk, a crash in between could leave a file that
    // bears the name but is empty or cut short.
    EXPECT_LT(sichern, benennen);
    EXPECT_LT(benennen, ordnerSichern);
    // Last link of the chain: since each position is smaller than the next and this one lies
    // inside the list, all four calls were really made.
    EXPECT_LT(ordnerSichern, ende);
    EXPECT_LT(schliessen, ende);
    // The lock on the temporary file holds until the file has its name: another writer would
    // clear it away in between.
    EXPECT_GT(schliessen, benennen);
    EXPECT_EQ(lies(ordner / "a.csv"), "inhalt");
}

// A failing call leaves nothing behind, and its reason reaches the message.
struct Scheitern {
    const char* aufruf;
    int fehler;
    const char* meldung;
};

class AufrufScheitert : public Aufrufe, public ::testing::WithParamInterface<Scheitern> {};

TEST_P(AufrufScheitert, nichtsBleibtUndDieMeldungNenntDenGrund) {
    // The name is taken in both modes, so the old content can show that a failure did not touch
    // it.
    std::ofstream(ordner / "alt.csv") << "alt";
    system.scheitert = GetParam().aufruf;
    system.fehler = GetParam().fehler;
    // Keeping and replacing must fail alike: the scripted error comes first, so even Behalten
    // reports that number and not EEXIST.
    for (const auto vorhanden : {ganzdatei::Vorhanden::Behalten, ganzdatei::Vorhanden::Ersetzen}) {
        const ganzdatei::Ergebnis r =
            ganzdatei::schreibe(ordner / "alt.csv", "neu", vorhanden, system);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fehler, GetParam().fehler);
        EXPECT_NE(r.meldung.find(GetParam().meldung), std::string::npos) << r.meldung;
        EXPECT_NE(r.meldung.find(std::generic_category().message(GetParam().fehler)),
                  std::string::npos)
            << r.meldung;
        EXPECT_EQ(namen(ordner), std::vector<std::string>{"alt.csv"});
        EXPECT_EQ(lies(ordner / "alt.csv"), "alt");
    }
}

// Three different error numbers, so the one reported must be that of the failing call. Failed
// writing and failed syncing share one message; failed naming has its own.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AufrufScheitert,
    ::testing::Values(Scheitern{"schreibe", ENOSPC,
                                "„alt.csv“ konnte nicht vollständig geschrieben"},
                      Scheitern{"sichere", EIO, "„alt.csv“ konnte nicht vollständig geschrieben"},
                      Scheitern{"benenne", EACCES, "„alt.csv“ konnte nicht gespeichert"}),
    [](const auto& info) { return std::string(info.param.aufruf); });

// Names of up to 255 bytes, also where the temporary name must be cut inside the name.
struct LangerName {
    const char* name;
    // The name without ".csv". At 251 bytes the whole name has 255, the usual limit of a file
    // system for one name.
    std::string stamm;
};

class LangeNamen : public Aufrufe, public ::testing::WithParamInterface<LangerName> {};

TEST_P(LangeNamen, werdenGeschriebenUndDerTempNameBleibtText) {
    const std::string name = GetParam().stamm + ".csv";
    const fs::path ziel = ordner / utf8Pfad(name);
    const fs::path temp = ganzdatei::tempName(ziel);
    const std::u8string t = temp.filename().u8string();
    const std::string tempText(t.begin(), t.end());
    EXPECT_LE(tempText.size(), 255u);
    EXPECT_EQ(temp.parent_path(), ordner);
    EXPECT_TRUE(ganzdatei::istTempName(temp.filename()));
    // Steps from character to character, not byte to byte. U+FFFD stands for bytes that form no
    // character, as a cut through the middle of one would leave them.
    for (std::size_t i = 0; i < tempText.size(); i += text::zeichenLaenge(tempText, i))
        ASSERT_NE(text::zeichenAn(tempText, i), U'\xFFFD') << "Zeichen zerschnitten bei " << i;
    // The part kept of the name is as long as the room allows, short of one character.
    EXPECT_GE(tempText.size(), 252u);

#ifndef _WIN32 // where a whole path holds at most 260 characters, such names cannot be written
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(ziel, "lang");
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_EQ(lies(ziel), "lang");
    EXPECT_EQ(namen(ordner), std::vector<std::string>{name});
#endif
}

// 251 bytes: blanks, a run of 40 multi-byte characters, then `danach` bytes of ASCII.
std::string reihe(const std::string& zeichen, std::size_t danach) {
    // The letters in front fill up to 251 bytes. For "€" and danach 1 they are 251 - 120 - 1 =
    // 130, so a cut at 238 falls after exactly 36 characters; with danach 0 it falls inside the
    // 36th, and only 35 can stay.
    std::string s(251 - zeichen.size() * 40 - danach, 'a');
    for (int i = 0; i < 40; ++i)
        s += zeichen;
    return s + std::string(danach, 'z');
}

// With ".csv", 255 bytes, which leaves 238 for the name inside the temporary one: characters
// of two, three and four bytes straddle that cut at every offset.
INSTANTIATE_TEST_SUITE_P(Faelle, LangeNamen,
                         ::testing::Values(LangerName{"ascii", std::string(251, 'x')},
                                           LangerName{"zweiByte", reihe("ä", 0)},
                                           LangerName{"zweiByteVersetzt", reihe("ä", 1)},
                                           LangerName{"dreiByte", reihe("€", 0)},
                                           LangerName{"dreiByteVersetzt", reihe("€", 1)},
                                           LangerName{"dreiByteZweiVersetzt", reihe("€", 2)},
                                           LangerName{"vierByte", reihe("😀", 0)},
                                           LangerName{"vierByteVersetzt", reihe("😀", 1)},
                                           LangerName{"vierByteZweiVersetzt", reihe("😀", 2)},
                                           LangerName{"vierByteDreiVersetzt", reihe("😀", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a function for further names, uebernimm does not give up when the name is taken but asks
// for another until one is free.
TEST_F(Aufrufe, eigenerNameWeichtAufDenNaechstenAus) {
    std::ofstream(ordner / "Druck.pdf") << "da";
    std::ofstream(ordner / "Druck (2).pdf") << "da";
    ganzdatei::Entwurf e(ordner / "Druck.pdf");
    ASSERT_TRUE(e.angelegt());
    std::ofstream(e.pfad()) << "neu";
    // Starts at 1 and is raised before use: "Druck.pdf" is taken, the first call gives "Druck
    // (2).pdf", also taken, and the second gives "Druck (3).pdf".
    int n = 1;
    // The empty first argument means no check of the content.
    const ganzdatei::Ergebnis r = e.uebernimm({}, [&] {
        ++n;
        return ordner / ("Druck (" + std::to_string(n) + ").pdf");
    });
    ASSERT_TRUE(r.ok) << r.meldung;
    // ziel() must report the name the file really got, not the one the draft was opened with.
    EXPECT_EQ(e.ziel(), ordner / "Druck (3).pdf");
    EXPECT_EQ(lies(ordner / "Druck (3).pdf"), "neu");
    EXPECT_EQ(lies(ordner / "Druck.pdf"), "da");
    EXPECT_EQ(lies(ordner / "Druck (2).pdf"), "da");
    // In byte order, where the blank comes before the dot, "Druck (2).pdf" stands ahead of
    // "Druck.pdf".
    EXPECT_EQ(namen(ordner),
              (std::vector<std::string>{"Druck (2).pdf", "Druck (3).pdf", "Druck.pdf"}));
}

// The shape is a dot, the name, another dot, ten characters and ".teil". The clearing up deletes
// files by this pattern, so accepting too much would cost users their own files.
TEST(TempNamen, erkenntNurDieEigenen) {
    EXPECT_TRUE(ganzdatei::istTempName(".a.csv.0123456789.teil"));
    // The name between the two dots may be empty.
    EXPECT_TRUE(ganzdatei::istTempName("..abcdefghij.teil"));
    EXPECT_FALSE(ganzdatei::istTempName("a.csv.0123456789.teil"));  // not hidden
    EXPECT_FALSE(ganzdatei::istTempName(".a.csv.012345678.teil"));  // nine characters
    EXPECT_FALSE(ganzdatei::istTempName(".a.csv.0123456789.pdf"));  // another ending
    EXPECT_FALSE(ganzdatei::istTempName(".a.csv.01234X6789.teil")); // not our alphabet
    EXPECT_FALSE(ganzdatei::istTempName(".a.csv-0123456789.teil")); // no dot before
    EXPECT_FALSE(ganzdatei::istTempName(".teil"));
}

// Writing clears away the temporary files left in the folder, but not the one of a draft that
// is still open.
TEST_F(Aufrufe, einOffenerEntwurfUeberstehtDasAufraeumenDerAnderen) {
    // Has the shape of a temporary name, but no writer holds a lock on it, so it counts as left
    // behind.
    const fs::path liegen = ordner / ".alt.csv.abcdefghij.teil";
    std::ofstream(liegen) << "alt";
    ganzdatei::Entwurf offen(ordner / "d.pdf");
    ASSERT_TRUE(offen.angelegt());
    std::ofstream(offen.pfad()) << "d";

    // An ordinary write into the same folder sets off the clearing up.
    ASSERT_TRUE(ganzdatei::schreibe(ordner / "a.csv", "a").ok);
    EXPECT_FALSE(fs::exists(liegen));
    ASSERT_TRUE(fs::exists(offen.pfad()));
    // Asked directly, the real system also refuses: false means that the file was not removed.
    EXPECT_FALSE(ganzdatei::echtesSystem().entferneVerwaiste(offen.pfad()));

    const ganzdatei::Ergebnis r = offen.uebernimm();
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_EQ(lies(ordner / "d.pdf"), "d");
    EXPECT_EQ(namen(ordner), (std::vector<std::string>{"a.csv", "d.pdf"}));
}

#ifndef _WIN32

// A writer in a process of its own that waits, then is killed while writing.
class Schreiber {
public:
    explicit Schreiber(const fs::path& ziel) {
        // Two pipes: through hin the child sends the path of its temporary file, and zurueck keeps
        // it waiting.
        int hin[2];
        int zurueck[2];
        if (::pipe(hin) != 0 || ::pipe(zurueck) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(hin[0]);
            ::close(zurueck[1]);
            // Opened in the child, so the lock belongs to that process and ends with it.
            ganzdatei::Entwurf e(ziel);
            const std::u8string p = e.pfad().u8string();
            // An empty answer tells the parent that the draft could not be created; temp() is then
            // empty and the test stops.
            const std::string antwort = e.angelegt() ? std::string(p.begin(), p.end()) : "";
            (void)!::write(hin[1], antwort.data(), antwort.size());
            ::close(hin[1]);
            // Nothing is ever sent. The read blocks as long as the parent holds its end open;
            // should the parent end first, the read returns and the child goes too.
            char c;
            (void)!::read(zurueck[0], &c, 1); // until killed
            ::_exit(0);
        }
        ::close(hin[1]);
        ::close(zurueck[0]);
        m_halt = zurueck[1];
        std::string p;
        char puffer[512];
        // Reads until the child closes its end. The parent must have closed its own copy before,
        // or the end would never come. Afterwards the child's draft is known to exist.
        for (ssize_t n; (n = ::read(hin[0], puffer, sizeof puffer)) > 0;)
            p.append(puffer, static_cast<std::size_t>(n));
        ::close(hin[0]);
        m_temp = utf8Pfad(p);
    }
    // Ends the child even when an ASSERT leaves the test early.
    ~Schreiber() { toete(); }
    const fs::path& temp() const { return m_temp; }
    void toete() {
        // Also guards against kill(-1), which would signal every process this one may reach. A
        // second call finds -1 and does nothing.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            ::close(m_halt);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_halt = -1;
    fs::path m_temp;
};

TEST_F(Aufrufe, einGetoeteterSchreiberHinterlaesstNichtsUndEinLebenderBehaeltSeineDatei) {
    Schreiber anderer(ordner / "b.pdf");
    ASSERT_FALSE(anderer.temp().empty());
    ASSERT_TRUE(fs::exists(anderer.temp()));
    // Names like a temporary file's that are no left regular file stay as well.
    fs::create_directory(ordner / ".ordner.abcdefghij.teil");
    // The link dangles, because b.pdf is never finished. It must be neither followed nor removed.
    fs::create_symlink(ordner / "b.pdf", ordner / ".link.abcdefghij.teil");
    // Has the ending but not the rest of the shape, so it counts as a user's file.
    std::ofstream(ordner / "notiz.teil") << "eigen";

    ASSERT_TRUE(ganzdatei::schreibe(ordner / "a.csv", "a").ok);
    EXPECT_TRUE(fs::exists(anderer.temp())) << "die Datei eines laufenden Schreibers";

    // SIGKILL leaves the child no chance to clear up, and waitpid makes sure its lock is gone
    // before the next write.
    anderer.toete();
    // The orphan is still there; only the next write into the folder removes it.
    ASSERT_TRUE(fs::exists(anderer.temp()));
    ASSERT_TRUE(ganzdatei::schreibe(ordner / "c.csv", "c").ok);
    EXPECT_FALSE(fs::exists(anderer.temp()));
    EXPECT_EQ(namen(ordner),
              (std::vector<std::string>{".link.abcdefghij.teil", ".ordner.abcdefghij.teil", "a.csv",
                                        "c.csv", "notiz.teil"}));
}

TEST_F(Aufrufe, dieTempDateiIstGesperrtSolangeSieGeschriebenWird) {
    ganzdatei::Entwurf e(ordner / "d.pdf");
    ASSERT_TRUE(e.angelegt());
    // flock locks belong to the opening and not to the process, so a second open within the same
    // process runs into the draft's lock just as a stranger would.
    const int h = ::open(e.pfad().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(h, 0);
    // LOCK_NB makes the attempt fail at once; without it the test would wait for a lock that it
    // holds itself.
    EXPECT_NE(::flock(h, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(ganzdatei::echtesSystem().entferneVerwaiste(e.pfad()));
    EXPECT_TRUE(fs::exists(e.pfad()));
    ::close(h);
    std::ofstream(e.pfad()) << "d";
    ASSERT_TRUE(e.uebernimm().ok);
    EXPECT_EQ(lies(ordner / "d.pdf"), "d");
}

#endif

} // namespace
