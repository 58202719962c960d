// "&Drucken" on a CUPS queue says what became of the job, as the print server tells it:
// printed, waiting in a paused queue, refused with the server's reason, or a server that does
// not answer. Runs against a cupsd of its own (privates_cups.sh), whose queues it changes.
#include "euro_druckoptionen.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckserver.h"
#include "gui/storage/einstellungen.h"
#include "support/fenstertest.h"
#include "support/pdfwerkzeug.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

using fenstertest::kind;

namespace {

// Runs a CUPS tool against the test's own server; its standard output.
QString cups(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Druckserver : public EuroDruckoptionen {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("WANDLEX_PRIVATES_CUPS"))
            GTEST_SKIP() << "only with a cupsd of its own (privates_cups.sh)";
        EuroDruckoptionen::SetUp();
    }
    void TearDown() override {
        lasseServerWeiter(); // also after a failed assertion, for the tests after it
        if (form4)
            EuroDruckoptionen::TearDown();
        for (const QString& q : m_warteschlangen)
            cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), q});
    }
    // A queue that prints into nothing, taken for the print options as if chosen earlier.
    void nimm(const QString& name) {
        cups(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
              QStringLiteral("file:///dev/null"), QStringLiteral("-m"), QStringLiteral("raw")});
        m_warteschlangen << name;
        ASSERT_TRUE(
            einstellungen::schreibe(QStringLiteral("drucker/warteschlange"), name).isEmpty());
    }
    // "&Drucken", its messages.
    std::vector<meldung::Aufruf> drucke() {
        meldung::Testantworten antworten(meldung::Antwort::Ok);
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "Button1"), Qt::LeftButton);
        return antworten.aufrufe();
    }
    // The test's cupsd stopped: it takes connections and answers nothing until it goes on.
    void halteServerAn() {
        m_cupsd = static_cast<pid_t>(qEnvironmentVariableIntValue("WANDLEX_CUPSD_PID"));
        ASSERT_GT(m_cupsd, 0);
        ASSERT_EQ(::kill(m_cupsd, SIGSTOP), 0);
    }
    void lasseServerWeiter() {
        if (m_cupsd > 0)
            ::kill(m_cupsd, SIGCONT);
        m_cupsd = 0;
    }
    // Presses "Abbrechen" in the waiting box after `ms`; `gesehen` tells whether it showed.
    void brichWartenAb(int ms, bool& gesehen) {
        QTimer::singleShot(ms, form4.get(), [this, &gesehen] {
            auto* kasten = form4->findChild<QProgressDialog*>(QStringLiteral("Druckserverwarten"));
            ASSERT_TRUE(kasten);
            gesehen = kasten->isVisible();
            auto* abbrechen = kasten->findChild<QPushButton*>();
            ASSERT_TRUE(abbrechen);
            EXPECT_EQ(abbrechen->text(), QStringLiteral("Abbrechen"));
            QTest::mouseClick(abbrechen, Qt::LeftButton);
        });
    }
    // Runs `aktion` while "Abbrechen" is pressed in the waiting box after 1.5 s, then lets the
    // server go on: whether the box showed, and how long the action took.
    struct Abbruch {
        bool gesehen = false;
        qint64 dauer = 0;
    };
    Abbruch brichAbWaehrend(const std::function<void()>& aktion) {
        Abbruch a;
        brichWartenAb(1500, a.gesehen);
        QElapsedTimer uhr;
        uhr.start();
        aktion();
        a.dauer = uhr.elapsed();
        lasseServerWeiter();
        return a;
    }
    // "&Drucken" ended by "Abbrechen": at once, without a word, and the options stay open.
    void druckeUndBrichAb() {
        std::vector<meldung::Aufruf> m;
        const Abbruch a = brichAbWaehrend([&] { m = drucke(); });
        EXPECT_TRUE(a.gesehen);
        EXPECT_TRUE(m.empty());
        EXPECT_LT(a.dauer, 10000);
        EXPECT_TRUE(form4->isVisible());
    }
    QString auftraege(const QString& q, const char* welche) {
        return cups(QStringLiteral("lpstat"),
                    {QStringLiteral("-W"), QString::fromLatin1(welche), QStringLiteral("-o"), q});
    }
    // Waits up to 20 s until the queue has a job of this kind.
    bool warteAufAuftrag(const QString& q, const char* welche) {
        QElapsedTimer uhr;
        uhr.start();
        while (auftraege(q, welche).isEmpty() && uhr.elapsed() < 20000)
            QTest::qWait(100);
        return !auftraege(q, welche).isEmpty();
    }

    QStringList m_warteschlangen;
    pid_t m_cupsd = 0;
};

TEST_F(Druckserver, einAngenommenerAuftragSchliesstOhneWort) {
    nimm(QStringLiteral("Gut"));
    oeffne();
    EXPECT_TRUE(drucke().empty());
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(warteAufAuftrag(QStringLiteral("Gut"), "completed"));
}

// What reaches the queue is the whole document on the printer's paper, in the orientation
// the options chose, with the printer's options beside it.
TEST_F(Druckserver, dieSeitenKommenGanzInDerWarteschlangeAn) {
    nimm(QStringLiteral("Ganz"));
    oeffne();
    QTest::mouseClick(kind<QAbstractButton>(form4.get(), "RB2"), Qt::LeftButton); // Querformat
    const int seiten = form4->layout().SeitenAnzahl;
    ASSERT_GT(seiten, 1);
    EXPECT_TRUE(drucke().empty());
    ASSERT_TRUE(warteAufAuftrag(QStringLiteral("Ganz"), "completed"));

    // The server keeps each job's document and its attributes in its spool folder.
    const QDir spool(
        QFileInfo(qEnvironmentVariable("CUPS_SERVER")).dir().filePath(QStringLiteral("spool")));
    const QStringList dokumente =
        spool.entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Time);
    ASSERT_FALSE(dokumente.isEmpty());
    const QString dokument = spool.filePath(dokumente.front());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {dokument});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(seiten))))
        << text.toStdString();
    const QRegularExpressionMatch groesse =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(text);
    ASSERT_TRUE(groesse.hasMatch()) << text.toStdString();
    EXPECT_GT(groesse.captured(1).toDouble(), groesse.captured(2).toDouble()); // landscape
    const Werkzeuglauf lauf = fuehreAus(QStringLiteral("pdftotext"), {}, dokument);
    ASSERT_TRUE(lauf.beendet);
    EXPECT_TRUE(lauf.ausgabe.contains("130,00")) << lauf.ausgabe.toStdString();
    EXPECT_TRUE(lauf.ausgabe.contains("254,26")) << lauf.ausgabe.toStdString();

    QFile steuerung(spool.filePath(QLatin1Char('c') + dokumente.front().mid(1, 5)));
    ASSERT_TRUE(steuerung.open(QIODevice::ReadOnly)) << steuerung.fileName().toStdString();
    const QByteArray merkmale = steuerung.readAll();
    for (const char* m : {"landscape", "media", "A4", "sides", "one-sided"})
        EXPECT_TRUE(merkmale.contains(m)) << m;
}

TEST_F(Druckserver, eineAngehalteneWarteschlangeHaeltDenAuftrag) {
    nimm(QStringLiteral("Q1"));
    cups(QStringLiteral("cupsdisable"), {QStringLiteral("Q1")});
    oeffne();
    const std::vector<meldung::Aufruf> m = drucke();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text.toStdString(),
              "Der Ausdruck wartet in der Warteschlange „Q1“, die angehalten ist.");
    EXPECT_FALSE(form4->isVisible()); // the job is there and prints once the queue goes on
    EXPECT_FALSE(auftraege(QStringLiteral("Q1"), "not-completed").isEmpty());
    cups(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("Q1")});
}

TEST_F(Druckserver, eineAbweisendeWarteschlangeNenntDenGrund) {
    nimm(QStringLiteral("Zu"));
    cups(QStringLiteral("cupsreject"),
         {QStringLiteral("-r"), QStringLiteral("Papierstau in Fach 2"), QStringLiteral("Zu")});
    oeffne();
    const std::vector<meldung::Aufruf> m = drucke();
    ASSERT_EQ(m.size(), 1u);
    const std::string text = m[0].text.toStdString();
    EXPECT_NE(text.find("nicht gedruckt"), std::string::npos) << text;
    EXPECT_NE(text.find("„Zu“"), std::string::npos) << text;
    EXPECT_NE(text.find("Papierstau in Fach 2"), std::string::npos) << text;
    EXPECT_TRUE(form4->isVisible());
    EXPECT_TRUE(auftraege(QStringLiteral("Zu"), "all").isEmpty());
}

// The queue goes away while the print options are open.
TEST_F(Druckserver, eineEntfernteWarteschlangeWirdGemeldet) {
    nimm(QStringLiteral("Weg"));
    oeffne();
    cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Weg")});
    const std::vector<meldung::Aufruf> m = drucke();
    ASSERT_EQ(m.size(), 1u);
    const std::string text = m[0].text.toStdString();
    EXPECT_NE(text.find("nicht gedruckt"), std::string::npos) << text;
    EXPECT_NE(text.find("„Weg“"), std::string::npos) << text;
    EXPECT_NE(text.find("Grund: "), std::string::npos) << text;
    EXPECT_TRUE(form4->isVisible());
}

// A server that takes the connection and answers nothing: after 30 s the job ends with a
// message, and nothing was sent.
TEST_F(Druckserver, einServerOhneAntwortEndetNach30Sekunden) {
    nimm(QStringLiteral("Stumm"));
    oeffne();
    ASSERT_NO_FATAL_FAILURE(halteServerAn());
    QElapsedTimer uhr;
    uhr.start();
    const std::vector<meldung::Aufruf> m = drucke();
    const qint64 dauer = uhr.elapsed();
    lasseServerWeiter();
    ASSERT_EQ(m.size(), 1u);
    const std::string text = m[0].text.toStdString();
    EXPECT_NE(text.find("antwortet nicht"), std::string::npos) << text;
    EXPECT_NE(text.find("„Stumm“"), std::string::npos) << text;
    EXPECT_LT(dauer, 45000);
    EXPECT_TRUE(form4->isVisible());
}

// Printed from the preview into a refusing queue: the same truth as after "&Drucken".
TEST_F(Druckserver, ausDerVorschauInEineAbweisendeWarteschlange) {
    nimm(QStringLiteral("ZuVorschau"));
    cups(QStringLiteral("cupsreject"),
         {QStringLiteral("-r"), QStringLiteral("Wartung"), QStringLiteral("ZuVorschau")});
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    ASSERT_TRUE(druckeAusDerVorschau());
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const std::string text = antworten.aufrufe()[0].text.toStdString();
    EXPECT_NE(text.find("nicht gedruckt"), std::string::npos) << text;
    EXPECT_NE(text.find("Wartung"), std::string::npos) << text;
    EXPECT_TRUE(form4->isVisible());
}

// While the server is asked, the window answers, and "Abbrechen" ends the wait at once.
TEST_F(Druckserver, dasWartenLaesstSichAbbrechen) {
    nimm(QStringLiteral("Langsam"));
    oeffne();
    ASSERT_NO_FATAL_FAILURE(halteServerAn());
    druckeUndBrichAb();
}

// A server that takes the connection and answers nothing when the options open: every Qt
// printer, a PDF one too, begins by asking it for its printers and would hold the window for
// good. The server is asked beside the window first; after "Abbrechen" the options say why
// and close.
TEST_F(Druckserver, einStummerServerBeimOeffnenHaeltDasFensterNicht) {
    nimm(QStringLiteral("StummAuf"));
    ASSERT_NO_FATAL_FAILURE(halteServerAn());
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    const Abbruch a = brichAbWaehrend([&] { oeffne(); });
    EXPECT_TRUE(a.gesehen);
    EXPECT_LT(a.dauer, 10000);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const std::string text = antworten.aufrufe()[0].text.toStdString();
    EXPECT_NE(text.find("antwortet nicht"), std::string::npos) << text;
    EXPECT_FALSE(form4->isVisible());
    // Once the server answers again, the options open as ever.
    oeffne();
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(antworten.aufrufe().size(), 1u);
}

// "Drucker …" with a silent server: Qt's print dialog would ask it for its printers and hold
// the window; the server is asked first, and the options stay open.
TEST_F(Druckserver, einStummerServerVorDemDruckdialog) {
    nimm(QStringLiteral("StummDialog"));
    oeffne();
    ASSERT_NO_FATAL_FAILURE(halteServerAn());
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    const Abbruch a = brichAbWaehrend([&] {
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "ButtonDrucker"), Qt::LeftButton);
    });
    EXPECT_TRUE(a.gesehen);
    EXPECT_LT(a.dauer, 10000);
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_NE(antworten.aufrufe()[0].text.toStdString().find("antwortet nicht"), std::string::npos);
    EXPECT_TRUE(form4->isVisible());
    EXPECT_FALSE(form4->findChild<QPrintDialog*>());
}

// A second click on "&Drucken" while the server is asked does not start a second job inside
// the wait: the window takes no input then, the box alone does.
TEST_F(Druckserver, einZweiterKlickWaehrendDesWartensZaehltNicht) {
    nimm(QStringLiteral("Doppelt"));
    oeffne();
    ASSERT_NO_FATAL_FAILURE(halteServerAn());
    QTimer::singleShot(200, form4.get(), [&] {
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "Button1"), Qt::LeftButton);
    });
    qsizetype kaesten = 0;
    QTimer::singleShot(1500, form4.get(), [&] {
        const auto alle =
            form4->findChildren<QProgressDialog*>(QStringLiteral("Druckserverwarten"));
        kaesten = alle.size();
        for (QProgressDialog* k : alle)
            if (k->isVisible())
                QTest::mouseClick(k->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QElapsedTimer uhr;
    uhr.start();
    const std::vector<meldung::Aufruf> m = drucke();
    const qint64 dauer = uhr.elapsed();
    lasseServerWeiter();
    EXPECT_EQ(kaesten, 1);
    EXPECT_TRUE(m.empty());
    EXPECT_LT(dauer, 10000);
    EXPECT_TRUE(auftraege(QStringLiteral("Doppelt"), "all").isEmpty());
}

// The server stops after the question before the job, while the pages are handed over: the
// window answers, and after 30 s it says that it cannot tell what became of the job.
TEST_F(Druckserver, einServerDerBeimUebergebenStehenBleibt) {
    nimm(QStringLiteral("Steht"));
    oeffne();
    const druckserver::VorDemSenden halt([this] { halteServerAn(); });
    bool geantwortet = false;
    QTimer::singleShot(3000, form4.get(), [&] {
        auto* kasten = form4->findChild<QProgressDialog*>(QStringLiteral("Druckserverwarten"));
        geantwortet = kasten && kasten->isVisible() &&
                      kasten->labelText().contains(QStringLiteral("übergeben"));
    });
    QElapsedTimer uhr;
    uhr.start();
    const std::vector<meldung::Aufruf> m = drucke();
    const qint64 dauer = uhr.elapsed();
    lasseServerWeiter();
    EXPECT_TRUE(geantwortet);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text.toStdString(),
              "Der Druckserver der Warteschlange „Steht“ antwortet nicht; ob er den Ausdruck "
              "angenommen hat, ist unbekannt.");
    EXPECT_GE(dauer, 29000);
    EXPECT_LT(dauer, 45000);
    EXPECT_TRUE(form4->isVisible());
}

// "Abbrechen" while the pages are handed over ends the wait at once; a job that reaches the
// queue once the server goes on is withdrawn.
TEST_F(Druckserver, einAbgebrochenerAuftragWirdZurueckgezogen) {
    nimm(QStringLiteral("Zurueck"));
    cups(QStringLiteral("cupsdisable"), {QStringLiteral("Zurueck")}); // the job would wait
    oeffne();
    const druckserver::VorDemSenden halt([this] { halteServerAn(); });
    druckeUndBrichAb();
    EXPECT_TRUE(warteAufAuftrag(QStringLiteral("Zurueck"), "completed"));
    EXPECT_TRUE(auftraege(QStringLiteral("Zurueck"), "not-completed").isEmpty());
}

// The server has ended (the last case: it does not come back for the others).
TEST_F(Druckserver, zuletztEinBeendeterServerWirdGemeldet) {
    nimm(QStringLiteral("Aus"));
    oeffne();
    const pid_t cupsd = static_cast<pid_t>(qEnvironmentVariableIntValue("WANDLEX_CUPSD_PID"));
    ASSERT_GT(cupsd, 0);
    ASSERT_EQ(::kill(cupsd, SIGTERM), 0);
    QElapsedTimer uhr;
    uhr.start();
    QProcess status;
    do {
        QTest::qWait(100);
        status.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        status.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"), QStringLiteral("LC_ALL=C lpstat -r")});
        status.waitForFinished(5000);
    } while (status.readAllStandardOutput().contains("is running") && uhr.elapsed() < 10000);
    uhr.restart();
    const std::vector<meldung::Aufruf> m = drucke();
    ASSERT_EQ(m.size(), 1u);
    const std::string text = m[0].text.toStdString();
    EXPECT_NE(text.find("antwortet nicht"), std::string::npos) << text;
    EXPECT_NE(text.find("„Aus“"), std::string::npos) << text;
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_TRUE(form4->isVisible());
}

} // namespace
