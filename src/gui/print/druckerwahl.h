#pragma once

#include "core/print/druckauftrag.h"
#include "core/print/druckflaeche.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

class QPrinter;
class QWidget;

// Which printer a job goes to, and its paper margins.
namespace druckerwahl {

// The printer the system offers now: its default printer, else the first installed one;
// only with no printer at all a PDF into the user's documents folder, named after the
// document title, never over an existing file.
std::shared_ptr<QPrinter> systemdrucker();
// A PDF printer on A4 at `dpi` device pixels per inch, with margins of RandPunkte.
std::shared_ptr<QPrinter> pdfdrucker(int dpi);
// Widens the margins of `drucker` to at least RandPunkte (5 mm and a little) on every side:
// all content stays that far inside the sheet's edge, beyond the unprintable strip of usual
// printers, and the printer, its preview and a PDF of the same job share one printable area.
void halteRand(QPrinter& drucker);
// 15 points are 5.3 mm: Qt lays out pages in whole points, and 14 would be 4.9 mm.
constexpr double RandPunkte = 15.0;
// The user's documents folder (from the password database when HOME is unset).
QString dokumentordner();

// What a finished job on `flaeche` left, for druckauftrag::bescheid; `aufWunsch` when the
// user asked for this PDF.
druckauftrag::Ausgang ausgang(const Druckflaeche& flaeche, bool gedruckt, bool aufWunsch);

} // namespace druckerwahl

// The printer of the print options and what the program remembers of it: the printer chosen
// with "Drucker …" holds until the program ends; else the queue chosen in an earlier run,
// while it exists; else the system's printer as it is at each opening.
class Druckerauswahl {
public:
    // Gives the surface that a job prints on.
    using Quelle = std::function<std::shared_ptr<Druckflaeche>()>;

    // Jobs print on drucker() unless a source is set.
    Druckerauswahl();

    void setzeQuelle(Quelle quelle);
    // At each opening of the window: the printer the user did not choose is looked up anew,
    // and a file chosen for an earlier job is not used again.
    void neueOeffnung();

    std::shared_ptr<QPrinter> drucker();
    // The surface of the current printer, made when first asked for.
    Druckflaeche& flaeche();
    // The same, ready for a job: it may replace the file the user agreed to replace.
    std::shared_ptr<Druckflaeche> fuerAuftrag();

    // A file chosen in Qt's print dialog holds for one job: afterwards the printer prints
    // where it did before (its queue, or the PDF in the documents folder on a machine
    // without printers).
    void vergissDatei();

    // Qt's print dialog over the printer, for the document `titel`; a PDF output without a
    // file name yet is offered as `pdfVorschlag`. True when the choice was taken: it stays,
    // and a queue is remembered for the next run, a PDF file's folder for the next PDF.
    bool waehle(QWidget* eltern, const std::string& titel, const QString& pdfVorschlag);

    // Where "&Drucken" will print now.
    enum class Ziel { Drucker, Datei, OhneDrucker };
    Ziel ziel();
    // The printer's name, the file's or the documents folder's, as the system writes it.
    QString zielName();

private:
    Quelle m_quelle;
    std::shared_ptr<Druckflaeche> m_flaeche;
    std::shared_ptr<QPrinter> m_wahl;
    bool m_gewaehlt = false; // the user chose the printer: it stays
    QString m_ersetzbar;     // the file chosen in Qt's print dialog that the user agreed to replace
};
