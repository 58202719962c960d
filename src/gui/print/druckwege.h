#pragma once

#include "gui/dialog/dateiwahl.h"

#include <QString>
#include <functional>
#include <memory>

class Druckflaeche;
class QPrinter;
class QWidget;

// The ways to a printed job beside "&Drucken": choosing the printer, looking at the pages
// first, saving them as a PDF. Each takes the job to run, so any window can offer them.
namespace druckwege {

// Runs the whole job on a printer; false when nothing was printed.
using Auftrag = std::function<bool(Druckflaeche& drucker)>;

// The outcome of Qt's print dialog: whether the choice was taken, and whether the PDF file
// chosen existed when the dialog took it (the dialog asked, and the user agreed to replace it).
struct Druckerwahl {
    bool genommen = false;
    bool ersetzen = false;
};

// Qt's print dialog (printer, paper, copies) on `drucker`. A PDF output without a file name
// yet is offered as `pdfVorschlag`, not in the folder the program was started from; its "…"
// asks through the program's file dialog, and the file keeps the bytes of its folder.
Druckerwahl waehleDrucker(QWidget* eltern, QPrinter& drucker, const QString& pdfVorschlag);

// What a job left: whether it printed, and the surface it printed on (to read the file it
// wrote, or why that failed); no surface when no job ran.
struct Ausgabe {
    bool gedruckt = false;
    std::shared_ptr<Druckflaeche> flaeche;
    // Printing from the preview chose a print queue that the program hands jobs to itself
    // (druckserver::sendetSelbst()): nothing ran, the caller hands the job over.
    bool warteschlange = false;
};

// Shows the pages of `auftrag` on `drucker` in the preview window (objectName "Vorschau").
// Printing from it runs the same job on `drucker` and closes the preview: on a printer after
// Qt's print dialog, into a PDF file after the file dialog of "PDF …" (which opens with
// `pdfVorschlag`).
Ausgabe vorschau(QWidget* eltern, QPrinter& drucker, const QString& pdfVorschlag,
                 const Auftrag& auftrag);

// Asks for the name of a PDF file (objectName "PdfDialog"), suggesting `vorschlag`; an
// existing file is asked about before it is taken. Empty when cancelled.
dateiwahl::Wahl fragePdfDatei(QWidget* eltern, const QString& vorschlag);

// Runs `auftrag` into the PDF file chosen, with the paper and margins of `vorbild`; the file
// is written whole or not at all, and replaces an existing one only where the user agreed.
Ausgabe alsPdf(const QPrinter& vorbild, const dateiwahl::Wahl& wahl, const Auftrag& auftrag);

} // namespace druckwege
