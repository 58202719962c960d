#pragma once

#include "core/common/tabellentext.h"
#include "core/sitzung/satzliste.h"
#include "core/sitzung/verlauf.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a sheet of parallel result lists decides, free of any window. A sheet shows N columns
// side by side: column s has an input field, a result list and a radio button that picks the
// norm list's base; line i of every list belongs to record i of the session's records. The
// window (gui/frame/blattrahmen.h) passes the user's actions to the model and shows what it
// says; a sheet's own model derives from Blattmodell and adds what only that sheet has.
namespace blatt {

// Where the sheet takes its input from: the field or the list of one column, or not yet set.
struct Ort {
    enum class Art { Keiner, Feld, Liste };
    Art art = Art::Keiner;
    std::size_t spalte = 0;

    static constexpr Ort feld(std::size_t s) { return {Art::Feld, s}; }
    static constexpr Ort liste(std::size_t s) { return {Art::Liste, s}; }
    constexpr bool istFeld() const { return art == Art::Feld; }
    constexpr bool istListe() const { return art == Art::Liste; }
    friend constexpr bool operator==(const Ort&, const Ort&) = default;
};

// A message for the sheet's message line, and whether a sound goes with it after it shows.
struct Ablehnung {
    std::string text;
    bool frageton = false;
};

// What handing the current record to the lists did.
struct Einfuegung {
    int index = -1; // where it went in; -1 when refused or held already
    // Why it was refused, in the order the messages show (the last one stays).
    std::vector<Ablehnung> gruende;
};

// A table the user asks for: from, to and step as typed, in one of the sheet's units.
struct Tabellenwunsch {
    std::string von, bis, schritt;
    std::size_t einheit = 0; // by tabellenEinheiten()
};

// The records of a table from its smallest value up, the one of them that the range ends
// with, and the column of the unit it was given in; or why it cannot be made.
struct Tabelle {
    std::string meldung;
    std::vector<Satzliste::Satz> saetze;
    std::size_t letzter = 0;
    std::size_t spalte = 0;
    bool ok() const { return meldung.empty(); }
};

// From the records in the order of the range: up, so that each goes in after the last.
Tabelle aufsteigend(std::string meldung, std::vector<Satzliste::Satz> saetze, bool abwaerts,
                    std::size_t spalte);

class Blattmodell {
public:
    virtual ~Blattmodell() = default;

    // The session's records of the sheet, one column per list. The session owns them.
    virtual Satzliste& saetze() const = 0;
    // The number of columns: fields, lists and radio buttons.
    virtual std::size_t spaltenzahl() const = 0;

    // What the lists' copy actions copy, and the file name they suggest, without its ending.
    virtual tabellentext::Tabelle tabelle() const = 0;
    virtual std::string dateiname() const = 0;

    // The current record as the fields and lists show it, one text per column.
    virtual Satzliste::Satz satz() const = 0;
    // Where satz() stands in the records, -1 for nowhere.
    int index() const { return saetze().finde(satz()); }

    // The current input; a list stands for the field of its column.
    virtual Ort fokus() const = 0;
    // A field, a radio button (as its field) or a list became the input.
    virtual void betrete(Ort ort) = 0;

    // The normal text of the message line.
    virtual std::string grundtext() const = 0;
    // The unit of the norm list for the current input, as the norm list button names it
    // before its ending; empty for no input, when the button keeps its caption.
    virtual std::string normlistenEinheit() const = 0;

    // "Berechnen": a list as input gives way to its field. Returns that field, or Keiner
    // when there is nothing to compute.
    virtual Ort eingabefeld() = 0;
    // Reads the fields' texts (by column; empty for a column without a field) and computes
    // the current values; the refusal's message, or empty.
    virtual std::string berechne(const std::vector<std::string>& feldtexte) = 0;
    // Turns the current values into the record's texts and puts it into the records when
    // the checks let it.
    virtual Einfuegung fuegeEin() = 0;

    // A click on line `index` of a list: the record's texts become the current ones. False
    // for no record there, when nothing changes.
    bool waehle(int index);
    // "Daten löschen": the record at `index` (false for none there), or all of them; also
    // before a norm list and when the sheet closes.
    virtual bool entferne(int index) { return saetze().entferne(index); }
    virtual void leeren() { saetze().leeren(); }

    // The norm list: `normSaetze()` records for the current input, computed one by one.
    virtual int normSaetze() const = 0;
    // The gauge's maximum while the list fills; its position is the record's number.
    virtual int normMaximum() const { return normSaetze(); }
    // Makes record k (0 ≤ k < normSaetze()) of the norm list the current values.
    virtual void normsatz(int k) = 0;
    // The column the norm list is built on (its radio button shows it afterwards).
    virtual std::size_t normSpalte() const = 0;

    // "Tabelle …": the units a table can be given in, by name; none for a sheet without.
    virtual std::vector<std::string> tabellenEinheiten() const { return {}; }
    // The unit the current input chooses.
    virtual std::size_t tabellenEinheit() const { return 0; }
    // What the dialog shows for a unit while no table was made in the variant.
    virtual Tabellenwunsch tabellenVorgabe(std::size_t einheit) const;
    // The checked records of the table, or why it cannot be made; changes nothing.
    virtual Tabelle baueTabelle(const Tabellenwunsch& wunsch) const;
    // Whether the lists hold a table the user made (the print options offer it first).
    virtual bool istTabelle() const { return m_tabelle; }
    virtual void setzeTabelle(bool tabelle) { m_tabelle = tabelle; }

    // What else the records' lines depend on (the rate), where the sheet has such; undo
    // brings it back with the lines.
    virtual std::optional<Listenbezug> bezug() const { return std::nullopt; }
    virtual void setzeBezug(const Listenbezug&) {}

    // The variant the sheet shows: the key of what is remembered of it.
    virtual int variante() const { return 0; }
    // The states of the lists before their changes, for undo; a sheet keeps them per
    // variant for the whole run, the frame's own last as long as the model.
    virtual Verlauf& verlauf() { return m_verlauf; }

protected:
    // Takes the texts of a record of the lists as the current ones.
    virtual void uebernimm(const Satzliste::Satz& satz) = 0;

private:
    bool m_tabelle = false;
    Verlauf m_verlauf;
};

} // namespace blatt
