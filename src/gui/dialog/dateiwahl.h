#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

// The save-file dialog of the program, through one function that tests can answer.
namespace dateiwahl {

struct Aufruf {
    QString titel;
    QString vorschlag; // full path suggested
    QString filter;
    QString endung;     // added to a name typed without one, e.g. "csv"
    bool fragen = true; // asks before it takes an existing file
};

// The file the user chose, and whether the dialog asked about an existing file of that name
// and the user agreed to replace it. Only such a file is ever replaced.
struct Wahl {
    QString datei; // empty when the user cancelled
    bool ersetzen = false;
};

// The dialog asks before it returns an existing file (a link pointing nowhere is no file
// and is not asked about), unless the caller asks later itself (`fragen` false).
Wahl speichern(QWidget* eltern, const Aufruf& aufruf);

// Whether a save dialog asks about `datei` before taking it: an existing file, or a link to
// one.
bool wirdBestaetigt(const QString& datei);

// The folder a dialog opens in, as Qt can open it: while it lives, a folder whose path is
// no UTF-8 (a home of such bytes) is open, and the dialog shows it by the process's own name
// for it; zurueck() gives a chosen file the folder's bytes again.
class Startordner {
public:
    explicit Startordner(const QString& vorschlag);
    ~Startordner();
    Startordner(const Startordner&) = delete;
    Startordner& operator=(const Startordner&) = delete;

    QString fuerQt() const;
    QString zurueck(const QString& datei) const;

private:
    QString m_vorschlag;
    QString m_ordner;
    QString m_ersatz;
    int m_handle = -1;
};

// Runs a save dialog set up by the caller. Whether the user agreed to replace the file is
// read the moment the dialog takes it, right after its question; a file that appears later
// was never agreed to.
Wahl zeige(QFileDialog& dialog);

// While it lives, the dialog is not shown but answered by `antwort` (the path to give); the
// user agrees wherever the dialog would ask.
class Testwahl {
public:
    explicit Testwahl(std::function<QString(const Aufruf&)> antwort);
    explicit Testwahl(const QString& immer);
    // Gives `datei` as if the dialog had asked about it (`gefragt`) or not, whether or not
    // it exists now: a file that appears after the dialog closed was never agreed to.
    Testwahl(const QString& datei, bool gefragt);
    ~Testwahl();
    Testwahl(const Testwahl&) = delete;
    Testwahl& operator=(const Testwahl&) = delete;

    int aufrufe() const { return m_aufrufe; }
    const Aufruf& letzter() const { return m_letzter; }

private:
    std::function<Wahl(const Aufruf&)> m_antwort;
    std::function<Wahl(const Aufruf&)> m_vorher;
    int m_aufrufe = 0;
    Aufruf m_letzter;
};

} // namespace dateiwahl
