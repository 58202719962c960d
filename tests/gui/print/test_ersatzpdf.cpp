/*
 * Checks, except on Windows, what a print job does when no printer is installed: it ends as a PDF
 * in the documents folder of the current HOME. A test first picks its home with heim(), then
 * prints one page with drucke(), and reads error and file name from the printer it gets back. The
 * folders are listed as well, so a stray file or a second folder is noticed. The environment is
 * shared by the whole process, which is why the fixture saves it and puts it back.
 */
#include "core/common/pdfablage.h"
#include "gui/print/druckqt.h"
#include "support/dateiinhalt.h"
#include "support/tempordner.h"

#include <QByteArray>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using dateiinhalt::lies;
using dateiinhalt::namen;

#ifndef _WIN32

// The PDF that stands in for a missing printer, with HOME a folder of the test's own (named
// by bytes) and no folders configured, so that the documents folder is "$HOME/Documents".
class ErsatzPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            GTEST_SKIP() << "a printer is installed: the job goes there, not into a PDF";
        m_wurzel = m_tmp.pfad();
        fs::create_directory(m_wurzel / "konfig");
        m_home = qgetenv("HOME");
        m_xdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((m_wurzel / "konfig").native()));
    }
    // qgetenv() gives an empty array for an unset variable, so an empty m_xdg is put back by
    // removing the variable rather than by setting it to nothing.
    void TearDown() override {
        qputenv("HOME", m_home);
        if (m_xdg.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_xdg);
    }
    // Makes only the home itself, never its "Documents", so the job has to create that folder.
    // Call it before drucke().
    fs::path heim(const std::string& name) {
        const fs::path h = m_wurzel / name;
        fs::create_directory(h);
        qputenv("HOME", QByteArray::fromStdString(h.native()));
        return h;
    }
    // One page with a line of text; before it is finished, `dazwischen` runs.
    std::shared_ptr<QtDrucker> drucke(const std::function<void()>& dazwischen = [] {}) {
        auto d = QtDrucker::systemdrucker();
        d->setzeTitel("Liste");
        // A job that cannot begin is handed back undrawn, so that the test can still ask it for
        // the reason.
        if (!d->beginne())
            return d;
        dazwischen();
        d->textAus(300, 300, "Zeile");
        d->beende();
        return d;
    }

    // Removed by bytes: QTemporaryDir leaves a home whose name is no UTF-8 behind.
    Tempordner m_tmp;
    fs::path m_wurzel;
    QByteArray m_home, m_xdg;
};

TEST_F(ErsatzPdf, einEigenerNameRuecktWeiterWennErInzwischenBelegtIst) {
    const fs::path dokumente = heim("heim") / "Documents";
    // The foreign file appears after the job has begun and before it is finished, so a name chosen
    // at the start is taken by the end.
    const auto d = drucke([&] { std::ofstream(dokumente / "Liste.pdf") << "fremd"; });
    EXPECT_EQ(d->ausgabeFehler(), "");
    EXPECT_EQ(d->ausgabeDatei(), (dokumente / "Liste (2).pdf").string());
    EXPECT_EQ(lies(dokumente / "Liste.pdf"), "fremd");
    EXPECT_TRUE(pdfablage::istGanzesPdf(dokumente / "Liste (2).pdf"));
    // The exact list also rules out a leftover temporary file. "Liste (2).pdf" comes first because
    // a space sorts before a dot.
    EXPECT_EQ(namen(dokumente), (std::vector<std::string>{"Liste (2).pdf", "Liste.pdf"}));
}

TEST_F(ErsatzPdf, einHeimOhneUtf8BehaeltSeineBytes) {
    // 0xFF and 0xFE occur nowhere in UTF-8, and the closing 0xC3 opens a sequence that never
    // continues, so a detour through text would change the name.
    const std::string name = "h\xFF\xFE"
                             "x\xC3";
    const fs::path h = heim(name);
    const auto d = drucke();
    EXPECT_EQ(d->ausgabeFehler(), "");
    EXPECT_TRUE(pdfablage::istGanzesPdf(h / "Documents" / "Liste.pdf"));
    EXPECT_EQ(namen(h / "Documents"), std::vector<std::string>{"Liste.pdf"});
    // No folder beside the home, such as one named with replacement characters.
    EXPECT_EQ(namen(m_wurzel), (std::vector<std::string>{name, "konfig"}));
}

TEST_F(ErsatzPdf, einSchreibgeschuetztesHeimNenntDenWahrenGrund) {
    // Root ignores permission bits, and mounting needs root, so a read-only file system is what
    // makes creating the folder fail here.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a read-only file system";
    const fs::path h = heim("heim");
    if (::mount("tmpfs", h.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted: " << std::strerror(errno);
    // The job must run between mount and umount; unmounting before the checks frees the folder for
    // its removal.
    const auto d = drucke();
    ::umount(h.c_str());
    EXPECT_EQ(d->ausgabeDatei(), "");
    const std::string fehler = d->ausgabeFehler();
    EXPECT_NE(fehler.find("Der Ordner „Documents“ konnte nicht angelegt werden."),
              std::string::npos)
        << fehler;
    // The system's own text for EROFS has to be in the message, along with the path of the home.
    EXPECT_NE(fehler.find(std::generic_category().message(EROFS)), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(h.string()), std::string::npos) << fehler;
}

#endif

} // namespace
