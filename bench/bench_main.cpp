/*
 * Runs the benchmarks linked into it under one QApplication with the program's setup and a decimal
 * comma, offscreen unless QT_QPA_PLATFORM already names a platform.
 */
#include "core/common/zahlformat.h"
#include "gui/app/anwendung.h"
#include "gui/app/fenstersymbol.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    Fenstersymbol().setze(app);
    zahlformat::setzeDezimaltrenner(",");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
