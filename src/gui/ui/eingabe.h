#pragma once

#include <QLineEdit>

// An edit field that selects its whole text whenever it receives the focus, and whose
// exit event already knows which control receives the focus next.
class Eingabe : public QLineEdit {
    Q_OBJECT
public:
    explicit Eingabe(QWidget* parent = nullptr);

    // At most this many characters can be typed or pasted (a paste is cut to fit, at a
    // whole character: an emoji or a letter with its accents stays whole or stays out).
    // Characters are counted as the rest of the program counts them, not in UTF-16 units.
    // A text that the program shows with zeigeText() stands in full, however long.
    void setzeTippgrenze(int zeichen);
    int tippgrenze() const { return m_tippgrenze; }
    void zeigeText(const QString& text);

signals:
    void betreten();
    void verlassen(QWidget* naechster);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void begrenze(const QString& neu);

    int m_tippgrenze = 32767;
    qsizetype m_grenze = 32767; // the typed limit, or the length of a longer shown text
    QString m_vorher;           // the text before the user's edit
};
