// "&Berechnen" of the two-unit sheet with Qt's accessibility switched on all along, as for a
// user whose screen reader runs, at 1,000 to 10,000 records in the lists: its cost must not
// grow with them (under 16 ms at 10,000). The cost shows only where Qt talks to a screen
// reader's bus: scripts/bench_zugang.sh runs this on an X server with an accessibility bus of
// its own; offscreen, Qt has no bridge to feed.
#include "gui/app/programm.h"
#include "gui/sheet/form2.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A screen reader asks for the rows of a list it shows.
void liesBaum(const QWidget* w) {
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))) {
        for (int k = 0; k < i->childCount() && k < 50; ++k)
            if (QAccessibleInterface* kind = i->child(k))
                (void)kind->text(QAccessible::Name);
    }
}

void BM_BerechnenMitZugang(benchmark::State& state) {
    Programm programm;
    programm.sitzung.Typ = 11;
    TForm2& form2 = programm.form2();
    form2.oeffneModal();
    QApplication::processEvents();
    auto* edit1 = form2.findChild<Eingabe*>(QStringLiteral("Edit1"));
    auto* berechnen = form2.findChild<QAbstractButton*>(QStringLiteral("Button2"));
    auto* loeschen = form2.findChild<QAbstractButton*>(QStringLiteral("Button5"));
    auto* ok = form2.findChild<QAbstractButton*>(QStringLiteral("Button7"));
    const int n = static_cast<int>(state.range(0));
    // On while the lists fill, as for a user whose screen reader runs all along.
    QAccessible::setActive(true);
    for (int i = form2.ListBox1()->anzahl(); i < n; ++i) {
        edit1->setText(QString::number(i + 1));
        berechnen->click();
    }
    if (form2.ListBox1()->anzahl() != n) {
        state.SkipWithError("lists not filled");
        return;
    }
    liesBaum(form2.ListBox1());
    liesBaum(form2.findChild<const ListBox*>(QStringLiteral("ListBox2")));
    for (auto _ : state) {
        state.PauseTiming();
        edit1->setFocus();
        edit1->setText(QStringLiteral("1234,5"));
        state.ResumeTiming();
        berechnen->click(); // a new record among n
        state.PauseTiming();
        if (form2.ListBox1()->anzahl() != n + 1)
            state.SkipWithError("record not added");
        loeschen->click(); // the current record goes again
        ok->click();
        state.ResumeTiming();
    }
    QAccessible::setActive(false);
    form2.close();
}
BENCHMARK(BM_BerechnenMitZugang)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
