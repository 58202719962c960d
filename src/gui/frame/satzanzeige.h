#pragma once

#include "core/common/tabellentext.h"
#include "core/sitzung/satzliste.h"

#include <functional>
#include <string>
#include <vector>

class ListBox;

// The list boxes of a sheet, one per column of its records in the session: line i of each
// list box shows record i. The sheet's model changes the records; this follows each change
// in the lists. The lists scroll and select together and carry the copy actions.
class Satzanzeige {
public:
    // Hands the lists' order to the records, which must outlive this.
    Satzanzeige(Satzliste& saetze, std::vector<ListBox*> listen);

    // `tabelle` gives what the copy actions copy; `dateiname` the CSV file's name to
    // suggest, without its ending.
    void kopierbar(std::function<tabellentext::Tabelle()> tabelle,
                   std::function<std::string()> dateiname);

    // The record went into the records at `index`.
    void eingefuegt(int index, const Satzliste::Satz& satz);
    // The record at `index` left the records, or all of them did.
    void entfernt(int index);
    void geleert();
    // The records were replaced by these columns as a whole.
    void ersetzt(const std::vector<std::vector<std::string>>& spalten);

    // Selects line `index` in every list; for -1 the lists take over the first list's
    // selection.
    void waehle(int index);
    // No line selected in any list.
    void waehleKeine();
    // The record selected in the first list, -1 for none.
    int auswahl() const;

private:
    std::vector<ListBox*> m_listen;
};
