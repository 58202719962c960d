/*
 * Gives a result list three actions: copy the selected record, copy all records, save them as CSV.
 * The actions serve the context menu and the keyboard alike, and changes of the model or the
 * selection switch them on and off. The data does not come from the list's lines but from a
 * callback, asked anew each time an action runs.
 */
#include "gui/ui/kopieraktionen.h"

#include "core/common/ganzdatei.h"
#include "core/common/pdfablage.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"
#include "gui/ui/dateiwahl.h"
#include "gui/ui/kontextmenue.h"
#include "gui/ui/kopieraktionen_texte.h"
#include "gui/ui/listbox.h"
#include "gui/ui/meldung.h"
#include "gui/ui/texte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QStandardPaths>

using texte::q;
namespace t = kopieraktionen_texte;

namespace {

// "<name>.csv" in the folder, or "<name> (2).csv" and so on: the first free one.
QString vorschlag(const std::string& name) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString stamm = q(pdfablage::dateiname(name));
    const QString endung = q(t::CsvEndung);
    // With the stem "Liste", "Liste.csv" is tried first, then "Liste (2).csv"; there is no "(1)".
    for (int n = 1;; ++n) {
        const QString datei =
            n == 1 ? stamm + endung : stamm + QStringLiteral(" (%1)").arg(n) + endung;
        const QString pfad = QDir(ordner).filePath(datei);
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // checked too and its name counts as taken.
        if (!QFileInfo(pfad).exists() && !QFileInfo(pfad).isSymLink())
            return pfad;
    }
}

} // namespace

// The list is the parent of this object and of the actions, so they go with it; whatever the two
// callbacks refer to must stay valid as long.
Kopieraktionen::Kopieraktionen(ListBox* liste, std::function<tabellentext::Tabelle()> tabelle,
                               std::function<std::string()> dateiname)
    : QObject(liste), m_liste(liste), m_tabelle(std::move(tabelle)),
      m_dateiname(std::move(dateiname)) {
    m_kopieren = new QAction(q(t::Kopieren), liste);
    m_kopieren->setObjectName(QStringLiteral("AktionKopieren"));
    m_kopieren->setShortcut(QKeySequence::Copy);
    m_alles = new QAction(q(t::AllesKopieren), liste);
    m_alles->setObjectName(QStringLiteral("AktionAllesKopieren"));
    m_csv = new QAction(q(t::Csv), liste);
    m_csv->setObjectName(QStringLiteral("AktionCsv"));
    for (QAction* a : {m_kopieren, m_alles, m_csv}) {
        // The keys act on the list that has the focus, never on its neighbours.
        a->setShortcutContext(Qt::WidgetShortcut);
        // Puts the action into the list's actions(), from which both the mouse menu and the
        // keyboard menu are built, in this order.
        liste->addAction(a);
    }
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    kontextmenue::perTaste(liste);

    connect(m_kopieren, &QAction::triggered, this, &Kopieraktionen::kopiereSatz);
    connect(m_alles, &QAction::triggered, this, &Kopieraktionen::kopiereAlle);
    connect(m_csv, &QAction::triggered, this, &Kopieraktionen::speichereCsv);

    // The list box blocks its own signals while the program changes it; its model and
    // selection model still report every change.
    m_modell = liste->model();
    m_auswahlmodell = liste->selectionModel();
    connect(m_modell, &QAbstractItemModel::rowsInserted, this, &Kopieraktionen::aktualisiere);
    connect(m_modell, &QAbstractItemModel::rowsRemoved, this, &Kopieraktionen::aktualisiere);
    connect(m_modell, &QAbstractItemModel::modelReset, this, &Kopieraktionen::aktualisiere);
    connect(m_auswahlmodell, &QItemSelectionModel::selectionChanged, this,
            &Kopieraktionen::aktualisiere);
    // No change signal has come yet for lines already in the list, so the first state is set here.
    aktualisiere();
}

void Kopieraktionen::aktualisiere() {
    const bool zeilen = m_modell && m_modell->rowCount() > 0;
    // Copying one record needs a selection; the other two actions need only rows.
    m_kopieren->setEnabled(zeilen && m_auswahlmodell && m_auswahlmodell->hasSelection());
    m_alles->setEnabled(zeilen);
    m_csv->setEnabled(zeilen);
}

void Kopieraktionen::kopiereSatz() {
    const int satz = m_liste->auswahl();
    // Must come before the cast below, which would turn -1 into a huge index.
    if (satz < 0)
        return;
    const tabellentext::Tabelle tabelle = m_tabelle();
    const auto index = static_cast<std::size_t>(satz);
    // The list's row number serves as the index into the table, so both must keep the same order;
    // a table shorter than the list copies nothing.
    if (index >= tabelle.zeilen.size())
        return;
    QApplication::clipboard()->setText(q(tabellentext::datensatz(tabelle.zeilen[index])));
}

void Kopieraktionen::kopiereAlle() {
    if (m_liste->anzahl() == 0)
        return;
    QApplication::clipboard()->setText(q(tabellentext::alle(m_tabelle())));
}

void Kopieraktionen::speichereCsv() {
    if (m_liste->anzahl() == 0)
        return;
    QWidget* fenster = m_liste->window();
    const QString datei =
        dateiwahl::speichern(fenster, q(t::CsvTitel), vorschlag(m_dateiname()), q(t::CsvFilter));
    // An empty name means that no file was chosen; nothing is written or reported.
    if (datei.isEmpty())
        return;
    // The table is fetched after the dialog has closed, so the file holds the records as they are
    // then. The path goes over as UTF-16, which keeps umlauts whatever the narrow encoding of the
    // system.
    const ganzdatei::Ergebnis ergebnis = ganzdatei::schreibe(
        std::filesystem::path(datei.toStdU16String()), tabellentext::csv(m_tabelle()));
    if (ergebnis)
        return;
    // Only a failure gets here; success stays silent.
    Meldung = ergebnis.meldung;
    Signal(ton::Ausrufezeichen, true);
    meldung::zeige(fenster, meldung::Art::Information, q(Meldung));
}
