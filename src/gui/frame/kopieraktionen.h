#pragma once

#include "core/common/tabellentext.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class ListBox;
class QAbstractItemModel;
class QAction;
class QItemSelectionModel;

// The copy actions of one result list, in its actions() and shown as its context menu:
// the selected record, all records with a header line, and all of them into a CSV file or,
// where the program can write them, an Excel workbook. They are disabled while the list is
// empty (the first also while no row is selected).
class Kopieraktionen : public QObject {
    Q_OBJECT
public:
    // `tabelle` gives the sheet's lists as they stand now; `dateiname` the file name to
    // suggest, without its ending.
    Kopieraktionen(ListBox* liste, std::function<tabellentext::Tabelle()> tabelle,
                   std::function<std::string()> dateiname);

private:
    void aktualisiere();
    void kopiereSatz();
    void kopiereAlle();
    enum class Format { Csv, Xlsx };
    void speichere(Format format);

    ListBox* m_liste;
    // The enabled states follow the models alone: the list box empties its model while it
    // is being destroyed, when it is no list box any more.
    QPointer<QAbstractItemModel> m_modell;
    QPointer<QItemSelectionModel> m_auswahlmodell;
    std::function<tabellentext::Tabelle()> m_tabelle;
    std::function<std::string()> m_dateiname;
    QAction* m_kopieren;
    QAction* m_alles;
    QAction* m_csv;
    // Null where the program is built without libxlsxwriter.
    QAction* m_xlsx = nullptr;
};
