#pragma once

#include <QCollator>
#include <QListWidget>
#include <vector>

// A list box of text lines. A sorted one inserts each line at its place in the user's
// (German, case-insensitive) order and reports the index. `klick` is raised whenever the
// user changes the selection (mouse press, drag, release, keys, wheel) or clicks the selected
// line, never by the program's own changes. The user cannot empty the selection: a click on
// the empty area below the last line changes nothing.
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

    // Lists that show the lines of the same records: whichever of them scrolls, the others
    // scroll with it, so that line i of each stays side by side.
    static void rollenGemeinsam(const std::vector<ListBox*>& listen);

    // The selected line, -1 for none.
    int auswahl() const;
    void setzeAuswahl(int index);

signals:
    void klick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Runs the user's input and reports the selection it leaves.
    template <typename Eingabe> void nachEingabe(Eingabe eingabe);

    void vergissZeilenZugang();
    // The first line that sorts after text (bisDahinter) or not before it.
    int grenze(const QString& text, bool bisDahinter) const;

    bool m_sortiert;
    QCollator m_sortierung;
    // The mouse went down on the empty area: the press and what follows it are ignored.
    bool m_leererDruck = false;
    // This press has reported its selection already.
    bool m_gemeldet = false;
};
