// What the program remembers across runs goes through the program's file writer: a link in
// the settings' place is replaced, never followed; a lock folder or a read-only folder never
// makes it wait; a file that cannot be written is said once, with what was saved. Paths of a
// home whose name is no UTF-8 keep their bytes in the settings and in the dialogs.
#include "blatttest.h"
#include "core/common/einstellungsdatei.h"
#include "gui/dialog/dateiwahl.h"
#include "gui/dialog/meldung.h"
#include "gui/storage/ablage.h"
#include "gui/storage/einstellungen.h"
#include "gui/storage/pfade.h"
#include "support/dateiinhalt.h"
#include "support/tabellentest.h"
#include "support/tempordner.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <fstream>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using dateiinhalt::lies;

// A home and a configuration folder of the test's own; the environment as it was afterwards.
class Einstellungen : public Blatt {
protected:
    void SetUp() override {
        heim = wurzel.pfad() / "heim";
        fs::create_directories(heim);
        setze("HOME", heim.native());
        konfig = wurzel.pfad() / "konfig";
        setze("XDG_CONFIG_HOME", konfig.native());
        conf = konfig / "wandlex" / "wandlex.conf";
        oeffne(11);
        rechne(1, QStringLiteral("24,45"));
    }
    void TearDown() override {
        for (const auto& [name, wert] : vorher)
            if (wert.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), wert);
        Blatt::TearDown();
    }
    void setze(const std::string& name, const std::string& wert) {
        if (!vorher.count(name))
            vorher[name] =
                qEnvironmentVariableIsSet(name.c_str()) ? qgetenv(name.c_str()) : QByteArray();
        if (wert.empty())
            qunsetenv(name.c_str());
        else
            qputenv(name.c_str(), QByteArray::fromStdString(wert));
    }
    // "Als CSV-Datei speichern …" of the first list into `datei`, answered "Ja" where asked.
    std::vector<meldung::Aufruf> speichere(const fs::path& datei, dateiwahl::Aufruf* frage = {}) {
        dateiwahl::Testwahl wahl(pfade::alsText(datei));
        meldung::Testantworten antworten(meldung::Antwort::Ok);
        for (QAction* a : liste(1)->actions())
            if (a->objectName() == QLatin1String("AktionCsv"))
                a->trigger();
        EXPECT_EQ(wahl.aufrufe(), 1);
        if (frage)
            *frage = wahl.letzter();
        return antworten.aufrufe();
    }
    std::string gemerkt(const char* schluessel) {
        return einstellungsdatei::lies(lies(conf))[schluessel];
    }

    Tempordner wurzel;
    fs::path heim;
    fs::path konfig;
    fs::path conf;
    std::map<std::string, QByteArray> vorher;
};

#ifndef _WIN32
// One CSV save as root with the settings file a link to a copy of /etc/passwd: the link is
// replaced by the settings, the copy stays byte for byte.
TEST_F(Einstellungen, einLinkAnIhrerStelleWirdErsetztNichtVerfolgt) {
    fs::create_directories(conf.parent_path());
    const fs::path kopie = wurzel.pfad() / "passwd";
    const std::string inhalt = "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2::/:\n";
    std::ofstream(kopie, std::ios::binary) << inhalt;
    fs::create_symlink(kopie, conf);
    const fs::path csv = wurzel.pfad() / "liste.csv";
    EXPECT_TRUE(speichere(csv).empty());
    EXPECT_TRUE(fs::exists(csv));
    EXPECT_EQ(lies(kopie), inhalt);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(conf)));
    EXPECT_EQ(gemerkt("ordner/csv"), wurzel.pfad().native());
}

// A lock folder in the place of Qt's lock file, and a stale lock file in a folder that
// cannot be written: the save goes on at once, and what cannot be kept is said once.
TEST_F(Einstellungen, eineSperreLaesstNichtWarten) {
    fs::create_directories(conf.parent_path() / "wandlex.conf.lock");
    EXPECT_TRUE(speichere(wurzel.pfad() / "a.csv").empty());
    EXPECT_EQ(gemerkt("ordner/csv"), wurzel.pfad().native());
}

TEST_F(Einstellungen, einNichtBeschreibbarerOrdnerWirdEinmalGemeldet) {
    fs::create_directories(conf.parent_path());
    std::ofstream(conf.parent_path() / "wandlex.conf.lock") << "4711\nwandlex\nrechner\n";
    if (::geteuid() == 0) {
        if (::mount("tmpfs", conf.parent_path().c_str(), "tmpfs", MS_RDONLY, "size=16k") != 0)
            GTEST_SKIP() << "root without the right to mount a tmpfs: " << std::strerror(errno);
    } else {
        fs::permissions(conf.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    struct Zurueck {
        fs::path p;
        ~Zurueck() {
            if (::geteuid() == 0)
                ::umount(p.c_str());
            else
                fs::permissions(p, fs::perms::owner_all);
        }
    } zurueck{conf.parent_path()};

    const std::vector<meldung::Aufruf> erste = speichere(wurzel.pfad() / "a.csv");
    EXPECT_EQ(lies(wurzel.pfad() / "a.csv").substr(0, 3), "\xEF\xBB\xBF");
    ASSERT_EQ(erste.size(), 1u);
    const std::string text = erste[0].text.toStdString();
    EXPECT_NE(text.find("Die Datei „a.csv“ wurde gespeichert."), std::string::npos) << text;
    EXPECT_NE(text.find("Einstellungen"), std::string::npos) << text;
    EXPECT_NE(text.find("„wandlex.conf“"), std::string::npos) << text;
    EXPECT_NE(text.find(conf.parent_path().string()), std::string::npos) << text;
    // The second save is saved as well, and says nothing more.
    EXPECT_TRUE(speichere(wurzel.pfad() / "b.csv").empty());
    EXPECT_TRUE(fs::exists(wurzel.pfad() / "b.csv"));
}

// HOME of bytes that are no UTF-8, no XDG_CONFIG_HOME: the settings go below that very home,
// and the next dialog opens in the folder of the last file, byte for byte.
TEST_F(Einstellungen, einHeimOhneUtf8BehaeltSeineBytes) {
    const fs::path fremd = wurzel.pfad() / std::string("h_\xff");
    fs::create_directories(fremd / "Listen");
    setze("HOME", fremd.native());
    setze("XDG_CONFIG_HOME", "");
    conf = fremd / ".config" / "wandlex" / "wandlex.conf";

    dateiwahl::Aufruf frage;
    EXPECT_TRUE(speichere(fremd / "Listen" / "a.csv", &frage).empty());
    // The first dialog opened in the documents folder of that home.
    EXPECT_EQ(pfade::ausText(frage.vorschlag).parent_path().parent_path(), fremd);
    EXPECT_TRUE(fs::is_directory(pfade::ausText(frage.vorschlag).parent_path()));
    EXPECT_TRUE(fs::exists(fremd / "Listen" / "a.csv"));
    EXPECT_EQ(gemerkt("ordner/csv"), (fremd / "Listen").native());
    // Nothing beside the home.
    for (const auto& e : fs::directory_iterator(wurzel.pfad()))
        EXPECT_TRUE(e.path() == fremd || e.path().filename() == "heim" ||
                    e.path().filename() == "konfig")
            << e.path();

    EXPECT_TRUE(speichere(fremd / "Listen" / "b.csv", &frage).empty());
    EXPECT_EQ(pfade::ausText(frage.vorschlag), fremd / "Listen" / "€uro - Deutsche Mark.csv");
}

// The real file dialog in such a folder: it shows the folder's files, and the name typed
// there is the file in that folder, by its bytes.
TEST_F(Einstellungen, derDateidialogOeffnetDenOrdnerOhneUtf8) {
    const fs::path fremd = wurzel.pfad() / std::string("d_\xfe\xff");
    fs::create_directories(fremd);
    std::ofstream(fremd / "schon.csv") << "x";
    QStringList gesehen;
    QTimer::singleShot(0, &form2, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        gesehen = dialog->directory().entryList(QDir::Files);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(QStringLiteral("neu.csv"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    const dateiwahl::Wahl wahl = dateiwahl::speichern(
        &form2, {QStringLiteral("Als CSV-Datei speichern"), pfade::alsText(fremd / "vorschlag.csv"),
                 QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv")});
    EXPECT_EQ(gesehen, QStringList{QStringLiteral("schon.csv")});
    EXPECT_EQ(pfade::ausText(wahl.datei), fremd / "neu.csv");
    EXPECT_FALSE(wahl.ersetzen);
}
#endif

// A file of the settings as Qt wrote them is read as it was, and Qt reads what the program
// writes: texts with blanks, commas, quotes, backslashes and non-Latin letters.
TEST_F(Einstellungen, qtsEigenesFormatHinUndZurueck) {
    const QStringList werte = {QStringLiteral("/home/a b/Dokumente"), QStringLiteral(" rand "),
                               QStringLiteral("eins, zwei; drei=4"),
                               QStringLiteral("C:\\Pfad\\\"q\""), QStringLiteral("€uro ÄÖÜ ß")};
    for (const QString& wert : werte) {
        fs::remove(conf);
        {
            QSettings qt(pfade::alsText(conf), QSettings::IniFormat);
            qt.setValue(QStringLiteral("drucker/warteschlange"), wert);
        }
        EXPECT_EQ(einstellungen::lies(QStringLiteral("drucker/warteschlange")).toString(), wert);
        fs::remove(conf);
        EXPECT_TRUE(einstellungen::schreibe(QStringLiteral("ordner/pdf"), wert).isEmpty());
        QSettings qt(pfade::alsText(conf), QSettings::IniFormat);
        EXPECT_EQ(qt.value(QStringLiteral("ordner/pdf")).toString(), wert);
    }
}

// The last table goes into the same file as the rest, in one write, and leaves the rest as it
// was; where the file cannot be written the table stands and the user hears why, once.
TEST_F(Einstellungen, dieLetzteTabelleStehtNebenDenOrdnern) {
    ASSERT_TRUE(speichere(wurzel.pfad() / "a.csv").empty());
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    ASSERT_TRUE(tabellentest::mache(knopf("ButtonTabelle"), {"2", "4", "0,5", 0}).zuNachOk);
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_EQ(gemerkt("ordner/csv"), wurzel.pfad().native());
    EXPECT_EQ(gemerkt("tabelle/11/von"), "2");
    EXPECT_EQ(gemerkt("tabelle/11/schritt"), "0,5");
    EXPECT_EQ(einstellungen::letzteTabelle(11).bis, QStringLiteral("4"));
}

TEST_F(Einstellungen, eineTabelleOhneSchreibbareEinstellungenStehtUndSagtWarum) {
    // A file where the settings' folder belongs.
    fs::create_directories(konfig);
    std::ofstream(konfig / "wandlex") << "kein Ordner";
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    ASSERT_TRUE(tabellentest::mache(knopf("ButtonTabelle"), {"2", "4", "0,5", 0}).zuNachOk);
    EXPECT_EQ(zeilen(1).size(), 5);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const std::string text = antworten.aufrufe()[0].text.toStdString();
    EXPECT_NE(text.find("Einstellungen"), std::string::npos) << text;
    EXPECT_NE(text.find((konfig / "wandlex").string()), std::string::npos) << text;
    EXPECT_EQ(einstellungen::letzteTabelle(11).einheit, -1);
}

} // namespace
