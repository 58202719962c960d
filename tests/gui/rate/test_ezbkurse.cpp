/*
 * Drives the window that fetches the European Central Bank's daily rates, from its button in the
 * rate dialog to the number in the field, the kept file, the sheet and the printout. A suite on
 * the fixture starts one server, and environment variables point the download at one of its paths,
 * so the path picks the answer a test gets. Each test opens the rate dialog, acts inside the
 * bank's window through imEzbFenster and then looks at what was left behind. A failed download
 * must leave field and kept file alone. Without a server the fixture's tests are skipped; the
 * Kursknopf tests need none.
 */
#include "core/common/datum.h"
#include "core/common/farbe.h"
#include "core/rate/ezbablage.h"
#include "core/rate/ezbwahl.h"
#include "gui/app/programm.h"
#include "gui/dialog/meldung.h"
#include "gui/rate/ezbkurse.h"
#include "gui/rate/form3.h"
#include "gui/rate/kursabruf.h"
#include "gui/sheet/form2.h"
#include "gui/storage/zwischenspeicher.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"
#include "gui/ui/radio.h"
#include "gui/ui/texte.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"
#include "support/pdfwerkzeug.h"
#include "support/tabellentest.h"
#include "support/tempordner.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <memory>
#include <sstream>

using fenstertest::kind;

// The rate dialog's bank rates against a local HTTPS server (tests/gui/rate/kursserver.py)
// with a certificate authority of its own, as a user drives them.

namespace {

// Reads in binary mode, so that comparisons of kept files hold byte for byte on Windows too. A
// file that can't be opened gives an empty string, not an error.
std::string lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

// A valid file of a week ago, as an earlier download would have kept it.
std::string alteDatei(const Datum& tag) {
    // Month and day are padded to two digits: 5 March 2024 becomes 2024-03-05. The file holds just
    // USD and SEK, which tells it apart from the server's good answer with five currencies.
    const std::string iso = std::to_string(tag.jahr) + "-" + (tag.monat < 10 ? "0" : "") +
                            std::to_string(tag.monat) + "-" + (tag.tag < 10 ? "0" : "") +
                            std::to_string(tag.tag);
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
           "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'>"
           "<Cube><Cube time='" +
           iso +
           "'><Cube currency='USD' rate='1.0500'/><Cube currency='SEK' rate='11.2'/>"
           "</Cube></Cube></gesmes:Envelope>\n";
}

// The local server, started here; or, where WANDLEX_KURSSERVER names the folder of one
// already running (Windows programs under Wine cannot talk to a Linux process), that one.
class Server {
public:
    // Fails no test by itself: whatever goes wrong ends up as text in grund, and SetUp turns that
    // into a skip. The ports come from a file if the server runs elsewhere, otherwise from the
    // first line the started process prints.
    Server() {
        const QString laufend = qEnvironmentVariable("WANDLEX_KURSSERVER");
        if (!laufend.isEmpty()) {
            m_extern = laufend;
            QFile ports(laufend + QStringLiteral("/ports"));
            if (!ports.open(QIODevice::ReadOnly)) {
                grund = "no ports file in WANDLEX_KURSSERVER";
                return;
            }
            liesPorts(ports.readLine());
            return;
        }
#ifdef _WIN32
        grund = "the server runs on Linux: start tests/gui/rate/kursserver.py there and name its "
                "folder in WANDLEX_KURSSERVER";
        return;
#endif
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
            grund = "python3 or openssl is missing";
            return;
        }
        // The server gets the temporary folder as its argument; ca() later expects the authority's
        // certificate there as ca.pem.
        m_prozess.start(python, {QStringLiteral(KURSSERVER), m_ordner.path()});
        if (!m_prozess.waitForStarted(10000)) {
            grund = "the server did not start";
            return;
        }
        // Waits for a whole line, since waitForReadyRead already returns when part of one has
        // arrived. The loop ends without a line if the process stops or stays silent for 30
        // seconds; liesPorts then gets an empty or partial line and sets grund.
        while (!m_prozess.canReadLine() && m_prozess.waitForReadyRead(30000)) {
        }
        liesPorts(m_prozess.readLine());
        // The text set by liesPorts ends in a colon, and what the process wrote to its error
        // channel is added behind it.
        if (!grund.empty())
            grund += m_prozess.readAllStandardError().toStdString();
    }
    ~Server() {
        // The server ends when its input closes.
        m_prozess.closeWriteChannel();
        // kill is the fallback for a process that ignores the closed input, and the second wait
        // lets it really end before the QProcess is destroyed. With a server running elsewhere
        // nothing was started here, so the waits return at once.
        if (!m_prozess.waitForFinished(5000))
            m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
    QString ca() const {
        return m_extern.isEmpty() ? m_ordner.filePath(QStringLiteral("ca.pem"))
                                  : m_extern + QStringLiteral("/ca.pem");
    }

    // Empty means the server can be used; otherwise the reason why not.
    std::string grund;
    // Port numbers, 0 until liesPorts has read them: gut has the trusted certificate, fremd one
    // from an unknown authority, and nothing listens on zu.
    int gut = 0, fremd = 0, zu = 0;

private:
    // Takes exactly four parts: "PORTS 5001 5002 5003" gives gut 5001, fremd 5002 and zu 5003.
    // simplified() drops the line break at the end, which would otherwise cling to the last
    // number.
    void liesPorts(const QByteArray& zeile) {
        const QStringList teile = QString::fromLatin1(zeile).simplified().split(' ');
        if (teile.size() != 4 || teile[0] != QLatin1String("PORTS")) {
            grund = "the server gave no ports: ";
            return;
        }
        gut = teile[1].toInt();
        fremd = teile[2].toInt();
        zu = teile[3].toInt();
    }

    QString m_extern;
    // Declared before m_prozess and so destroyed after it: the folder is still there while the
    // process comes to its end.
    QTemporaryDir m_ordner;
    QProcess m_prozess;
};

// GoogleTest builds a new object for each test, so form3 and cache start fresh, while the static
// server is shared. The environment is set only after form3 has been built, and some tests change
// it between two openings of the bank's window, so the program has to read it at each opening.
class EzbKurseTest : public ::testing::Test {
protected:
    // Called once per suite. Fehlfaelle inherits it and is a suite of its own, so a second server
    // is started for those cases after the first one has been reset.
    static void SetUpTestSuite() { server = std::make_unique<Server>(); }
    static void TearDownTestSuite() { server.reset(); }

    // The skip returns from here, so nothing below runs without a server. The cache variable comes
    // before the removal because gespeichert() asks for the folder anew and must already get this
    // test's own.
    void SetUp() override {
        if (!server->grund.empty())
            GTEST_SKIP() << server->grund;
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.pfad().string()));
        // Windows has no XDG_CACHE_HOME: there the folder is the test mode's own, emptied here.
        std::error_code egal;
        std::filesystem::remove(gespeichert(), egal);
        qputenv("WANDLEX_KURSQUELLE_CA", server->ca().toUtf8());
        quelle("/gut");
    }
    // Also runs after a skipped test, when there is nothing to undo. Many tests leave form3 open
    // and count on it being closed here, with a round of events before it is destroyed.
    void TearDown() override {
        qunsetenv("WANDLEX_KURSQUELLE");
        qunsetenv("WANDLEX_KURSQUELLE_CA");
        if (form3.isVisible())
            form3.close();
        fenstertest::verarbeite();
    }

    // Port 0 stands for the trusted server's port. The scheme is fixed to https, so a test of
    // plain http has to set the variable itself.
    static void quelle(const char* pfad, int port = 0) {
        qputenv("WANDLEX_KURSQUELLE", QStringLiteral("https://127.0.0.1:%1%2")
                                          .arg(port ? port : server->gut)
                                          .arg(QString::fromLatin1(pfad))
                                          .toUtf8());
    }
    static std::filesystem::path gespeichert() {
        return zwischenspeicher::ordner() / ezbablage::Dateiname;
    }
    // Keeps a valid file of a week ago; returns its bytes.
    std::string behalteAlte() {
        const std::string alt = alteDatei(vorEinerWoche());
        EXPECT_TRUE(ezbablage::behalte(zwischenspeicher::ordner(), alt));
        return alt;
    }
    // Goes through the running day number, so month and year ends need no care: 3 January minus 7
    // gives 27 December.
    static Datum vorEinerWoche() {
        return datum::ausTagnummer(datum::tagnummer(datum::heute()) - 7);
    }

    // Type 12 is the dollar variant with its names already filled in; the other callers use 13,
    // where names and units start empty. The draft is set before the window opens, and its rate of
    // 0 is the "0" that failed downloads must leave in the field.
    void oeffne(std::uint8_t typ) {
        if (typ == 12) {
            form3.Entwurf = TEntwurf{0.0L, 2, "US-Dollar", "$", "Deutsche Mark", "DM"};
            form3.Uebernahme = true;
        } else {
            form3.Entwurf = TEntwurf{0.0L, 3, "", "", "", ""};
            form3.Uebernahme = false;
        }
        form3.Typ = typ;
        form3.oeffneModal();
        fenstertest::verarbeite();
    }

    // Clicks "EZB-Kurse …" and runs `aktion` in the bank's window once its download ended
    // (or at once); the window is closed afterwards if `aktion` left it open.
    void imEzbFenster(const std::function<void(EzbKurse&)>& aktion, bool warten = true) {
        // Without this flag a window that never opened would pass unnoticed, because the checks in
        // aktion would simply not run.
        bool gelaufen = false;
        // Registered before the click below, which opens the window. The cast is unchecked and
        // relies on the name EzbKurse belonging to that class alone.
        fenstertest::wennModal("EzbKurse", [&](QWidget* w) {
            auto& kurse = *static_cast<EzbKurse*>(w);
            // qWaitFor keeps handling events, so the download goes on while the test waits.
            // Passing false for warten lets aktion look at a download that is still running.
            if (warten) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !kurse.abruf().laeuft(); }, 30000));
            }
            aktion(kurse);
            gelaufen = true;
            if (kurse.isVisible())
                kurse.close();
        });
        QTest::mouseClick(kind<QAbstractButton>(&form3, "KursLaden"), Qt::LeftButton);
        fenstertest::verarbeite();
        EXPECT_TRUE(gelaufen);
    }

    static QString stand(EzbKurse& k) { return kind<QLabel>(&k, "EzbStand")->text(); }
    // Red marks a failed download, but also rates that were loaded and could not be saved.
    static bool standRot(EzbKurse& k) {
        return farben::hintergrund(kind<QLabel>(&k, "EzbStand")) ==
               farben::alsQColor(Farbe(farbcode::Rot));
    }
    static QTreeWidget* liste(EzbKurse& k) { return kind<QTreeWidget>(&k, "EzbListe"); }
    // Searches column 1, which holds the currency code, and needs exactly one hit. The ASSERT
    // leaves only this helper: after a failure the caller goes on with the row chosen before.
    static void waehle(EzbKurse& k, const char* code) {
        const auto treffer = liste(k)->findItems(QString::fromLatin1(code), Qt::MatchExactly, 1);
        ASSERT_EQ(treffer.size(), 1) << code;
        liste(k)->setCurrentItem(treffer[0]);
    }
    // Sends the key where a user's keystroke would land. With no focus in the window, the window
    // itself gets it.
    static void druecke(EzbKurse& k, Qt::Key taste) {
        QTest::keyClick(k.focusWidget() ? k.focusWidget() : &k, taste);
    }
    QString kursfeld() { return kind<Eingabe>(&form3, "Edit1")->text(); }

    static std::unique_ptr<Server> server;
    // Stands before form3, so the dialog is destroyed while its cache folder still exists.
    Tempordner cache;
    TForm3 form3;
};

std::unique_ptr<Server> EzbKurseTest::server;

QString heuteText() {
    return texte::q(datum::text(datum::heute()));
}

TEST_F(EzbKurseTest, einGuterTagWirdGespeichertUndDerDollarkursGehtInsFeld) {
    // An older file is put in place first, so that the comparison with the new one proves it was
    // replaced.
    const std::string alt = behalteAlte();
    oeffne(12);
    imEzbFenster([&](EzbKurse& k) {
        EXPECT_EQ(stand(k), "EZB-Referenzkurse vom " + heuteText() + ", eben geladen");
        EXPECT_FALSE(standRot(k));
        // The server's good answer holds five currencies. Column 0 has the name, column 1 the code
        // and column 2 the rate per euro, written with a decimal comma.
        ASSERT_EQ(liste(k)->topLevelItemCount(), 5);
        EXPECT_EQ(liste(k)->topLevelItem(0)->text(0), "US-Dollar");
        EXPECT_EQ(liste(k)->topLevelItem(0)->text(2), "1 Euro = 1,0876 USD");
        EXPECT_EQ(liste(k)->topLevelItem(4)->text(0), "Chinesischer Renminbi Yuan");
        // The dollar variant: the dollar is chosen, no other row can be taken, no base.
        EXPECT_EQ(liste(k)->currentItem()->text(1), "USD");
        // Every control tells a screen reader what it is; no two Alt keys clash.
        for (const char* name :
             {"EzbListe", "EzbBasis", "EzbStand", "EzbLaden", "EzbUebernehmen", "EzbAbbrechen"}) {
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(kind<QWidget>(&k, name));
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << name;
        }
        const auto tasten = fenstertest::altTasten(&k);
        for (auto it = tasten.begin(); it != tasten.end(); ++it)
            EXPECT_EQ(tasten.count(it->first), 1u) << QString(it->first).toStdString();
        EXPECT_FALSE(kind<QComboBox>(&k, "EzbBasis")->isEnabled());
        waehle(k, "JPY");
        EXPECT_FALSE(kind<QAbstractButton>(&k, "EzbUebernehmen")->isEnabled());
        // Back to the dollar before Return is pressed, because with the yen chosen the button for
        // taking the rate is off.
        waehle(k, "USD");
        EXPECT_TRUE(kind<QAbstractButton>(&k, "EzbUebernehmen")->isEnabled());
        druecke(k, Qt::Key_Return);
        EXPECT_FALSE(k.isVisible());
    });
    const std::string datei = lies(gespeichert());
    EXPECT_NE(datei, alt);
    // Reads the kept file with the program's own reader, so it has to be valid as well as new.
    const ezbdatei::Lesung l = ezbdatei::lies(datei, datum::heute());
    ASSERT_TRUE(l.kurse) << l.grund;
    EXPECT_EQ(l.kurse->tag, datum::heute());
    // 1.95583 / 1.0876 = 1.798298...: rounded to fit the field's 11 characters.
    EXPECT_EQ(kursfeld(), "1,798299007");
    // Marks per euro divided by dollars per euro gives marks per dollar. One digit, the comma and
    // nine decimals make up the 11 characters.
    EXPECT_EQ(texte::q(ezbwahl::feldtext(1.95583L / 1.0876L)), "1,798299007");
    EXPECT_EQ(kind<QLabel>(&form3, "Label4")->text().left(10), "'Anzahl Na");
    // The user still ends with "Fertig"; the rate carries its origin.
    QTest::mouseClick(kind<QAbstractButton>(&form3, "BitBtn1"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_TRUE(form3.Uebernahme);
    EXPECT_EQ(form3.Entwurf.Herkunft, "EZB-Referenzkurs vom " + datum::text(datum::heute()));
}

TEST_F(EzbKurseTest, dieFreieWaehrungNimmtNamenCodeUndKreuzkurs) {
    oeffne(13);
    imEzbFenster([&](EzbKurse& k) {
        auto* basis = kind<QComboBox>(&k, "EzbBasis");
        ASSERT_TRUE(basis->isEnabled());
        EXPECT_EQ(basis->currentText(), "Euro");
        // The entry is found by the code stored as its data, since the visible text is a name such
        // as "Euro".
        basis->setCurrentIndex(basis->findData(QStringLiteral("USD")));
        waehle(k, "CNY");
        QTest::mouseClick(kind<QAbstractButton>(&k, "EzbUebernehmen"), Qt::LeftButton);
    });
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit3")->text(), "US-Dollar");
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit4")->text(), "USD");
    // Cut at 20 characters.
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit5")->text(), "Chinesischer Renminb");
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit6")->text(), "CNY");
    // Both rates are per euro, so 7.8934 yuan divided by 1.0876 dollars gives the yuan for one
    // dollar.
    EXPECT_EQ(kursfeld(), texte::q(ezbwahl::feldtext(7.8934L / 1.0876L)));
    EXPECT_EQ(kursfeld(), "7,257631482");

    // With the euro as base the file's digits go in as they are.
    imEzbFenster([&](EzbKurse& k) {
        // The base isn't chosen here: the window starts with the euro again although the last
        // round took the dollar. The names from that round must be overwritten.
        waehle(k, "GBP");
        druecke(k, Qt::Key_Return);
    });
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit3")->text(), "Euro");
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit4")->text(), "EUR");
    EXPECT_EQ(kind<Eingabe>(&form3, "Edit5")->text(), "Pfund Sterling");
    EXPECT_EQ(kursfeld(), "0,85873");
}

TEST_F(EzbKurseTest, geladeneKurseDieNichtGespeichertWerdenKonntenSagenDas) {
    // Where the program's folder should be, there is a file.
    const std::filesystem::path ordner = zwischenspeicher::ordner();
    // With a file in the folder's place nothing can be written below it, whatever rights the user
    // has. The stream is a temporary, so its text is on disk before the dialog opens.
    std::filesystem::remove_all(ordner);
    std::ofstream(ordner) << "kein Ordner";
    oeffne(13);
    imEzbFenster([&](EzbKurse& k) {
        EXPECT_TRUE(standRot(k));
        EXPECT_TRUE(stand(k).startsWith("EZB-Referenzkurse vom " + heuteText() +
                                        ", eben geladen\nDie Kurse wurden nicht gespeichert: "))
            << stand(k).toStdString();
        // Failing to save doesn't spoil the download: the list is complete and a rate can still be
        // taken.
        EXPECT_EQ(liste(k)->topLevelItemCount(), 5);
        waehle(k, "JPY");
        druecke(k, Qt::Key_Return);
    });
    EXPECT_EQ(kursfeld(), "157,23");
    EXPECT_EQ(lies(ordner), "kein Ordner");
    // Where the folder is not the test's own (see SetUp), a later test needs this name free again.
    std::filesystem::remove(ordner);
}

TEST_F(EzbKurseTest, eineUmleitungAufDemselbenRechnerWirdGefolgtUndDerAgentNenntDasProgramm) {
    quelle("/umleitung");
    oeffne(12);
    imEzbFenster([&](EzbKurse& k) { EXPECT_FALSE(standRot(k)) << stand(k).toStdString(); });
    EXPECT_TRUE(ezbdatei::lies(lies(gespeichert()), datum::heute()).kurse);
    // form3 stays open, and the second window must already use the new source. The test can't see
    // the request itself, so it looks for the program's name in the subject of the kept file.
    quelle("/agent");
    imEzbFenster([&](EzbKurse& k) { EXPECT_FALSE(standRot(k)) << stand(k).toStdString(); });
    EXPECT_NE(lies(gespeichert()).find("<gesmes:subject>Wandlex/"), std::string::npos);
}

struct Fehlfall {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must not occur twice.
    const char* name;
    const char* pfad;
    const char* meldung; // what the failure line says
    int port = 0;        // 0: the trusted server; 1: the one with an unknown authority; 2: closed
};

class Fehlfaelle : public EzbKurseTest, public ::testing::WithParamInterface<Fehlfall> {};

// Runs once for each Fehlfall. A week-old file is kept beforehand, so the window has something to
// fall back on and the test can show that nothing was altered.
TEST_P(Fehlfaelle, zeigenWarumUndAenderWederFeldNochGespeicherteDatei) {
    const Fehlfall& f = GetParam();
    const std::string alt = behalteAlte();
    // The cases are built before a server runs and can't know its ports, so they carry an index
    // into this table: port = 1 picks fremd.
    const int ports[] = {server->gut, server->fremd, server->zu};
    quelle(f.pfad, ports[f.port]);
    oeffne(12);
    const QString vorher = kursfeld();
    imEzbFenster([&](EzbKurse& k) {
        const QString s = stand(k);
        EXPECT_TRUE(standRot(k));
        EXPECT_TRUE(s.startsWith("Laden fehlgeschlagen: ")) << s.toStdString();
        EXPECT_TRUE(s.contains(QString::fromUtf8(f.meldung))) << s.toStdString();
        // The message has to name the address that was tried, including its port.
        EXPECT_TRUE(s.contains(QStringLiteral("https://127.0.0.1:%1").arg(ports[f.port])))
            << s.toStdString();
        // The kept rates stay listed, with their day and age.
        EXPECT_TRUE(s.endsWith("Gespeichert: EZB-Referenzkurse vom " +
                               texte::q(datum::text(vorEinerWoche())) + " – 7 Tage alt."))
            << s.toStdString();
        // USD and SEK, the two currencies of the old file.
        EXPECT_EQ(liste(k)->topLevelItemCount(), 2);
        // No download is running any more, so a single Escape closes the window.
        druecke(k, Qt::Key_Escape);
        EXPECT_FALSE(k.isVisible());
    });
    EXPECT_EQ(kursfeld(), vorher);
    EXPECT_EQ(form3.Entwurf.Herkunft, "");
    EXPECT_EQ(lies(gespeichert()), alt);
}

// Each case pairs a path with a part of the message it must cause. Redirects to plain http or to
// another host are refused, while the test above follows one on the same host. The last two cases
// ask for the good path and differ only in the port, so they fail at the connection and not over
// the content.
INSTANTIATE_TEST_SUITE_P(
    Antworten, Fehlfaelle,
    ::testing::Values(Fehlfall{"html", "/html", "nicht das Tagesformat der EZB (Dokumenttyp"},
                      Fehlfall{"leer", "/leer",
                               "nicht das Tagesformat der EZB (die Datei ist leer)"},
                      Fehlfall{"abgeschnitten", "/abgeschnitten",
                               "nicht das Tagesformat der EZB (die Datei ist abgeschnitten)"},
                      Fehlfall{"namensraum", "/namensraum", "die Wurzel ist nicht gesmes:Envelope"},
                      Fehlfall{"doppelt", "/doppelt", "die Währung USD steht zweimal darin"},
                      Fehlfall{"null", "/null", "kein gültiger Kurs für USD: „0“"},
                      Fehlfall{"negativ", "/negativ", "kein gültiger Kurs für USD: „-1.1“"},
                      Fehlfall{"komma", "/komma", "kein gültiger Kurs für USD: „1,14“"},
                      Fehlfall{"exponent", "/exponent", "kein gültiger Kurs für USD: „1e5“"},
                      Fehlfall{"zukunft", "/zukunft", "ein Tag in der Zukunft"},
                      Fehlfall{"status404", "/fehlt", "HTTP-Status 404 Not Found"},
                      Fehlfall{"status503", "/besetzt", "HTTP-Status 503 Service Unavailable"},
                      Fehlfall{"nachHttp", "/nachhttp", "Umleitung abgelehnt"},
                      Fehlfall{"andererRechner", "/anderer", "Umleitung abgelehnt"},
                      Fehlfall{"zehnMegabyte", "/riesig", "die Antwort ist größer als 256 kB"},
                      Fehlfall{"zehnMegabyteOhneLaenge", "/riesig-ohne-laenge",
                               "die Antwort ist größer als 256 kB"},
                      Fehlfall{"fremdesZertifikat", "/gut", "Zertifikat nicht vertrauenswürdig", 1},
                      Fehlfall{"geschlossenerPort", "/gut", "keine Verbindung", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EzbKurseTest, eineLangsameAntwortEndetAmZeitlimit) {
    const std::string alt = behalteAlte();
    // Has to exist before the window opens, and is a named object so that it lives to the end of
    // the test; a temporary would be gone at the semicolon. The 1000 ms appear as "1 s" in the
    // message and lie well below the 30 s that imEzbFenster waits.
    const Kursabruf::Testzeitlimit limit(std::chrono::milliseconds(1000));
    quelle("/langsam");
    oeffne(12);
    imEzbFenster([&](EzbKurse& k) {
        EXPECT_TRUE(standRot(k));
        EXPECT_TRUE(stand(k).startsWith("Laden fehlgeschlagen: Zeitlimit überschritten (1 s)"))
            << stand(k).toStdString();
    });
    EXPECT_EQ(kursfeld(), "0");
    EXPECT_EQ(lies(gespeichert()), alt);
}

TEST_F(EzbKurseTest, escHaeltDenDownloadAnUndErstDasZweiteEscSchliesst) {
    const std::string alt = behalteAlte();
    quelle("/langsam");
    oeffne(12);
    imEzbFenster(
        [&](EzbKurse& k) {
            // Gives the request time to get under way. The answer must still be pending
            // afterwards, or there would be nothing left to stop.
            QTest::qWait(300);
            ASSERT_TRUE(k.abruf().laeuft());
            EXPECT_TRUE(stand(k).startsWith("Wird geladen: https://127.0.0.1:"));
            // The window stays usable while it loads.
            waehle(k, "SEK");
            waehle(k, "USD");
            // The first Escape only stops the download and leaves the window open with the failure
            // shown; the second one closes it.
            druecke(k, Qt::Key_Escape);
            EXPECT_FALSE(k.abruf().laeuft());
            EXPECT_TRUE(k.isVisible());
            EXPECT_TRUE(stand(k).startsWith("Laden fehlgeschlagen: abgebrochen"))
                << stand(k).toStdString();
            EXPECT_TRUE(standRot(k));
            druecke(k, Qt::Key_Escape);
            EXPECT_FALSE(k.isVisible());
        },
        false);
    EXPECT_EQ(kursfeld(), "0");
    EXPECT_EQ(lies(gespeichert()), alt);
}

TEST_F(EzbKurseTest, nurHttpsUndEineLesbareZertifikatsdatei) {
    // Set directly because quelle() can only write https addresses.
    qputenv("WANDLEX_KURSQUELLE",
            QStringLiteral("http://127.0.0.1:%1/gut").arg(server->gut).toUtf8());
    oeffne(13);
    imEzbFenster([&](EzbKurse& k) {
        EXPECT_TRUE(stand(k).startsWith("Laden fehlgeschlagen: nur https-Adressen sind erlaubt"))
            << stand(k).toStdString();
        // Nothing kept, nothing to take.
        EXPECT_TRUE(stand(k).endsWith("Keine gespeicherten Kurse."));
        EXPECT_EQ(liste(k)->topLevelItemCount(), 0);
        EXPECT_FALSE(kind<QAbstractButton>(&k, "EzbUebernehmen")->isEnabled());
        // With an empty list Return must not close the window as if a rate had been taken;
        // imEzbFenster closes it afterwards.
        druecke(k, Qt::Key_Return);
        EXPECT_TRUE(k.isVisible());
    });
    // Back to an address that would work, so the missing certificate file is the only reason to
    // fail.
    quelle("/gut");
    qputenv("WANDLEX_KURSQUELLE_CA",
            QByteArray::fromStdString((cache.pfad() / "fehlt.pem").string()));
    imEzbFenster([&](EzbKurse& k) {
        EXPECT_TRUE(stand(k).startsWith("Laden fehlgeschlagen: Zertifikatsdatei nicht lesbar"))
            << stand(k).toStdString();
    });
    // Neither attempt may leave a file behind or touch the rate.
    EXPECT_FALSE(std::filesystem::exists(gespeichert()));
    EXPECT_EQ(kursfeld(), "0");
}

TEST(Kursknopf, stehtZwischenFertigUndAbbrechen) {
    TForm3 form3;
    form3.Entwurf = TEntwurf{1.5L, 2, "US-Dollar", "$", "Deutsche Mark", "DM"};
    form3.Uebernahme = true;
    form3.Typ = 12;
    form3.oeffneModal();
    fenstertest::verarbeite();
    EXPECT_EQ(fenstertest::tabFolge(&form3, 4),
              (QStringList{"Edit2", "BitBtn1", "KursLaden", "BitBtn2"}));
    const auto tasten = fenstertest::altTasten(&form3);
    // One Alt key in the whole dialog, so no other can clash with it.
    EXPECT_EQ(tasten.count(QChar('e')), 1u);
    EXPECT_EQ(tasten.size(), 1u);
    form3.close();
    fenstertest::verarbeite();
}

TEST(Kursknopf, nurDieWaehrungsvariantenBietenDieKurse) {
    TForm3 form3;
    // One form3 serves all types in turn, so the button must also disappear again: it shows for 12
    // and 13 and has to be gone for 24.
    for (std::uint8_t typ : {11, 12, 13, 24, 34}) {
        form3.Typ = typ;
        form3.Entwurf = TEntwurf{2.0L, 3, "Elle", "E", "Meter", "m"};
        form3.Uebernahme = false;
        form3.oeffneModal();
        fenstertest::verarbeite();
        // isVisible() is true only while the dialog itself is shown, so this comes before close().
        // int(typ) makes a failure print the number instead of a character.
        EXPECT_EQ(kind<QAbstractButton>(&form3, "KursLaden")->isVisible(), typ == 12 || typ == 13)
            << int(typ);
        form3.close();
        fenstertest::verarbeite();
    }
}

TEST_F(EzbKurseTest, dasBlattZeigtDieHerkunftBisDerKursVonHandGeaendertWird) {
    // The program brings its own Form3, so the fixture's form3 stays unused here; only its server
    // and cache folder matter. That is also why imEzbFenster, which clicks in form3, can't be
    // used.
    Programm programm;
    TForm2& form2 = programm.form2();
    auto nimmDenDollar = [this](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        fenstertest::wennModal("EzbKurse", [](QWidget* w) {
            auto& k = *static_cast<EzbKurse*>(w);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !k.abruf().laeuft(); }, 30000));
            // The dollar is already chosen in this variant, so Return is enough to take its rate.
            druecke(k, Qt::Key_Return);
        });
        QTest::mouseClick(kind<QAbstractButton>(dialog, "KursLaden"), Qt::LeftButton);
        fenstertest::verarbeite();
        // After the bank's window closes, the focus must be on BitBtn1, so that a second Return
        // confirms the rate dialog.
        QWidget* fertig = dialog->focusWidget();
        ASSERT_NE(fertig, nullptr);
        EXPECT_EQ(fertig->objectName(), "BitBtn1");
        QTest::keyClick(fertig, Qt::Key_Return);
    };
    // Registered before the sheet is opened, because with type 12 the sheet asks for its rate
    // through Form3 on the way.
    fenstertest::wennModal("Form3", nimmDenDollar);
    programm.sitzung.Typ = 12;
    form2.oeffneModal();
    fenstertest::verarbeite();
    ASSERT_TRUE(form2.isVisible());
    auto* stand = kind<QLabel>(&form2, "KursStand");
    EXPECT_EQ(kind<QLabel>(&form2, "Label1")->text(), "1 US-Dollar = 1,798299007 Deutsche Mark");
    EXPECT_EQ(stand->text(), "EZB-Referenzkurs vom " + heuteText());
    EXPECT_TRUE(stand->isVisible());
    EXPECT_EQ(programm.sitzung.Datenblatt.KursStand,
              "EZB-Referenzkurs vom " + datum::text(datum::heute()));

    // Printed without a printer: the PDF's header carries the origin and the print day.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Dokumentordner dokumente;
        meldung::Testantworten antworten(meldung::Antwort::Ok);
        fenstertest::wennModal("Form4", [](QWidget* form4) {
            QTest::mouseClick(kind<RadioGruppe>(form4, "RG1")->eintrag(0), Qt::LeftButton);
            QTest::mouseClick(kind<QAbstractButton>(form4, "Button1"), Qt::LeftButton);
        });
        QTest::mouseClick(kind<QAbstractButton>(&form2, "Button3"), Qt::LeftButton);
        fenstertest::verarbeite();
        // The file is found without knowing its name: exactly one PDF may lie in the folder.
        const QStringList pdfs = QDir(dokumente.pfad()).entryList({QStringLiteral("*.pdf")});
        ASSERT_EQ(pdfs.size(), 1);
        const Werkzeuglauf text =
            fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")},
                      dokumente.pfad() + QLatin1Char('/') + pdfs[0]);
        ASSERT_TRUE(text.beendet);
        const QString inhalt = QString::fromUtf8(text.ausgabe);
        EXPECT_TRUE(inhalt.contains("EZB-Referenzkurs vom " + heuteText())) << text.ausgabe.data();
        EXPECT_TRUE(inhalt.contains("Gedruckt am " + heuteText())) << text.ausgabe.data();
        form2.activateWindow();
        fenstertest::verarbeite();
    }

    // "&Kurs ändern" with another rate typed: the origin goes.
    fenstertest::wennModal("Form3", [](QWidget* dialog) {
        dialog->activateWindow();
        fenstertest::verarbeite();
        QWidget* feld = dialog->focusWidget();
        ASSERT_NE(feld, nullptr);
        // Selects the old rate first, so that the typed digits replace it instead of being added.
        // Two Tabs then lead over Edit2 to BitBtn1, and the focus is asked for anew before each
        // key because it has moved.
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, "1,8");
        QTest::keyClick(feld, Qt::Key_Tab);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(kind<QAbstractButton>(&form2, "Button6"), Qt::LeftButton);
    fenstertest::verarbeite();
    // The L matters: where long double is wider than double, 1.8 and 1.8L are different numbers.
    EXPECT_EQ(programm.sitzung.Datenblatt.Kurs, 1.8L);
    EXPECT_EQ(programm.sitzung.Datenblatt.KursStand, "");
    EXPECT_FALSE(stand->isVisible());

    // Strg+Z brings back the lists with the bank's rate and its origin.
    tabellentest::strgZ(&form2);
    EXPECT_EQ(kind<QLabel>(&form2, "Label1")->text(), "1 US-Dollar = 1,798299007 Deutsche Mark");
    EXPECT_EQ(programm.sitzung.Datenblatt.KursStand,
              "EZB-Referenzkurs vom " + datum::text(datum::heute()));
    EXPECT_EQ(stand->text(), "EZB-Referenzkurs vom " + heuteText());
    EXPECT_TRUE(stand->isVisible());
    form2.close();
    fenstertest::verarbeite();
}

} // namespace
