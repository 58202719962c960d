/*
 * Keeps a list of text lines, sorted or not, on top of QListWidget. Sorted inserts find their
 * place by binary search with the collator. Changes made by the program run under a
 * QSignalBlocker, so klick comes only from the click handler and keyPressEvent.
 */
#include "ui/listbox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

ListBox::ListBox(QWidget* parent, bool sortiert)
    : QListWidget(parent), m_sortiert(sortiert), m_sortierung(QLocale(QLocale::German)) {
    m_sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click that takes the selection away, as with Ctrl held, raises nothing.
        if (item && item->isSelected())
            emit klick();
    });
}

QString ListBox::zeile(int index) const {
    const QListWidgetItem* eintrag = item(index);
    return eintrag ? eintrag->text() : QString();
}

// Needs the lines in collator order. For the lines a, b, b, c and the text b it returns 1 without
// bisDahinter and 3 with it, so the equal lines are [1, 3).
int ListBox::grenze(const QString& text, bool bisDahinter) const {
    int unten = 0;
    int oben = count();
    while (unten < oben) {
        const int mitte = (unten + oben) / 2;
        const int c = m_sortierung.compare(item(mitte)->text(), text);
        if (c < 0 || (bisDahinter && c == 0))
            unten = mitte + 1;
        else
            oben = mitte;
    }
    return unten;
}

std::pair<int, int> ListBox::gleicheZeilen(const QString& text) const {
    return {grenze(text, false), grenze(text, true)};
}

int ListBox::hinzufuegen(const QString& text) {
    // After equal lines, so that equal texts keep the order in which they came.
    const int index = m_sortiert ? grenze(text, true) : count();
    einfuegen(index, text);
    return index;
}

void ListBox::einfuegen(int index, const QString& text) {
    const QSignalBlocker sperre(this);
    insertItem(index, text);
}

void ListBox::entferne(int index) {
    if (index < 0 || index >= count())
        return;
    // Must be read before takeItem(), which lets Qt move the current row to a neighbour; that
    // neighbour would otherwise end up selected.
    const bool warAusgewaehlt = auswahl() == index;
    const QSignalBlocker sperre(this);
    delete takeItem(index);
    if (warAusgewaehlt) {
        clearSelection();
        setCurrentRow(-1);
    }
}

void ListBox::leeren() {
    const QSignalBlocker sperre(this);
    clear();
}

int ListBox::auswahl() const {
    const QList<QListWidgetItem*> gewaehlt = selectedItems();
    return gewaehlt.isEmpty() ? -1 : row(gewaehlt.first());
}

void ListBox::setzeAuswahl(int index) {
    const QSignalBlocker sperre(this);
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index);
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // The base class handles the key, so only comparing the selection before and after tells
    // whether it changed.
    const int vorher = auswahl();
    QListWidget::keyPressEvent(event);
    const int nachher = auswahl();
    if (nachher >= 0 && nachher != vorher)
        emit klick();
}
