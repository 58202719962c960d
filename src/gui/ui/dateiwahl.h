#pragma once

#include <QString>
#include <functional>

class QWidget;

// The save-file dialog of the program, through one function that tests can answer.
namespace dateiwahl {

struct Aufruf {
    QString titel;
    QString vorschlag; // full path suggested
    QString filter;
};

// The chosen file, empty when the user cancelled. An existing name is not confirmed here:
// the program never writes over a file.
QString speichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                  const QString& filter);

// While it lives, the dialog is not shown but answered by `antwort` (the path to give).
class Testwahl {
public:
    explicit Testwahl(std::function<QString(const Aufruf&)> antwort);
    explicit Testwahl(const QString& immer);
    ~Testwahl();
    Testwahl(const Testwahl&) = delete;
    Testwahl& operator=(const Testwahl&) = delete;

    int aufrufe() const { return m_aufrufe; }
    const Aufruf& letzter() const { return m_letzter; }

private:
    std::function<QString(const Aufruf&)> m_antwort;
    std::function<QString(const Aufruf&)> m_vorher;
    int m_aufrufe = 0;
    Aufruf m_letzter;
};

} // namespace dateiwahl
