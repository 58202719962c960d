#pragma once

#include "core/common/tabellentext.h"
#include "core/sitzung/satzliste.h"

#include <functional>
#include <string>
#include <vector>

class ListBox;

// The list boxes of a sheet, one per column of its records in the session. Every change to
// the records goes through here, so that line i of each list box shows record i. The lists
// scroll and select together and carry the copy actions.
class Satzanzeige {
public:
    // Hands the lists' order to the records, which must outlive this.
    Satzanzeige(Satzliste& saetze, std::vector<ListBox*> listen);

    // `tabelle` gives what the copy actions copy; `dateiname` the CSV file's name to
    // suggest, without its ending.
    void kopierbar(std::function<tabellentext::Tabelle()> tabelle,
                   std::function<std::string()> dateiname);

    const Satzliste& saetze() const { return m_saetze; }
    // The index the record went in at, -1 when it was held already.
    int einfuegen(const Satzliste::Satz& satz);
    void entferne(int index);
    void leeren();

    // Selects the record in every list when it is held; else the lists take over the first
    // list's selection.
    void waehle(const Satzliste::Satz& satz);
    // The record selected in the first list, -1 for none.
    int auswahl() const;

private:
    Satzliste& m_saetze;
    std::vector<ListBox*> m_listen;
};
