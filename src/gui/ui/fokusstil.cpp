/*
 * Marks keyboard focus with a dashed rectangle instead of the base style's mark. Push buttons and
 * focus frames are caught on their way to the base style and end in the same painting routine;
 * everything else passes through unchanged.
 */
#include "gui/ui/fokusstil.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

Fokusstil::Fokusstil(const QString& basis)
    : QProxyStyle(basis.isEmpty() ? QApplication::style()->name() : basis) {}

void Fokusstil::zeichneFokus(QPainter* painter, const QRect& rahmen, const QColor& farbe) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Two pixels wide, in dashes of three pixels with gaps of two.
    QPen stift(farbe, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths: 1.5 × 2 = 3 pixels, 1.0 × 2 = 2.
    stift.setDashPattern({1.5, 1.0});
    painter->setPen(stift);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so one pixel of inset keeps the two-pixel line within
    // `rahmen`.
    const QRectF innen = QRectF(rahmen).adjusted(1, 1, -1, -1);
    painter->drawRect(innen);
    painter->restore();
}

void Fokusstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        if (const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // The option is const, so a copy loses the focus flag; otherwise the base style could
            // add its own mark to the dashed one.
            QStyleOptionButton ohne = *knopf;
            ohne.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &ohne, painter, widget);
            zeichneFokus(painter, knopf->rect.adjusted(3, 3, -3, -3),
                         knopf->palette.color(QPalette::ButtonText));
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void Fokusstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        const QPalette::ColorRole rolle = widget ? widget->foregroundRole() : QPalette::WindowText;
        zeichneFokus(painter, option->rect.adjusted(-1, -1, 1, 1), option->palette.color(rolle));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
