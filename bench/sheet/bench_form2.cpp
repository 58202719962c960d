// The two-unit sheet on its real widgets, offscreen: the 500-record norm list, one
// computation with 500 records in the lists, and handing the 500 records on.
#include "gui/app/programm.h"
#include "gui/dialog/dateiwahl.h"
#include "gui/dialog/meldung.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

struct Blatt {
    Blatt() {
        programm.sitzung.Typ = 11;
        form2.oeffneModal();
        QApplication::processEvents();
    }
    ~Blatt() { form2.close(); }
    template <typename T = QAbstractButton> T* w(const char* name) {
        return form2.findChild<T*>(QString::fromLatin1(name));
    }
    Programm programm;
    TForm2& form2 = programm.form2();
};

void BM_Normliste(benchmark::State& state) {
    Blatt blatt;
    QAbstractButton* normliste = blatt.w("Button4");
    for (auto _ : state) {
        normliste->click();
        if (blatt.form2.ListBox1()->anzahl() != 500)
            state.SkipWithError("norm list incomplete");
    }
}
BENCHMARK(BM_Normliste)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();

// The scale calculation at 1 : 25.000 (cm on the map, m in nature): its 500-record norm list.
void BM_MassstabNormliste(benchmark::State& state) {
    Programm programm;
    programm.sitzung.Typ = 53;
    TMassstab massstab;
    massstab.Zahl = 25000;
    programm.massstab().setzeMassstab(massstab);
    // The scale dialog opens with the sheet: accepted as it is offered, once it is up.
    QTimer warten;
    warten.setInterval(1);
    QObject::connect(&warten, &QTimer::timeout, [&programm, &warten] {
        TMassstabDialog& dialog = programm.massstab();
        if (QApplication::activeModalWidget() != &dialog || dialog.aktivierungAusstehend())
            return;
        warten.stop();
        dialog.findChild<QAbstractButton*>(QStringLiteral("MassstabOk"))->click();
    });
    warten.start();
    TForm2& form2 = programm.form2();
    form2.oeffneModal();
    for (int i = 0; i < 1000 && programm.sitzung.Datenblatt.Kurs == 0.0L; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    auto* normliste = form2.findChild<QAbstractButton*>(QStringLiteral("Button4"));
    if (programm.sitzung.Datenblatt.Kurs != 250.0L || !normliste) {
        state.SkipWithError("no scale accepted");
        return;
    }
    for (auto _ : state) {
        normliste->click();
        if (form2.ListBox1()->anzahl() != 500)
            state.SkipWithError("norm list incomplete");
    }
    form2.close();
}
BENCHMARK(BM_MassstabNormliste)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

void BM_BerechnenBei500(benchmark::State& state) {
    Blatt blatt;
    blatt.w("Button4")->click();
    auto* edit1 = blatt.w<Eingabe>("Edit1");
    QAbstractButton* berechnen = blatt.w("Button2");
    QAbstractButton* loeschen = blatt.w("Button5");
    QAbstractButton* ok = blatt.w("Button7");
    for (auto _ : state) {
        state.PauseTiming();
        edit1->setFocus();
        edit1->setText(QStringLiteral("1234,5"));
        state.ResumeTiming();
        berechnen->click(); // a new record among 500
        state.PauseTiming();
        if (blatt.form2.ListBox1()->anzahl() != 501)
            state.SkipWithError("record not added");
        loeschen->click(); // the current record goes again
        ok->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BerechnenBei500)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

// "Alle Datensätze kopieren" on a list of 500 records: the table text onto the clipboard.
void BM_AlleKopieren500(benchmark::State& state) {
    Blatt blatt;
    blatt.w("Button4")->click();
    auto* liste = blatt.form2.findChild<ListBox*>(QStringLiteral("ListBox1"));
    QAction* alle = liste->findChild<QAction*>(QStringLiteral("AktionAllesKopieren"));
    if (!alle || liste->anzahl() != 500) {
        state.SkipWithError("no list of 500 records to copy");
        return;
    }
    for (auto _ : state) {
        alle->trigger();
        benchmark::DoNotOptimize(QApplication::clipboard()->text().size());
    }
}
BENCHMARK(BM_AlleKopieren500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

#ifdef WANDLEX_XLSX
// "Als Excel-Tabelle speichern …" on a list of 500 records: the workbook written whole,
// flushed to the disk and renamed over the one of the run before (as after "Ja").
void BM_Xlsx500(benchmark::State& state) {
    Blatt blatt;
    blatt.w("Button4")->click();
    auto* liste = blatt.form2.findChild<ListBox*>(QStringLiteral("ListBox1"));
    QAction* xlsx = liste->findChild<QAction*>(QStringLiteral("AktionXlsx"));
    if (!xlsx || liste->anzahl() != 500) {
        state.SkipWithError("no list of 500 records to save");
        return;
    }
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("liste.xlsx"));
    dateiwahl::Testwahl wahl(datei);
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    for (auto _ : state) {
        xlsx->trigger();
        if (!antworten.aufrufe().empty() || !QFileInfo::exists(datei))
            state.SkipWithError("workbook not written");
    }
}
BENCHMARK(BM_Xlsx500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
#endif

} // namespace
