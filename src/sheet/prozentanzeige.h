#pragma once

#include <QProgressBar>

// The norm list's gauge: a flat bar with the percentage done. It is drawn while the
// window takes no input, so it repaints itself at once, and only when the percentage
// it shows changes.
class Prozentanzeige : public QProgressBar {
    Q_OBJECT
public:
    explicit Prozentanzeige(QWidget* parent = nullptr);

    void setzePosition(int position);
    int prozent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
