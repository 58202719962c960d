/*
 * Steps a number within a range through two arrow buttons or the Up and Down keys. Both ways end
 * in schritt, which clamps, tells screen readers and emits klick, while setzePosition does the
 * same without klick. The control itself holds the keyboard focus, and its arrows paint the mark
 * for it.
 */
#include "gui/ui/updown.h"

#include "gui/ui/fokusstil.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace {
// An arrow that carries the focus mark of its up-down control.
class Pfeil : public QToolButton {
public:
    explicit Pfeil(QWidget* updown) : QToolButton(updown) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        // The arrow never has the focus itself, so it asks the control.
        if (!parentWidget()->hasFocus())
            return;
        QPainter maler(this);
        Fokusstil::zeichneFokus(&maler, rect(), palette().color(QPalette::ButtonText));
    }
};
} // namespace

// The position starts at the minimum, which must not exceed the maximum, as std::clamp requires.
UpDown::UpDown(QWidget* parent, int minimum, int maximum)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_position(minimum),
      m_hoch(new Pfeil(this)), m_runter(new Pfeil(this)) {
    setFocusPolicy(Qt::StrongFocus);
    m_hoch->setObjectName(QStringLiteral("hoch"));
    m_runter->setObjectName(QStringLiteral("runter"));
    m_hoch->setArrowType(Qt::UpArrow);
    m_runter->setArrowType(Qt::DownArrow);
    for (QToolButton* k : {m_hoch, m_runter}) {
        // Keeps the focus on the control, whose keyPressEvent handles the arrow keys.
        k->setFocusPolicy(Qt::NoFocus);
        k->setAutoRepeat(true);
    }
    m_hoch->setAccessibleName(QStringLiteral("Mehr"));
    m_runter->setAccessibleName(QStringLiteral("Weniger"));
    connect(m_hoch, &QToolButton::clicked, this, [this] { schritt(1); });
    connect(m_runter, &QToolButton::clicked, this, [this] { schritt(-1); });
}

void UpDown::setzePosition(int position) {
    m_position = std::clamp(position, m_minimum, m_maximum);
    QAccessibleValueChangeEvent wert(this, m_position);
    QAccessible::updateAccessibility(&wert);
}

void UpDown::schritt(int delta) {
    const int neu = std::clamp(m_position + delta, m_minimum, m_maximum);
    // At an end nothing is announced or emitted: with maximum 10, a step up from 10 clamps back to
    // 10.
    if (neu == m_position)
        return;
    m_position = neu;
    QAccessibleValueChangeEvent wert(this, m_position);
    QAccessible::updateAccessibility(&wert);
    emit klick();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        schritt(1);
    else if (event->key() == Qt::Key_Down)
        schritt(-1);
    else
        QWidget::keyPressEvent(event);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int halb = height() / 2;
    m_hoch->setGeometry(0, 0, width(), halb);
    // The lower arrow takes the odd pixel: height 25 splits into 12 and 13.
    m_runter->setGeometry(0, halb, width(), height() - halb);
}

void UpDown::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A focus change does not by itself repaint the children that draw the mark.
    m_hoch->update();
    m_runter->update();
}

void UpDown::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_hoch->update();
    m_runter->update();
}
