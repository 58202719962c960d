// The largest table on the two-unit sheet's real widgets, offscreen: 10.000 records from
// "Tabelle …" into the lists, and the same records printed to PDF through Qt.
#include "core/print/druckjob.h"
#include "core/print/drucklayout.h"
#include "core/sheet/blatttabelle.h"
#include "core/sheet/katalog.h"
#include "gui/app/programm.h"
#include "gui/print/druckqt.h"
#include "gui/sheet/form2.h"
#include "gui/ui/formular.h"
#include "gui/ui/listbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Answers the next dialog `Tabelle` with 0,01 to 100 cm in steps of 0,01, as soon as it is up.
void beantworteTabelle() {
    // Belongs to qApp, as it must outlive this function: it fires later, in the event loop that
    // runs while the dialog is open.
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        // Until the active modal window is the expected dialog and its activation is done, each
        // tick returns and the timer tries again.
        auto* dialog = qobject_cast<Formular*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QStringLiteral("Tabelle") ||
            dialog->aktivierungAusstehend())
            return;
        // Stopped before the fields are filled, so that no further tick can answer twice.
        // deleteLater is needed because the timer is still emitting the signal that runs this
        // code.
        timer->stop();
        timer->deleteLater();
        // From 0,01 to 100 in steps of 0,01 makes 100 / 0,01 = 10000 records, the number
        // BM_Tabelle10000 checks for.
        dialog->findChild<QLineEdit*>(QStringLiteral("TabelleVon"))->setText("0,01");
        dialog->findChild<QLineEdit*>(QStringLiteral("TabelleBis"))->setText("100");
        dialog->findChild<QLineEdit*>(QStringLiteral("TabelleSchritt"))->setText("0,01");
        dialog->findChild<QComboBox*>(QStringLiteral("TabelleEinheit"))->setCurrentIndex(1);
        dialog->findChild<QAbstractButton*>(QStringLiteral("TabelleOk"))->click();
    });
    timer->start();
}

void BM_Tabelle10000(benchmark::State& state) {
    Programm programm;
    // The type is set before the sheet is fetched and opened, so that it opens with this
    // calculation.
    programm.sitzung.Typ = 23;
    TForm2& form2 = programm.form2();
    form2.oeffneModal();
    QApplication::processEvents();
    auto* tabelle = form2.findChild<QAbstractButton*>(QStringLiteral("ButtonTabelle"));
    for (auto _ : state) {
        // Must come before the click, which returns only once the dialog is closed; nobody else
        // would answer it. Each round needs a new timer, since the old one deletes itself.
        beantworteTabelle();
        tabelle->click();
        if (form2.ListBox1()->anzahl() != 10000)
            state.SkipWithError("table incomplete");
    }
    form2.close();
}
BENCHMARK(BM_Tabelle10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The 10.000 records printed as the current list at 10 pt, A4 upright.
void BM_Tabelle10000Pdf(benchmark::State& state) {
    Sitzung s;
    s.Typ = 23;
    katalog::lade(s);
    // Computed once, outside the loop, with the same range and step as in the dialog: only layout
    // and printing are timed.
    const blatttabelle::Tabelle t =
        blatttabelle::baue({"0,01", "100", "0,01", false}, s.Datenblatt, s.Nachkomma);
    Druckquelle quelle;
    quelle.Typ = s.Typ;
    quelle.Datenblatt = s.Datenblatt;
    quelle.Nachkomma = s.Nachkomma;
    for (const Satzliste::Satz& satz : t.saetze) {
        // Both lists are filled in step, so the same index in each means the same record.
        quelle.liste1.push_back(satz[0]);
        quelle.liste2.push_back(satz[1]);
    }
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("tabelle.pdf"));
    std::int32_t seiten = 0;
    for (auto _ : state) {
        // Removing the PDF of the round before is kept out of the measured time.
        state.PauseTiming();
        QFile::remove(datei);
        state.ResumeTiming();
        auto drucker = QtDrucker::pdf(datei);
        Drucklayout layout;
        drucklayout::messeSeite(*drucker, Ausrichtung::Hochformat, 3, layout);
        // Here the number of records is given and the pages follow from it, unlike a norm list,
        // which is asked for by pages. SeitenAnzahl is therefore read only afterwards.
        drucklayout::seitenInfo(layout, false, 0, static_cast<std::int32_t>(t.saetze.size()));
        seiten = layout.SeitenAnzahl;
        // The count is tested first, so an incomplete table is not printed at all.
        if (t.saetze.size() != 10000 || !druckjob::DruckeDaten(*drucker, layout, quelle))
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_Tabelle10000Pdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
