#pragma once

#include "core/common/tabellentext.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The records of one sheet, held as columns: line i of every column belongs to record i.
// The records stand in the order of their first column; records whose first columns sort
// equal follow the sheet's tie rule. No record is held twice.
class Satzliste {
public:
    enum class Gleichstand {
        ZweiteSpalte, // ascending by the second column
        Ankunft,      // in the order they came
    };
    // Below, equal to or above 0 as `a` sorts before, with or after `b`.
    using Sortierung = std::function<int(const std::string& a, const std::string& b)>;
    using Satz = std::vector<std::string>;

    // Without an order of its own the records stand in byte order until the windows hand in
    // the order of their lists.
    Satzliste(std::size_t spalten, Gleichstand regel, Sortierung eigene = {});

    // Whether the records keep an order of their own that the windows must not replace.
    bool hatEigeneSortierung() const { return m_eigene; }
    // The order the lists show, handed in by the windows.
    void setzeSortierung(Sortierung sortierung);

    std::size_t spalten() const { return m_spalten.size(); }
    int anzahl() const { return static_cast<int>(m_spalten[0].size()); }
    bool leer() const { return m_spalten[0].empty(); }
    const std::vector<std::string>& spalte(std::size_t s) const { return m_spalten.at(s); }
    // The record at `index`, empty outside.
    Satz satz(int index) const;

    // Where the record equal to `satz` in every column stands, -1 for none.
    int finde(const Satz& satz) const;
    // Puts a record of one text per column at its place and returns its index; -1 when an
    // equal record is held already (or the number of texts is wrong).
    int einfuegen(const Satz& satz);
    // False for an index outside.
    bool entferne(int index);
    void leeren();
    // Puts back columns that this list held before, line for line: they are in its order.
    // False, changing nothing, when their number or lengths do not match.
    bool setzeSpalten(std::vector<std::vector<std::string>> spalten);

    // The chosen columns of every record under their heads: for the clipboard and CSV.
    tabellentext::Tabelle tabelle(std::vector<std::string> kopf,
                                  const std::vector<std::size_t>& spalten) const;

private:
    int vergleiche(const std::string& a, const std::string& b) const;
    // The records [von, bis) whose first column sorts equal to `erste`.
    std::pair<int, int> gleiche(const std::string& erste) const;
    int findeIn(std::pair<int, int> bereich, const Satz& satz) const;

    Gleichstand m_regel;
    Sortierung m_sortierung;
    bool m_eigene = false;
    std::vector<std::vector<std::string>> m_spalten;
};
