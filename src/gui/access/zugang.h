#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

// What screen readers get from the windows: names, the labels that name a control, and
// the messages of a window's message label.
namespace zugang {

// The control of a window by its objectName, as the window names it.
template <typename T = QWidget> T* kind(QWidget* fenster, const char* name) {
    return fenster->findChild<T*>(QString::fromLatin1(name));
}

// Names the control as a screen reader reads it, without accelerator marks.
void nenne(QWidget* control, const QString& name);

// The label beside a control says what the control is: it becomes the label's buddy, so
// that the control is named after it as its text changes. A closing ":" is no part of the
// name.
void beschrifte(QLabel* label, QWidget* control);

// The label shows the window's messages. Call it when the window is built, before a
// screen reader asks for the label: while the label shows an error it reads as an alert.
void alsMeldung(QLabel* label);

// Shows a text in a window's message label on the button face, or as an error on red.
// The label's name carries the text; an error also goes out as an alert (the label reads
// as an alert and shows itself anew), so that a screen reader says it at once.
void zeigeMeldung(QLabel* label, const QString& text, bool fehler);

// While it lives, records the labels whose errors went out as alerts (tests: offscreen no
// screen reader listens, so Qt passes no accessibility event on).
class Alarmaufnahme {
public:
    Alarmaufnahme();
    ~Alarmaufnahme();
    Alarmaufnahme(const Alarmaufnahme&) = delete;
    Alarmaufnahme& operator=(const Alarmaufnahme&) = delete;

    const std::vector<const QLabel*>& alarme() const { return m_alarme; }

private:
    friend void zeigeMeldung(QLabel*, const QString&, bool);
    std::vector<const QLabel*> m_alarme;
    Alarmaufnahme* m_vorher;
};

// Installs the accessible interfaces of the program's own controls (the up-down control
// reads as a spin box with its value).
void richteEin();

} // namespace zugang
