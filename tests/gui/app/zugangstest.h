#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <vector>

class Programm;

// What a screen reader finds in a window through Qt's accessibility interface.
namespace zugangstest {

struct Control {
    QString objekt; // objectName of the widget behind it
    QAccessible::Role rolle;
    QAccessible::Role erwartet; // the role a control of its class must have
    QString name;
};

// Every control that can take the focus (or is a button of a control that can), found by
// walking the accessible tree of the window from its top; hidden ones are left out.
std::vector<Control> bedienbare(QWidget* fenster);

// The name a screen reader reads for the widget.
QString name(QWidget* w);

// Checks every control of the window: a name, no "&" in it, the right role, and no name
// twice. `zustand` says in which state the window was walked.
void pruefe(QWidget* fenster, const char* zustand);

// Closes the dialogs and the sheets where a test left them open.
void schliesseBlaetter(Programm& programm);

} // namespace zugangstest
