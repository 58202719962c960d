#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"
#include "core/print/temperaturdruck.h"
#include "gui/print/druckerwahl.h"
#include "gui/print/druckqt.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

Druckquelle euroNormliste() {
    Druckquelle q;
    q.Typ = 11;
    q.Datenblatt.Kurs = 1.95583L;
    q.Datenblatt.Name1 = "€uro";
    q.Datenblatt.Kurz1 = "€UR";
    q.Datenblatt.Name2 = "Deutsche Mark";
    q.Datenblatt.Kurz2 = "DM";
    q.Nachkomma = 2;
    q.normliste = true;
    return q;
}

// A 10-page norm list at 10 pt, A4 upright, into a PDF on the real Qt printer.
void BM_NormlisteZehnSeitenPdf(benchmark::State& state) {
    QTemporaryDir ordner;
    const Druckquelle quelle = euroNormliste();
    std::int64_t saetze = 0;
    const QString datei = ordner.filePath(QStringLiteral("liste.pdf"));
    for (auto _ : state) {
        // A PDF never replaces a file: each round writes anew.
        state.PauseTiming();
        QFile::remove(datei);
        state.ResumeTiming();
        auto drucker = QtDrucker::pdf(datei);
        Drucklayout layout;
        drucklayout::messeSeite(*drucker, Ausrichtung::Hochformat, 3, layout);
        drucklayout::seitenInfo(layout, true, 10, 0);
        saetze = layout.SatzAnzahl;
        if (!druckjob::DruckeDaten(*drucker, layout, quelle))
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["Datensaetze"] = static_cast<double>(saetze);
}
BENCHMARK(BM_NormlisteZehnSeitenPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The temperature lists of all three scales (one group of three columns a page upright),
// as many records as fill 10 pages, printed to PDF through Qt.
void BM_TemperaturenZehnSeitenPdf(benchmark::State& state) {
    QTemporaryDir ordner;
    Temperaturquelle quelle;
    quelle.Typ = 41;
    std::int64_t saetze = 0;
    for (auto _ : state) {
        auto drucker = QtDrucker::pdf(ordner.filePath(QStringLiteral("temperaturen.pdf")));
        Drucklayout layout;
        temperaturdruck::messeSeite(*drucker, Ausrichtung::Hochformat, 3, layout, quelle.Typ);
        if (quelle.saetze.empty())
            for (int i = 0; i < 10 * layout.proSeite(); ++i)
                quelle.saetze.push_back(temperatur::satzAus(
                    temperatur::umrechnen(temperatur::Skala::Celsius, i * 0.5L - 200.0L)));
        drucklayout::seitenInfo(layout, false, 0, static_cast<std::int32_t>(quelle.saetze.size()));
        saetze = layout.SatzAnzahl;
        if (layout.SeitenAnzahl != 10 ||
            !temperaturdruck::DruckeTemperaturen(*drucker, layout, quelle))
            state.SkipWithError("the 10-page PDF could not be written");
    }
    state.counters["Datensaetze"] = static_cast<double>(saetze);
}
BENCHMARK(BM_TemperaturenZehnSeitenPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The preview of a 10-page norm list: the job drawn into the preview's pages, laid out and
// the first page painted, as "Vorschau" shows it.
void BM_VorschauZehnSeiten(benchmark::State& state) {
    const Druckquelle quelle = euroNormliste();
    auto qdrucker = druckerwahl::systemdrucker();
    auto messer = QtDrucker::auf(qdrucker);
    Drucklayout layout;
    drucklayout::messeSeite(*messer, Ausrichtung::Hochformat, 3, layout);
    drucklayout::seitenInfo(layout, true, 10, 0);
    QPrintPreviewWidget vorschau(qdrucker.get());
    vorschau.resize(800, 1000);
    int seiten = 0;
    QObject::connect(
        &vorschau, &QPrintPreviewWidget::paintRequested, &vorschau, [&](QPrinter* ziel) {
            auto flaeche = QtDrucker::auf(std::shared_ptr<QPrinter>(ziel, [](QPrinter*) {}));
            Drucklayout eigenes = layout;
            drucklayout::messeSeite(*flaeche, Ausrichtung::Hochformat, 3, eigenes);
            eigenes = layout;
            druckjob::DruckeDaten(*flaeche, eigenes, quelle);
        });
    for (auto _ : state) {
        vorschau.updatePreview();
        benchmark::DoNotOptimize(vorschau.grab());
        seiten = vorschau.pageCount();
    }
    if (seiten != 10)
        state.SkipWithError("the preview does not have 10 pages");
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_VorschauZehnSeiten)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The page capacity as the options recompute it on every change, on the real printer.
void BM_AktDrAnz(benchmark::State& state) {
    QTemporaryDir ordner;
    auto drucker = QtDrucker::pdf(ordner.filePath(QStringLiteral("liste.pdf")));
    int wechsel = 0;
    for (auto _ : state) {
        Drucklayout layout;
        const Ausrichtung a = (++wechsel % 2) ? Ausrichtung::Querformat : Ausrichtung::Hochformat;
        drucklayout::messeSeite(*drucker, a, wechsel % 7, layout);
        benchmark::DoNotOptimize(drucklayout::seitenLabel(1, layout.proSeite()));
        benchmark::DoNotOptimize(drucklayout::seitenInfo(layout, false, 1, 250));
    }
}
BENCHMARK(BM_AktDrAnz)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
