/*
 * A progress bar that paints itself as a flat bar with the percentage in the middle and redraws at
 * once when the whole percentage changes.
 */
#include "gui/ui/prozentanzeige.h"

#include <QPainter>

Prozentanzeige::Prozentanzeige(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Prozentanzeige::prozent() const {
    const long long spanne = static_cast<long long>(maximum()) - minimum();
    if (spanne <= 0)
        return 0;
    // Rounds down: 299 of 0 to 300 gives 99. The wide type keeps the product from overflowing.
    return static_cast<int>((static_cast<long long>(value()) - minimum()) * 100 / spanne);
}

void Prozentanzeige::setzePosition(int position) {
    const int vorher = prozent();
    // Holds back the repaint that setValue() would do itself.
    setUpdatesEnabled(false);
    setValue(position);
    setUpdatesEnabled(true);
    if (prozent() != vorher)
        repaint();
}

void Prozentanzeige::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect innen = rect().adjusted(1, 1, -1, -1);
    // Fills the whole area, as WA_OpaquePaintEvent requires; one pixel stays as the frame.
    p.fillRect(rect(), palette().color(QPalette::Mid));
    p.fillRect(innen, palette().color(QPalette::Base));
    const int breite = innen.width() * prozent() / 100;
    p.fillRect(QRect(innen.topLeft(), QSize(breite, innen.height())),
               m_balken.isValid() ? m_balken : palette().color(QPalette::Highlight));
    p.setPen(palette().color(QPalette::Text));
    p.drawText(innen, Qt::AlignCenter, QStringLiteral("%1%").arg(prozent()));
}
