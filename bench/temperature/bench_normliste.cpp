#include "core/sitzung/sitzung.h"
#include "gui/temperature/form5.h"
#include "gui/ui/listbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// The Kelvin norm list on the real window: 501 records, each compared with every row before
// it and inserted into the three lists, with the gauge moving once per record.
void KelvinNormliste(benchmark::State& state) {
    Sitzung sitzung;
    sitzung.Typ = 41;
    TForm5 form5(sitzung);
    form5.oeffneModal();
    QApplication::processEvents();
    form5.findChild<QRadioButton*>(QStringLiteral("RB1"))->click();
    auto* knopf = form5.findChild<QAbstractButton*>(QStringLiteral("Button5"));
    auto* kelvin = form5.findChild<ListBox*>(QStringLiteral("ListBox1"));

    for (auto _ : state) {
        knopf->click();
        benchmark::DoNotOptimize(kelvin->anzahl());
    }
    if (kelvin->anzahl() != 501)
        state.SkipWithError("the Kelvin norm list has not 501 rows");
    form5.close();
}
BENCHMARK(KelvinNormliste)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

} // namespace
