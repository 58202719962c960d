#pragma once

#include <QLineEdit>

// An edit field that selects its whole text whenever it receives the focus, and whose
// exit event already knows which control receives the focus next.
class Eingabe : public QLineEdit {
    Q_OBJECT
public:
    explicit Eingabe(QWidget* parent = nullptr);

    // At most this many characters can be typed or pasted (a paste is cut to fit). A text
    // that the program shows with zeigeText() stands in full, however long.
    void setzeTippgrenze(int zeichen);
    void zeigeText(const QString& text);

signals:
    void betreten();
    void verlassen(QWidget* naechster);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_tippgrenze = 32767;
};
