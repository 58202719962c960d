#include "core/sitzung/sitzung.h"
#include "gui/ui/listbox.h"
#include "gui/windchill/form6.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// "Windchill-Tabelle erstellen" on the real window: the 192 records of the chart computed,
// each put at its place by value and into the three lists, with the gauge moving.
void BM_Windchilltabelle(benchmark::State& state) {
    Sitzung sitzung;
    sitzung.Typ = 45;
    TForm6 form6(sitzung);
    form6.oeffneModal();
    QApplication::processEvents();
    auto* knopf = form6.findChild<QAbstractButton*>(QStringLiteral("Button5"));
    auto* luft = form6.findChild<ListBox*>(QStringLiteral("ListBox1"));
    for (auto _ : state) {
        knopf->click();
        benchmark::DoNotOptimize(luft->anzahl());
    }
    if (luft->anzahl() != 192)
        state.SkipWithError("the chart has not 192 rows");
    form6.close();
}
BENCHMARK(BM_Windchilltabelle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace
