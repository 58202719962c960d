#pragma once

#include "core/common/ganzdatei.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <string>

class QPrinter;

// Writes what a PDF printer draws into its file whole or not at all: the printer draws into
// a draft beside the target, and the draft takes the target's name only once it holds a
// whole PDF. A printer without a file name stands in for a printer the machine does not
// have: its PDF goes into the documents folder under the first free name of the document's
// title.
class PdfSchreiber {
public:
    explicit PdfSchreiber(QPrinter& drucker) : m_drucker(drucker) {}
    ~PdfSchreiber();
    PdfSchreiber(const PdfSchreiber&) = delete;
    PdfSchreiber& operator=(const PdfSchreiber&) = delete;

    // Points the printer at a draft for the document `titel`, before the painter begins. An
    // existing file is replaced only when it is `ersetzbar`, the file the user agreed to
    // replace. False, with the reason in fehler(), when there is no draft.
    bool beginne(const std::string& titel, const QString& ersetzbar);
    // Forgets the file and the failure of the last document (a run on a printer follows).
    void leere();
    // The painter did not begin: the draft goes, the printer gets its file name back.
    void verwirf();
    // After the painter ended: the draft takes its name when it is whole; datei() or
    // fehler() tell.
    void beende();

    bool offen() const { return m_entwurf != nullptr; }
    // Whether the last PDF begun stands in for a printer.
    bool istErsatz() const { return m_ersatz; }
    // The file written by the last document; empty until one was written whole.
    const QString& datei() const { return m_datei; }
    const std::string& fehler() const { return m_fehler; }

private:
    QPrinter& m_drucker;
    std::unique_ptr<ganzdatei::Entwurf> m_entwurf;
    QString m_ausgabeVorher;        // the printer's file name before the draft's
    std::filesystem::path m_ablage; // the folder of a PDF that stands in for a printer
    std::string m_titel;
    bool m_ersatz = false;
    QString m_datei;
    std::string m_fehler;
};
