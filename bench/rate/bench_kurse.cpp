// The bank's rates: reading a daily file of 30 currencies, and how long the event loop is
// kept from running while a slow download comes in (the local test server drips the file
// over about two seconds; a 1 ms timer measures the longest gap between its ticks).
#include "core/common/datum.h"
#include "core/rate/ezbdatei.h"
#include "gui/rate/kursabruf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Builds the file in memory, one Cube line per code. The rates count up from 1000.2345 for USD to
// 1029.2345 for ZAR, so each currency has its own value.
std::string dreissigWaehrungen() {
    static const char* codes[] = {"USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN",
                                  "RON", "SEK", "CHF", "ISK", "NOK", "TRY", "AUD", "BRL",
                                  "CAD", "CNY", "HKD", "IDR", "ILS", "INR", "KRW", "MXN",
                                  "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                    "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                    "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                    "\t<gesmes:Sender>\n\t\t<gesmes:name>Die Bank</gesmes:name>\n"
                    "\t</gesmes:Sender>\n\t<Cube>\n\t\t<Cube time='2026-12-18'>\n";
    int i = 0;
    for (const char* c : codes)
        s += "\t\t\t<Cube currency='" + std::string(c) + "' rate='" + std::to_string(1000 + i++) +
             ".2345'/>\n";
    return s + "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

void BM_Lies30Waehrungen(benchmark::State& state) {
    const std::string datei = dreissigWaehrungen();
    for (auto _ : state) {
        // The date equals the time attribute written by dreissigWaehrungen; the two must be
        // changed together.
        const ezbdatei::Lesung l = ezbdatei::lies(datei, Datum{2026, 12, 18});
        if (!l.kurse || l.kurse->kurse.size() != 30)
            state.SkipWithError("file refused");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Lies30Waehrungen)->Unit(benchmark::kMicrosecond);

// The local server of the tests, as long as the benchmark runs.
struct Server {
    Server() {
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStandardPaths::findExecutable(QStringLiteral("python3"));
        prozess.start(python, {QStringLiteral(KURSSERVER), ordner.path()});
        prozess.waitForStarted(10000);
        // Output may arrive in pieces, so this waits until a whole line is there. It also ends
        // when nothing comes for 30 s or the process stops.
        while (!prozess.canReadLine() && prozess.waitForReadyRead(30000)) {
        }
        const QStringList teile = QString::fromLatin1(prozess.readLine()).simplified().split(' ');
        // The line must have four words, the second being the port. Otherwise port stays 0, which
        // the benchmark takes as a failed start.
        if (teile.size() == 4)
            port = teile[1].toInt();
    }
    ~Server() {
        // Closing its input lets the server see end of file and gives it five seconds to finish;
        // after that it is killed and waited for once more.
        prozess.closeWriteChannel();
        if (!prozess.waitForFinished(5000))
            prozess.kill();
        prozess.waitForFinished(5000);
    }
    // Declared before prozess and so destroyed after it: the folder outlives the process that was
    // given its path.
    QTemporaryDir ordner;
    QProcess prozess;
    int port = 0;
};

void BM_LaengstePauseBeimLangsamenAbruf(benchmark::State& state) {
    Server server;
    if (!server.port) {
        state.SkipWithError("the local server did not start (python3, openssl)");
        return;
    }
    qputenv("WANDLEX_KURSQUELLE",
            QStringLiteral("https://127.0.0.1:%1/tropfen").arg(server.port).toUtf8());
    qputenv("WANDLEX_KURSQUELLE_CA", server.ordner.filePath(QStringLiteral("ca.pem")).toUtf8());
    for (auto _ : state) {
        Kursabruf abruf;
        bool fertig = false;
        bool ok = false;
        QObject::connect(&abruf, &Kursabruf::fertig, [&](const Kursabruf::Ergebnis& e) {
            fertig = true;
            ok = e.ok;
        });
        QTimer uhr;
        QElapsedTimer seitTick;
        qint64 laengste = 0;
        // Each tick compares the time since the previous one with the longest so far: gaps of 1,
        // 40 and 2 ms leave 40 ms.
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            laengste = std::max(laengste, seitTick.nsecsElapsed());
            seitTick.restart();
        });
        // Asks for millisecond accuracy, so that a long gap comes from a busy event loop rather
        // than from the timer's tolerance.
        uhr.setTimerType(Qt::PreciseTimer);
        uhr.start(1);
        seitTick.start();
        abruf.starte();
        // Sleeps until an event arrives, and the 1 ms timer keeps waking it. The loop ends only
        // through the signal fertig, which sets the flag.
        while (!fertig)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        uhr.stop();
        if (!ok)
            state.SkipWithError("download failed");
        // Nanoseconds to the seconds the library expects: 3000000 ns become 0.003 s, reported as 3
        // ms.
        state.SetIterationTime(static_cast<double>(laengste) / 1e9);
    }
    // The variables belong to the whole process, so they are removed before the server goes and do
    // not reach later benchmarks.
    qunsetenv("WANDLEX_KURSQUELLE");
    qunsetenv("WANDLEX_KURSQUELLE_CA");
}
// The count is fixed because only the gap counts as time: left to itself, the library would repeat
// the two-second download until the short gaps added up to its minimum time.
BENCHMARK(BM_LaengstePauseBeimLangsamenAbruf)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
