#pragma once

#include "core/print/druckauftrag.h"
#include "gui/print/druckserver.h"

#include <QPageLayout>
#include <atomic>
#include <functional>
#include <string>

class QtDrucker;

// A job for a print queue, drawn and handed over beside the window's thread: its pages go
// into a PDF of the printer's paper, and the print server gets that with the printer's
// options, as Qt's own print engine hands them over. Only where druckserver::sendetSelbst().
namespace warteschlangendruck {

// What the job takes from the printer on the window's thread: the paper, the font the
// options left on it, and the queue with its options.
struct Auftrag {
    druckserver::Sendung sendung; // without its file yet
    QPageLayout seite;
    int aufloesung = 0;
    std::string schrift;
    int groesse = 0;
    Schriftstil stil;
};
Auftrag von(QtDrucker& drucker, const std::string& titel);

struct Ergebnis {
    bool gedruckt = false; // the pages were drawn
    std::string fehler;    // why their file could not be written; nothing was sent then
    druckauftrag::Auftragsstand stand;
    int job = 0; // the id the server gave the job
};

// Draws the pages with `zeichne` on a surface like the printer and hands them to the queue;
// off the window's thread. Sends nothing once `aufhoeren` is set.
Ergebnis fuehreAus(const Auftrag& auftrag, const std::function<bool(Druckflaeche&)>& zeichne,
                   const std::atomic<bool>& aufhoeren);

} // namespace warteschlangendruck
