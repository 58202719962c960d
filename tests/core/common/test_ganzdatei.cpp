/*
 * Checks on real temporary folders that ganzdatei puts a file under its name whole or not at all,
 * either in one call with schreibe or through an Entwurf that the caller fills and hands over with
 * uebernimm. The tests look at the result with its errno value and message, at the content under
 * the name, and at the list of names in the folder, where a forgotten temporary file would show.
 * Tables supply what already bears the name, and small tmpfs mounts supply a read-only folder and
 * a full disk.
 */
#include "core/common/ganzdatei.h"
#include "support/dateiinhalt.h"
#include "support/tempordner.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using dateiinhalt::lies;
using dateiinhalt::namen;

// The system's own wording for an errno value. The tests search for it inside meldung, so they
// don't depend on how the C library phrases it.
std::string grund(int fehler) {
    return std::generic_category().message(fehler);
}

class GanzDatei : public ::testing::Test {
protected:
    Tempordner tmp;
    // Refers into tmp, which therefore has to be declared first.
    const fs::path& ordner = tmp.pfad();
};

TEST_F(GanzDatei, schreibtDenInhaltGanzUndHinterlaesstNichtsSonst) {
    const fs::path ziel = ordner / "Wandlex 'km - m'.csv";
    // 3145745 bytes, 17 more than a whole number of MiB, so the end does not fall on a block
    // boundary. The different first and last bytes show a lost head or tail.
    std::string inhalt(3 * 1024 * 1024 + 17, 'x');
    inhalt.front() = 'A';
    inhalt.back() = 'Z';
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(ziel, inhalt);
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_TRUE(r.meldung.empty());
    EXPECT_EQ(lies(ziel), inhalt);
    EXPECT_EQ(namen(ordner), std::vector<std::string>{"Wandlex 'km - m'.csv"});
}

// Whatever already bears the name stays as it was, and no temporary file is left.
struct Belegt {
    const char* name;
    // A plain function pointer: the lambdas in the table cannot capture, so they get both paths as
    // arguments.
    void (*lege)(const fs::path& ziel, const fs::path& ordner);
};

class GanzDateiBelegt : public GanzDatei, public ::testing::WithParamInterface<Belegt> {};

TEST_P(GanzDateiBelegt, ueberschreibtNichtsUndFolgtKeinemLink) {
    const fs::path ziel = ordner / "a.pdf";
    GetParam().lege(ziel, ordner);
    // Taken after lege has run, so the list holds what the case itself put there, such as the
    // target of a link.
    const auto vorher = namen(ordner);
    // symlink_status looks at the name itself and does not follow links. For a link or a folder
    // there is no content to compare, and the text stays empty.
    const std::string inhaltVorher =
        fs::is_regular_file(fs::symlink_status(ziel)) ? lies(ziel) : std::string();

    const ganzdatei::Ergebnis r = ganzdatei::schreibe(ziel, "neu");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, EEXIST);
    EXPECT_NE(r.meldung.find("„a.pdf“ gibt es schon"), std::string::npos) << r.meldung;
    EXPECT_NE(r.meldung.find(grund(EEXIST)), std::string::npos) << r.meldung;
    EXPECT_NE(r.meldung.find(ganzdatei::ordnerText(ziel)), std::string::npos) << r.meldung;
    // The same names as before means both that nothing was removed and that no temporary file was
    // left.
    EXPECT_EQ(namen(ordner), vorher);
    if (fs::is_regular_file(fs::symlink_status(ziel))) {
        EXPECT_EQ(lies(ziel), inhaltVorher);
    }
    // The place a dangling link points to was not created.
    EXPECT_FALSE(fs::exists(ordner / "nirgends"));
}

// Links, and a folder bearing the name, only where the system has them as POSIX does.
const Belegt belegungen[] = {
    {"vorhandeneDatei", [](const fs::path& z, const fs::path&) { std::ofstream(z) << "alt"; }},
#ifndef _WIN32
    {"haengenderLink",
     [](const fs::path& z, const fs::path& o) { fs::create_symlink(o / "nirgends", z); }},
    {"linkAufDatei",
     [](const fs::path& z, const fs::path& o) {
         // The unnamed stream closes at the end of this statement, so the content is in the file
         // before the link to it exists.
         std::ofstream(o / "echt") << "echt";
         fs::create_symlink(o / "echt", z);
     }},
    {"ordner", [](const fs::path& z, const fs::path&) { fs::create_directory(z); }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Faelle, GanzDateiBelegt, ::testing::ValuesIn(belegungen),
                         [](const auto& info) { return std::string(info.param.name); });

// A name the user confirmed: the new file takes the place of what bears the name, never of
// what a link points to, and never of a folder.
struct Ersetzt {
    const char* name;
    void (*lege)(const fs::path& ziel, const fs::path& ordner);
    // Whether schreibe with Ersetzen is expected to succeed; it also decides which half of the
    // checks applies.
    bool gelingt;
    std::vector<std::string> danach; // the folder's names afterwards
};

class GanzDateiErsetzen : public GanzDatei, public ::testing::WithParamInterface<Ersetzt> {};

TEST_P(GanzDateiErsetzen, ersetztNurDenNamenSelbst) {
    const fs::path ziel = ordner / "a.pdf";
    GetParam().lege(ziel, ordner);
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(ziel, "neu", ganzdatei::Vorhanden::Ersetzen);
    EXPECT_EQ(r.ok, GetParam().gelingt) << r.meldung;
    // Compared as a vector, so danach must list the names in the order in which namen() returns
    // them.
    EXPECT_EQ(namen(ordner), GetParam().danach);
    if (r.ok) {
        // Looks at the name without following it: a link that was written through instead of
        // replaced would still be a link here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ziel)));
        EXPECT_EQ(lies(ziel), "neu");
    } else {
        EXPECT_NE(r.meldung.find("„a.pdf“"), std::string::npos) << r.meldung;
        EXPECT_NE(r.meldung.find(grund(r.fehler)), std::string::npos) << r.meldung;
        // The refused case is the folder, and it must still be a folder afterwards.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(ziel)));
    }
    // Neither the place a dangling link points to nor a linked file was written.
    EXPECT_FALSE(fs::exists(ordner / "nirgends"));
    // Only the case with a link to a file creates this one; it must keep its old content although
    // the link is gone.
    if (fs::exists(ordner / "echt")) {
        EXPECT_EQ(lies(ordner / "echt"), "echt");
    }
}

const Ersetzt ersetzungen[] = {
    {"frei", [](const fs::path&, const fs::path&) {}, true, {"a.pdf"}},
    {"vorhandeneDatei",
     [](const fs::path& z, const fs::path&) { std::ofstream(z) << "alt"; },
     true,
     {"a.pdf"}},
#ifndef _WIN32
    {"haengenderLink",
     [](const fs::path& z, const fs::path& o) { fs::create_symlink(o / "nirgends", z); },
     true,
     {"a.pdf"}},
    {"linkAufDatei",
     [](const fs::path& z, const fs::path& o) {
         std::ofstream(o / "echt") << "echt";
         fs::create_symlink(o / "echt", z);
     },
     true,
     {"a.pdf", "echt"}},
    {"ordner",
     [](const fs::path& z, const fs::path&) { fs::create_directory(z); },
     false,
     {"a.pdf"}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Faelle, GanzDateiErsetzen, ::testing::ValuesIn(ersetzungen),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// A confirmed replacement keeps the old file's rights: a 0600 file of another user stays
// that user's and unreadable to others (the owner only where the process may set it, as
// root). A second hard link keeps the old content: the new file is a new one.
TEST_F(GanzDatei, ersetzteDateiBehaeltIhreRechte) {
    const fs::path ziel = ordner / "geheim.csv";
    std::ofstream(ziel) << "alt";
    // Set by chmod because the mode at creation depends on the umask.
    ASSERT_EQ(::chmod(ziel.c_str(), 0600), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        // Two different ids, neither of them root's, so that a forgotten chown or a mix-up of
        // owner and group is noticed.
        ASSERT_EQ(::chown(ziel.c_str(), 4321, 4322), 0);
    }
    // Both names now lead to the same file. Writing into the old file instead of putting a new one
    // in its place would change the content under both.
    ASSERT_EQ(::link(ziel.c_str(), (ordner / "zweiter").c_str()), 0);

    const ganzdatei::Ergebnis r = ganzdatei::schreibe(ziel, "neu", ganzdatei::Vorhanden::Ersetzen);
    ASSERT_TRUE(r.ok) << r.meldung;
    struct stat s {};
    ASSERT_EQ(::lstat(ziel.c_str(), &s), 0);
    // The mask removes the file type from st_mode and leaves the permission, set-id and sticky
    // bits.
    EXPECT_EQ(s.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(s.st_uid, 4321u);
        EXPECT_EQ(s.st_gid, 4322u);
    } else {
        EXPECT_EQ(s.st_uid, ::geteuid());
    }
    EXPECT_EQ(lies(ziel), "neu");
    EXPECT_EQ(lies(ordner / "zweiter"), "alt");

    // A new file, and one that replaces a link, gets the usual rights, never a linked file's.
    std::ofstream(ordner / "echt") << "echt";
    // An unusual mode on purpose: under the common umask 022 a new file gets 0644, so a mode
    // copied from the link's target would stand out.
    ASSERT_EQ(::chmod((ordner / "echt").c_str(), 0604), 0);
    fs::create_symlink(ordner / "echt", ordner / "link.csv");
    ASSERT_TRUE(ganzdatei::schreibe(ordner / "link.csv", "neu", ganzdatei::Vorhanden::Ersetzen));
    ASSERT_EQ(::lstat((ordner / "link.csv").c_str(), &s), 0);
    // The umask can only be read by setting it, so it is set to 0 for a moment and put back at
    // once.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    // With a umask of 022, for example, 0666 becomes 0644.
    EXPECT_EQ(s.st_mode & 07777, 0666u & ~maske);
}
#endif

TEST_F(GanzDatei, entwurfErsetztErstWennErGanzIst) {
    const fs::path ziel = ordner / "e.pdf";
    std::ofstream(ziel) << "alt";
    {
        // The block ends the draft's life before the folder is listed, so whatever its destructor
        // does is part of the check.
        ganzdatei::Entwurf e(ziel, ganzdatei::Vorhanden::Ersetzen);
        ASSERT_TRUE(e.angelegt()) << e.anlage().meldung;
        std::ofstream(e.pfad()) << "halb";
        // Filling the draft does not touch the file under the target name; it keeps its old
        // content until uebernimm succeeds.
        EXPECT_EQ(lies(ziel), "alt");
        // A check that says no makes uebernimm fail, and the old file must survive that.
        EXPECT_FALSE(e.uebernimm([](const fs::path&) { return false; }).ok);
    }
    EXPECT_EQ(lies(ziel), "alt");
    EXPECT_EQ(namen(ordner), std::vector<std::string>{"e.pdf"});
    {
        // A rejected draft does not stand in the way of a second one for the same target.
        ganzdatei::Entwurf e(ziel, ganzdatei::Vorhanden::Ersetzen);
        std::ofstream(e.pfad()) << "ganz";
        const ganzdatei::Ergebnis r = e.uebernimm([](const fs::path&) { return true; });
        ASSERT_TRUE(r.ok) << r.meldung;
    }
    EXPECT_EQ(lies(ziel), "ganz");
    EXPECT_EQ(namen(ordner), std::vector<std::string>{"e.pdf"});
}

// A missing folder is reported and not created. The message must name both the file and the full
// path of the folder.
TEST_F(GanzDatei, fehlenderOrdnerNenntGrundUndOrdner) {
    const fs::path ziel = ordner / "fehlt" / "a.csv";
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(ziel, "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, ENOENT);
    EXPECT_NE(r.meldung.find("„a.csv“ konnte nicht angelegt werden"), std::string::npos);
    EXPECT_NE(r.meldung.find(grund(ENOENT)), std::string::npos);
    EXPECT_NE(r.meldung.find((ordner / "fehlt").string()), std::string::npos) << r.meldung;
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

#ifndef _WIN32

// A folder no one may write into: read-only mounted as root (root ignores file modes),
// else without write permission.
TEST_F(GanzDatei, ordnerOhneSchreibrecht) {
    const fs::path gesperrt = ordner / "gesperrt";
    fs::create_directory(gesperrt);
    bool gemountet = false;
    if (::geteuid() == 0) {
        // Root may still lack the right to mount, for instance in a container; then the test is
        // skipped, not failed.
        if (::mount("tmpfs", gesperrt.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            GTEST_SKIP() << "root without the right to mount a tmpfs: " << std::strerror(errno);
        gemountet = true;
    } else {
        // Without write permission nothing can be created, but with read and execute the folder
        // can still be listed below.
        fs::permissions(gesperrt, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(gesperrt / "a.csv", "x");
    EXPECT_FALSE(r.ok);
    // EROFS comes from the read-only mount, EACCES from the missing permission.
    EXPECT_TRUE(r.fehler == EROFS || r.fehler == EACCES) << r.fehler;
    EXPECT_NE(r.meldung.find(grund(r.fehler)), std::string::npos) << r.meldung;
    EXPECT_NE(r.meldung.find(gesperrt.string()), std::string::npos) << r.meldung;
    EXPECT_TRUE(namen(gesperrt).empty());
    // Undone so that the folder can be deleted again. The checks above are EXPECT and not ASSERT,
    // because an ASSERT would return before this point.
    if (gemountet)
        ::umount(gesperrt.c_str());
    else
        fs::permissions(gesperrt, fs::perms::owner_all);
}

// A small tmpfs: the disk fills up while writing.
class VolleDisk : public GanzDatei {
protected:
    // Skipping here leaves out the test body, but TearDown still runs.
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a full disk needs a tmpfs of its own, which only root can mount";
        klein = ordner / "klein";
        fs::create_directory(klein);
        if (::mount("tmpfs", klein.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "tmpfs cannot be mounted: " << std::strerror(errno);
        // Set only after a successful mount, so TearDown never unmounts something that was not
        // mounted here.
        gemountet = true;
    }
    // Runs before the fixture's members are destroyed, so the mount is gone by the time tmp goes.
    void TearDown() override {
        if (gemountet)
            ::umount(klein.c_str());
    }
    fs::path klein;
    bool gemountet = false;
};

TEST_F(VolleDisk, schreibenMeldetPlatzmangelUndLaesstNichtsLiegen) {
    std::ofstream(klein / "alt.csv") << "alt";
    // 200000 bytes cannot fit into 64 KiB (65536 bytes), so the write breaks off partway. The
    // begun file must go, and its neighbour must stay as it was.
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(klein / "a.csv", std::string(200000, 'x'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, ENOSPC);
    EXPECT_NE(r.meldung.find("konnte nicht vollständig geschrieben werden"), std::string::npos);
    EXPECT_NE(r.meldung.find(grund(ENOSPC)), std::string::npos) << r.meldung;
    EXPECT_NE(r.meldung.find(klein.string()), std::string::npos) << r.meldung;
    EXPECT_EQ(namen(klein), std::vector<std::string>{"alt.csv"});
    EXPECT_EQ(lies(klein / "alt.csv"), "alt");
}

TEST_F(VolleDisk, bestaetigtesErsetzenLaesstDieAlteDateiGanz) {
    // The old file nearly fills the disk, so the new one cannot be written beside it.
    std::string alt(40000, 'a');
    // A different last byte marks the end of the old content.
    alt.back() = 'Z';
    {
        // The block closes the stream, so all 40000 bytes are on the disk before schreibe starts.
        std::ofstream f(klein / "a.csv", std::ios::binary);
        f << alt;
    }
    // Each version fits alone, but together they need 80000 of 65536 bytes. Succeeding would only
    // be possible by giving up the old file first, which is just what must not happen.
    const ganzdatei::Ergebnis r = ganzdatei::schreibe(klein / "a.csv", std::string(40000, 'n'),
                                                      ganzdatei::Vorhanden::Ersetzen);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, ENOSPC);
    EXPECT_NE(r.meldung.find("„a.csv“ konnte nicht vollständig geschrieben werden"),
              std::string::npos)
        << r.meldung;
    EXPECT_EQ(namen(klein), std::vector<std::string>{"a.csv"});
    EXPECT_EQ(lies(klein / "a.csv"), alt);
}

// Covers a file filled by code whose write errors nobody looks at, so the loss has to be found
// when the draft is handed over.
TEST_F(VolleDisk, abgeschnittenerEntwurfWirdNichtGespeichert) {
    ganzdatei::Entwurf e(klein / "b.pdf");
    ASSERT_TRUE(e.angelegt()) << e.anlage().meldung;
    {
        // Another writer fills the file and loses its tail to the full disk.
        std::ofstream f(e.pfad(), std::ios::binary);
        // 200015 bytes in all. The end marker comes last and is lost when the disk is full.
        f << "%PDF-1.4\n" << std::string(200000, 'x') << "%%EOF\n";
    }
    const ganzdatei::Ergebnis r = e.uebernimm([](const fs::path& p) {
        const std::string s = lies(p);
        // The size is tested first, because size() - 6 would wrap around for a shorter text.
        return s.size() >= 6 && s.compare(s.size() - 6, 6, "%%EOF\n") == 0;
    });
    EXPECT_FALSE(r.ok);
    // The check only answers false; that the reason is a full disk has to be found by uebernimm
    // itself.
    EXPECT_EQ(r.fehler, ENOSPC);
    EXPECT_NE(r.meldung.find(grund(ENOSPC)), std::string::npos) << r.meldung;
    // The draft object is still alive here, so uebernimm has already removed the rejected file and
    // not left that to the destructor.
    EXPECT_TRUE(namen(klein).empty());
}

#endif

TEST_F(GanzDatei, entwurfWirdErstNachDerPruefungZurDatei) {
    const fs::path ziel = ordner / "c.pdf";
    {
        ganzdatei::Entwurf e(ziel);
        ASSERT_TRUE(e.angelegt());
        // The draft lies in the target's own folder, so taking the name stays within one file
        // system and needs no copying.
        EXPECT_EQ(e.pfad().parent_path(), ordner);
        EXPECT_FALSE(fs::exists(ziel));
        std::ofstream(e.pfad()) << "halb";
        const ganzdatei::Ergebnis r = e.uebernimm([](const fs::path&) { return false; });
        // A refusal by the check counts as a failure with a message of its own, even though no
        // system call went wrong.
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.meldung.empty());
    }
    EXPECT_TRUE(namen(ordner).empty());
    {
        ganzdatei::Entwurf e(ziel);
        std::ofstream(e.pfad()) << "ganz";
        const ganzdatei::Ergebnis r = e.uebernimm([](const fs::path&) { return true; });
        ASSERT_TRUE(r.ok) << r.meldung;
    }
    EXPECT_EQ(lies(ziel), "ganz");
    EXPECT_EQ(namen(ordner), std::vector<std::string>{"c.pdf"});
    {
        // Dropped unfilled: the temporary file goes with it.
        ganzdatei::Entwurf e(ordner / "d.pdf");
        ASSERT_TRUE(e.angelegt());
    }
    EXPECT_EQ(namen(ordner), std::vector<std::string>{"c.pdf"});
}

// Two threads write different contents under the same free name. Exactly one may succeed, the
// other must get EEXIST, and the file must be the winner's from end to end.
TEST_F(GanzDatei, vonZweiSchreibernGewinntEinerGanz) {
    const fs::path ziel = ordner / "wettlauf.csv";
    for (int runde = 0; runde < 50; ++runde) {
        // Without this, the file of the round before would make both writers fail. In the first
        // round there is nothing to remove, which is no error.
        fs::remove(ziel);
        const std::string a(100000, 'a');
        const std::string b(100000, 'b');
        // Both threads spin on this flag, so their calls start as close together as possible,
        // however long starting a thread takes.
        std::atomic<bool> los{false};
        // Each result is written by one thread and read only after join(), so neither needs a
        // lock.
        ganzdatei::Ergebnis ra;
        ganzdatei::Ergebnis rb;
        std::thread ta([&] {
            while (!los)
                ;
            ra = ganzdatei::schreibe(ziel, a);
        });
        std::thread tb([&] {
            while (!los)
                ;
            rb = ganzdatei::schreibe(ziel, b);
        });
        los = true;
        ta.join();
        tb.join();
        ASSERT_NE(ra.ok, rb.ok) << runde;
        const ganzdatei::Ergebnis& verlierer = ra.ok ? rb : ra;
        EXPECT_EQ(verlierer.fehler, EEXIST);
        // Each content repeats a single letter, so a mixture of the two or a shortened file would
        // not compare equal.
        EXPECT_EQ(lies(ziel), ra.ok ? a : b);
        // ASSERT ends the test at the first bad round, and the message gives its number.
        ASSERT_EQ(namen(ordner), std::vector<std::string>{"wettlauf.csv"}) << runde;
    }
}

} // namespace
