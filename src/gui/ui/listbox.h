#pragma once

#include <QListWidget>
#include <vector>

// A list box of text lines, put in where the session's records say. `klick` is raised whenever the
// user changes the selection (mouse press, drag, release, keys, wheel) or clicks the selected
// line, never by the program's own changes. The user cannot empty the selection: a click on
// the empty area below the last line changes nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int anzahl() const { return count(); }
    QString zeile(int index) const;

    void einfuegen(int index, const QString& text);
    void entferne(int index);
    void leeren();
    // Replaces all lines at once, in this order.
    void setzeZeilen(const QStringList& zeilen);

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
    // An empty list has no line to carry the focus: the list itself shows it.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Runs the user's input and reports the selection it leaves.
    template <typename Eingabe> void nachEingabe(Eingabe eingabe);

    void vergissZeilenZugang();

    // The mouse went down on the empty area: the press and what follows it are ignored.
    bool m_leererDruck = false;
    // This press has reported its selection already.
    bool m_gemeldet = false;
};
