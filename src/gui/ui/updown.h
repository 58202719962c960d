#pragma once

#include <QWidget>

class QToolButton;

// An up-down control without a buddy field: two arrow buttons that step a position within
// a range, without wrapping. `klick` runs after each step the user makes.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, int minimum, int maximum);

    int position() const { return m_position; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setzePosition(int position);

    QToolButton* hoch() const { return m_hoch; }
    QToolButton* runter() const { return m_runter; }

signals:
    void klick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The arrows cover the whole control: they show its focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void schritt(int delta);

    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton* m_hoch;
    QToolButton* m_runter;
};
