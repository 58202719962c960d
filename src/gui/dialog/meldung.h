#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The program's message boxes, all through one function that tests can answer.
namespace meldung {

enum class Art {
    Information,        // information icon, OK
    Bestaetigung,       // question icon, Yes and No
    InformationAbbruch, // information icon, OK and Abort
    Hinweis,            // the plain notice box: information icon, OK
};

enum class Antwort { Ok, Ja, Nein, Abbruch, Geschlossen };

struct Aufruf {
    Art art;
    QString text;
    QString titel;
};

using Beantworter = std::function<Antwort(const Aufruf&)>;

// Shows a modal box over `eltern` and returns the button that closed it. Line breaks of
// the text (CR, LF or both) show as line breaks.
Antwort zeige(QWidget* eltern, Art art, const QString& text, const QString& titel = {});

// While it lives, boxes are not shown but answered by `beantworter` and recorded.
class Testantworten {
public:
    explicit Testantworten(Beantworter beantworter);
    // Answers every box with the given answer.
    explicit Testantworten(Antwort immer);
    ~Testantworten();
    Testantworten(const Testantworten&) = delete;
    Testantworten& operator=(const Testantworten&) = delete;

    const std::vector<Aufruf>& aufrufe() const { return m_aufrufe; }

private:
    Beantworter m_beantworter;
    std::vector<Aufruf> m_aufrufe;
    Beantworter m_vorher;
};

} // namespace meldung
