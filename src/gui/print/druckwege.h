#pragma once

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

// Qt's print dialog (printer, paper, copies) on `drucker`; true when the choice was taken.
bool waehleDrucker(QWidget* eltern, QPrinter& drucker);

// What a job left: whether it printed, and the surface it printed on (to read the file it
// wrote, or why that failed); no surface when no job ran.
struct Ausgabe {
    bool gedruckt = false;
    std::shared_ptr<Druckflaeche> flaeche;
};

// Shows the pages of `auftrag` on `drucker` in the preview window (objectName "Vorschau").
// Printing from it runs the same job on `drucker` and closes the preview.
Ausgabe vorschau(QWidget* eltern, QPrinter& drucker, const Auftrag& auftrag);

// Asks for the name of a PDF file, suggesting `vorschlag`; empty when cancelled.
QString fragePdfDatei(QWidget* eltern, const QString& vorschlag);

// Runs `auftrag` into the PDF `datei`, with the paper and margins of `vorbild`; the file is
// written whole or not at all, never over another.
Ausgabe alsPdf(const QPrinter& vorbild, const QString& datei, const Auftrag& auftrag);

} // namespace druckwege
