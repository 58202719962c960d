#pragma once

#include "core/print/druckflaeche.h"
#include "core/print/drucklayout.h"
#include "core/print/druckstart.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The print options ("Daten ausdrucken") serve every sheet through one interface: a sheet
// that prints hands the window its own Druckauftrag (TForm4::zeigeFuer), and the window
// shows what the job offers, passes the user's choices to it as a Druckwahl and runs it.
// The window knows no sheet; a new sheet adds a class here and the call where its window
// opens the options.
//
// A job's life: made when the options open, over the session as it stands; it may read the
// session's records whenever it is asked, as the options are modal. The window drops it
// when it closes (the two-unit sheet's job, which the window makes itself when opened with
// zeigeModal(), at the next opening). Every call may come again with other choices, in any
// order, except that `seitenInfo` follows a `messeSeite` on the same layout, and `pruefe`
// and `drucke` follow a `seitenInfo`. `drucke` runs on the printer that was measured, or on
// a new surface (preview pages, a PDF) after a `messeSeite` there, with a copy of the
// layout. A job that is to print after the window closed, or off the window's thread, is
// taken from the session first (`abzug`).
//
// Writing a job:
// - A table of records goes through druckjob::DruckeTabelle (heading, page numbers, column
//   groups of Drucklayout::SpaltenJeGruppe columns, frames): build a Drucktabelle with the
//   texts of the header (Untertitel; Kurszeile, the second header line, holds a scale or
//   rate line) and one text per column for each record, and measure the page with
//   drucklayout::messeSeite for that number of columns.
// - Anything else (a chart, a grid) draws on the Druckflaeche itself between beginne() and
//   beende(), in device units (1/300 inch) from the printable area's top left; it sets
//   SatzAnzahl in `seitenInfo` to what `fortschritt` will count up to.
// - A job without a norm list of variable length answers `pruefe` with
//   druckstart::pruefe(layout, false, ...): only a page without room is refused.
// - Texts of the window and of the page stay in the job's *_texte.h; the window shows them
//   unchanged.

// What the user chose in the options.
struct Druckwahl {
    bool normliste = false;      // the second data source rather than the sheet's lists
    int sortierung = 0;          // which of the two sortings (Druckangebot::sortierung)
    std::int32_t normSeiten = 1; // pages asked for, where the job lets the user choose them
    Ausrichtung ausrichtung = Ausrichtung::Hochformat;
    int schriftIndex = drucklayout::StandardSchrift; // into drucklayout::schriftgroessen()
};

// What the options offer for a job: the captions that depend on the sheet.
struct Druckangebot {
    std::string normliste; // the second data source, beside the sheet's lists
    // The captions of the two sortings; one not given keeps the caption it has.
    std::vector<std::string> sortierung;
    bool sortierbar = true; // false: the sorting shows but cannot be changed
    // The sorting to start with (0 or 1); none keeps the one of the last opening.
    std::optional<int> startSortierung;
    // Whether the number of pages of the norm list is the user's to choose; otherwise the
    // norm list has a length of its own.
    bool seitenwahl = false;
};

// The page information of the options: the line beside the page count and the text below.
struct Seitenanzeige {
    std::string seiten; // " 1 =>   120 Datensätze"
    std::string info;   // "Pro Seite können ..."
};

class Druckauftrag {
public:
    using Fortschritt = std::function<void(std::int32_t)>;

    virtual ~Druckauftrag() = default;

    virtual Druckangebot angebot() const = 0;
    // Records in the sheet's current lists (the first data source).
    virtual std::int32_t listenZeilen() const = 0;
    // The lists hold a table the user made.
    virtual bool listenSindTabelle() const { return false; }
    // Orientation, page size and rows and columns of the table font on `drucker`; leaves the
    // table font on it.
    virtual void messeSeite(Druckflaeche& drucker, const Druckwahl& wahl,
                            Drucklayout& layout) const = 0;
    // Sets SatzAnzahl and SeitenAnzahl on a measured layout for the chosen data source.
    virtual Seitenanzeige seitenInfo(Drucklayout& layout, const Druckwahl& wahl) const = 0;
    // What the print button does with the choice: print, ask first, or refuse.
    virtual druckstart::Pruefung pruefe(const Drucklayout& layout, const Druckwahl& wahl) const = 0;
    // The document's title: the printer's job name and the stem of a PDF's file name.
    virtual std::string dokumenttitel(const Druckwahl& wahl) const = 0;
    // The whole document as the choice asks for it, with what it prints taken from the session
    // now: it may run later, off the window's thread, after the session changed. It prints on
    // the surface it is given; `fortschritt` hears each record (from 1 to SatzAnzahl) as it is
    // placed. False when nothing was printed.
    using Abzug = std::function<bool(Druckflaeche& drucker, Drucklayout& layout,
                                     const Fortschritt& fortschritt)>;
    virtual Abzug abzug(const Druckwahl& wahl) const = 0;
    // Prints the whole document on `drucker` at once.
    bool drucke(Druckflaeche& drucker, Drucklayout& layout, const Druckwahl& wahl,
                const Fortschritt& fortschritt) const {
        return abzug(wahl)(drucker, layout, fortschritt);
    }
};

namespace druckauftrag {

// Which data source the options start with for lists of `zeilen` records: the sheet's
// lists can be chosen once they hold a record, and are preset from 10 records on, or at
// once when they hold a table the user made.
struct Startquelle {
    bool waehlbar = false;
    bool normliste = true;
};
Startquelle startquelle(std::int32_t zeilen, bool tabelle = false);

// What the print server says of a job handed to a queue, asked after it was handed over.
struct Auftragsstand {
    enum class Art {
        KeinServer,     // not a queue: a file, or a system without a print server
        Gedruckt,       // the server finished the job
        Angenommen,     // the server holds the job and prints it
        Angehalten,     // the job waits in a queue that is paused (or is held)
        Fehlgeschlagen, // the server refused, cancelled or lost the job
        KeineAntwort,   // the server did not answer in time before the job: nothing was sent
        OhneBescheid,   // the server did not answer in time after the job was handed over
    };
    Art art = Art::KeinServer;
    std::string warteschlange;
    std::string grund; // the server's reason, where it gives one
};

// What a finished job left, as the window saw it.
struct Ausgang {
    std::string fehler;     // why the file could not be written; empty when nothing failed
    bool gedruckt = false;  // the job ran
    std::string datei;      // the file written, empty on a printer
    bool aufWunsch = false; // the user asked for this PDF (its own button)
    bool ersatz = false;    // the PDF stands in for a printer that was not chosen
    bool druckerDa = true;  // the machine has a printer
    Auftragsstand stand;    // what the print server says of it
};

// What the window tells after a job: the message (empty: nothing to tell) and whether the
// job printed what it was to print. A file not written whole is never called saved.
struct Bescheid {
    bool ok = false;
    std::string meldung;
};
Bescheid bescheid(const Ausgang& ausgang);

} // namespace druckauftrag
