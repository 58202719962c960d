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

    // The text is wider than the field: "…" marks the side that is cut, and the tooltip and
    // the accessible description carry the whole text.
    bool abgeschnitten() const;

signals:
    void betreten();
    void verlassen(QWidget* naechster);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void begrenze(const QString& neu);
    QRect textflaeche() const;
    void zeigeGanzesWennAbgeschnitten();

    int m_tippgrenze = 32767;
    qsizetype m_grenze = 32767;   // the typed limit, or the length of a longer shown text
    QString m_vorher;             // the text before the user's edit
    bool m_ganzesGezeigt = false; // the tooltip and description carry the cut text
};
