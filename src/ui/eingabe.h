#pragma once

#include <QLineEdit>

// An edit field that selects its whole text whenever it receives the focus, and whose
// exit event already knows which control receives the focus next.
class Eingabe : public QLineEdit {
    Q_OBJECT
public:
    explicit Eingabe(QWidget* parent = nullptr);

signals:
    void betreten();
    void verlassen(QWidget* naechster);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
