#include "ui/eingabe.h"

#include <QApplication>
#include <QFocusEvent>

namespace {
// Window switches and popups move no focus between the window's controls.
bool zaehlt(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}
} // namespace

Eingabe::Eingabe(QWidget* parent) : QLineEdit(parent) {}

void Eingabe::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    if (zaehlt(event))
        emit betreten();
}

void Eingabe::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (zaehlt(event))
        emit verlassen(QApplication::focusWidget());
}
