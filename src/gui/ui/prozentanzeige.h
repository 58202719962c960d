#pragma once

#include <QProgressBar>

// A progress gauge: a flat bar with the percentage done. Long loops fill it without
// returning to the event loop, so it repaints itself at once, and only when the percentage
// it shows changes.
class Prozentanzeige : public QProgressBar {
    Q_OBJECT
public:
    explicit Prozentanzeige(QWidget* parent = nullptr);

    void setzePosition(int position);
    int prozent() const;
    void setzeBalkenfarbe(const QColor& farbe) { m_balken = farbe; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_balken;
};
