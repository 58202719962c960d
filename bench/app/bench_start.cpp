// Start-up time (process start to main window shown, offscreen) and resident memory of the
// program after start and after a norm list. The benchmark starts itself as the program.
#include "gui/app/anwendung.h"
#include "gui/app/fenstersymbol.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/sheet/form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn in starte, so the child gets this process's environment, including the
// platform set there just before.
extern char** environ;

namespace {

// Reads the file word by word until the VmRSS label, after which the next word is the number in
// kB; -1 when the label never comes.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string wort;
    while (status >> wort)
        if (wort == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

// The program as it starts; reports on stdout when the main window is shown.
int alsProgramm(int argc, char* argv[], bool mitNormliste) {
    QApplication app(argc, argv);
    Fenstersymbol symbol;
    anwendung::richteEin(app);
    Programm programm;
    programm.form1().show();
    symbol.setzeNachDemErstenBild(app, programm.form1());
    QApplication::processEvents();
    std::printf("%ld\n", residentKb());
    // Standard output is a pipe here and therefore fully buffered: without the flush the number
    // would reach the parent only later, and the start-up time would come out too long.
    std::fflush(stdout);
    if (mitNormliste) {
        programm.sitzung.Typ = 11;
        programm.form2().oeffneModal();
        auto* knopf = programm.form2().findChild<QAbstractButton*>(QStringLiteral("Button4"));
        if (knopf)
            knopf->click();
        QApplication::processEvents();
        std::printf("%ld\n", residentKb());
        std::fflush(stdout);
    }
    return 0;
}

struct Lauf {
    double sekundenBisFenster = 0;
    long kbNachStart = 0;
    long kbNachNormliste = 0;
};

// Runs this executable again with the option in modus, its stdout on a pipe, and reads up to two
// numbers from it. The arrival of the first ends the timing. If no pipe can be made, the result is
// all zeros.
Lauf starte(const char* modus) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    char selbst[] = "/proc/self/exe";
    char* argumente[] = {selbst, const_cast<char*>(modus), nullptr};
    // The last argument 0 keeps a platform that the caller has already chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const auto beginn = std::chrono::steady_clock::now();
    pid_t kind = 0;
    posix_spawn(&kind, selbst, &aktionen, nullptr, argumente, environ);
    // The parent must give up its own write end, or the pipe never reports its end and the second
    // fscanf below would wait forever when the child prints only one number.
    close(rohr[1]);
    FILE* ausgabe = fdopen(rohr[0], "r");
    Lauf lauf;
    if (std::fscanf(ausgabe, "%ld", &lauf.kbNachStart) == 1)
        lauf.sekundenBisFenster =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    // With "--als-programm" only one number comes, so this read meets the end of the pipe and the
    // value stays 0.
    if (std::fscanf(ausgabe, "%ld", &lauf.kbNachNormliste) != 1)
        lauf.kbNachNormliste = 0;
    std::fclose(ausgabe);
    // Waits for the child to end, so that one run does not overlap the next.
    waitpid(kind, nullptr, 0);
    posix_spawn_file_actions_destroy(&aktionen);
    return lauf;
}

void BM_StartBisHauptfenster(benchmark::State& state) {
    for (auto _ : state) {
        const Lauf lauf = starte("--als-programm");
        state.SetIterationTime(lauf.sekundenBisFenster);
    }
}
BENCHMARK(BM_StartBisHauptfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SpeicherNachStartUndNormliste(benchmark::State& state) {
    Lauf lauf;
    for (auto _ : state)
        lauf = starte("--als-programm-mit-normliste");
    state.counters["RSS_Start_MB"] = static_cast<double>(lauf.kbNachStart) / 1024.0;
    state.counters["RSS_Normliste_MB"] = static_cast<double>(lauf.kbNachNormliste) / 1024.0;
}
BENCHMARK(BM_SpeicherNachStartUndNormliste)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char* argv[]) {
    // The child's options are handled before the benchmark library sees the arguments. strcmp
    // compares whole strings, so the longer option does not match here.
    if (argc > 1 && std::strcmp(argv[1], "--als-programm") == 0)
        return alsProgramm(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--als-programm-mit-normliste") == 0)
        return alsProgramm(argc, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
