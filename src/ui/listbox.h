#pragma once

#include <QCollator>
#include <QListWidget>

// A list box of text lines. A sorted one inserts each line at its place in the user's
// (German, case-insensitive) order and reports the index. `klick` is raised only when the
// user changes the selection by mouse or keyboard, never by the program's own changes.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr, bool sortiert = false);

    bool sortiert() const { return m_sortiert; }
    int anzahl() const { return count(); }
    QString zeile(int index) const;

    // The lines [von, bis) that sort equal to text, in a sorted list box (binary search).
    std::pair<int, int> gleicheZeilen(const QString& text) const;
    // Compares two lines in the order this list box sorts by.
    int vergleiche(const QString& a, const QString& b) const { return m_sortierung.compare(a, b); }

    // Adds a line at its sorted place (or at the end when unsorted); returns its index.
    int hinzufuegen(const QString& text);
    void einfuegen(int index, const QString& text);
    void entferne(int index);
    void leeren();

    // The selected line, -1 for none.
    int auswahl() const;
    void setzeAuswahl(int index);

signals:
    void klick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The first line that sorts after text (bisDahinter) or not before it.
    int grenze(const QString& text, bool bisDahinter) const;

    bool m_sortiert;
    QCollator m_sortierung;
};
