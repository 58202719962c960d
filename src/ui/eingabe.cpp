#include "ui/eingabe.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>

namespace {
// Window switches and popups move no focus between the window's controls.
bool zaehlt(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}
} // namespace

Eingabe::Eingabe(QWidget* parent) : QLineEdit(parent) {
    // A longer text shown by the program widened the limit; once the user's edit fits,
    // the limit is the typed one again.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (text().size() <= m_tippgrenze)
            setMaxLength(m_tippgrenze);
    });
}

void Eingabe::setzeTippgrenze(int zeichen) {
    m_tippgrenze = zeichen;
    setMaxLength(zeichen);
}

void Eingabe::zeigeText(const QString& text) {
    setMaxLength(std::max<int>(m_tippgrenze, static_cast<int>(text.size())));
    setText(text);
}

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
