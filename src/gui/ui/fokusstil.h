#pragma once

#include <QProxyStyle>

// The window style with a keyboard focus that cannot be taken for the default button's
// frame: the focused control carries a dashed line in the text colour of its face, inside
// its edge, in light and dark palettes alike; the default button keeps the style's frame.
class Fokusstil : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style of that name (the application's style when empty).
    explicit Fokusstil(const QString& basis = {});

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Paints the focus mark just inside `rahmen` in `farbe` (the text colour of the face).
    static void zeichneFokus(QPainter* painter, const QRect& rahmen, const QColor& farbe);
};
