/*
 * Gives a result list its context menu and keys for copying one record, copying all and saving the
 * table. Nothing is cached: the handlers ask the functions given at construction for the table and
 * the file name when they run, so what goes out is the state at that moment. aktualisiere() keeps
 * the actions enabled by the list's rows and selection, and the handlers check again before they
 * act. Saving goes from the file dialog to the writer and then to at most one message box.
 */
#include "gui/frame/kopieraktionen.h"

#include "core/common/ganzdatei.h"
#include "core/common/pdfablage.h"
#include "core/common/signal.h"
#include "core/common/zusatz.h"
#ifdef WANDLEX_XLSX
#include "core/common/xlsxtabelle.h"
#endif
#include "gui/dialog/dateiwahl.h"
#include "gui/dialog/meldung.h"
#include "gui/frame/kopieraktionen_texte.h"
#include "gui/storage/ablage.h"
#include "gui/storage/pfade.h"
#include "gui/ui/kontextmenue.h"
#include "gui/ui/listbox.h"
#include "gui/ui/texte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <filesystem>

using texte::q;
namespace t = kopieraktionen_texte;

namespace {

// "<name>.csv" in the folder, or "<name> (2).csv" and so on: the first free one (a link
// counts, even one that points nowhere). By the folder's own bytes.
QString vorschlag(const QString& ordner, const std::string& name, const QString& endung) {
    const std::filesystem::path frei =
        pdfablage::freieDatei(pfade::ausText(ordner), name, texte::utf8(endung));
    return QDir::fromNativeSeparators(pfade::alsText(frei));
}

} // namespace

// The list is the parent of this object and of the actions, so they end with it; both functions
// must stay callable until then.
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
#ifdef WANDLEX_XLSX
    m_xlsx = new QAction(q(t::Xlsx), liste);
    m_xlsx->setObjectName(QStringLiteral("AktionXlsx"));
#endif
    // Without WANDLEX_XLSX no fourth action is made and its entry is skipped. The order here is
    // the order in the context menu, which Qt builds from the widget's actions.
    for (QAction* a : {m_kopieren, m_alles, m_csv, m_xlsx}) {
        if (!a)
            continue;
        // The keys act on the list that has the focus, never on its neighbours.
        a->setShortcutContext(Qt::WidgetShortcut);
        liste->addAction(a);
    }
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    kontextmenue::perTaste(liste);

    connect(m_kopieren, &QAction::triggered, this, &Kopieraktionen::kopiereSatz);
    connect(m_alles, &QAction::triggered, this, &Kopieraktionen::kopiereAlle);
    connect(m_csv, &QAction::triggered, this, [this] { speichere(Format::Csv); });
    if (m_xlsx)
        connect(m_xlsx, &QAction::triggered, this, [this] { speichere(Format::Xlsx); });

    // The list box blocks its own signals while the program changes it; its model and
    // selection model still report every change.
    m_modell = liste->model();
    m_auswahlmodell = liste->selectionModel();
    connect(m_modell, &QAbstractItemModel::rowsInserted, this, &Kopieraktionen::aktualisiere);
    connect(m_modell, &QAbstractItemModel::rowsRemoved, this, &Kopieraktionen::aktualisiere);
    connect(m_modell, &QAbstractItemModel::modelReset, this, &Kopieraktionen::aktualisiere);
    connect(m_auswahlmodell, &QItemSelectionModel::selectionChanged, this,
            &Kopieraktionen::aktualisiere);
    aktualisiere();
}

// Copying one record needs a selected line, the other actions only rows. The constructor runs this
// once, so an empty list starts with all of them disabled.
void Kopieraktionen::aktualisiere() {
    const bool zeilen = m_modell && m_modell->rowCount() > 0;
    m_kopieren->setEnabled(zeilen && m_auswahlmodell && m_auswahlmodell->hasSelection());
    m_alles->setEnabled(zeilen);
    m_csv->setEnabled(zeilen);
    if (m_xlsx)
        m_xlsx->setEnabled(zeilen);
}

void Kopieraktionen::kopiereSatz() {
    const int satz = m_liste->auswahl();
    if (satz < 0)
        return;
    const tabellentext::Tabelle tabelle = m_tabelle();
    // The line number serves as index into the table's rows, so both must have the same order. A
    // table of 5 rows takes 0 to 4; a line beyond that copies nothing.
    const auto index = static_cast<std::size_t>(satz);
    if (index >= tabelle.zeilen.size())
        return;
    QApplication::clipboard()->setText(q(tabellentext::datensatz(tabelle.zeilen[index])));
}

void Kopieraktionen::kopiereAlle() {
    if (m_liste->anzahl() == 0)
        return;
    QApplication::clipboard()->setText(q(tabellentext::alle(m_tabelle())));
}

void Kopieraktionen::speichere(Format format) {
    if (m_liste->anzahl() == 0)
        return;
    const bool csv = format == Format::Csv;
    const ablage::Art art = csv ? ablage::Art::Csv : ablage::Art::Xlsx;
    const QString endung = q(csv ? t::CsvEndung : t::XlsxEndung);
    QWidget* fenster = m_liste->window();
    const dateiwahl::Wahl wahl =
        dateiwahl::speichern(fenster, {q(csv ? t::CsvTitel : t::XlsxTitel),
                                       vorschlag(ablage::ordner(art), m_dateiname(), endung),
                                       q(csv ? t::CsvFilter : t::XlsxFilter), endung});
    if (wahl.datei.isEmpty())
        return;
    const std::filesystem::path ziel = pfade::ausText(wahl.datei);
    // The writer may replace an existing file only if the dialog reported `ersetzen`; otherwise it
    // is told to keep it.
    const ganzdatei::Vorhanden vorhanden =
        wahl.ersetzen ? ganzdatei::Vorhanden::Ersetzen : ganzdatei::Vorhanden::Behalten;
    ganzdatei::Ergebnis ergebnis;
#ifdef WANDLEX_XLSX
    // With the define, the else below takes the CSV line after the #endif as its branch, so no
    // statement may come between; without it the CSV line stands alone and no action asks for
    // Xlsx.
    if (!csv)
        ergebnis = xlsxtabelle::schreibe(ziel, m_tabelle(), vorhanden);
    else
#endif
        ergebnis = ganzdatei::schreibe(ziel, tabellentext::csv(m_tabelle()), vorhanden);
    if (ergebnis) {
        // Saved; that the folder could not be remembered is said once, with what was saved.
        if (const QString hinweis = ablage::merke(art, wahl.datei); !hinweis.isEmpty())
            meldung::zeige(fenster, meldung::Art::Information,
                           q(t::Gespeichert).arg(pfade::alsText(ziel.filename())) + u'\r' +
                               hinweis);
        return;
    }
    Meldung = ergebnis.meldung;
    // The tone comes before the box, because zeige() returns only when the box is closed.
    Signal(ton::Ausrufezeichen, true);
    meldung::zeige(fenster, meldung::Art::Information, q(Meldung));
}
