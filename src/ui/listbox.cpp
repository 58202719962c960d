#include "ui/listbox.h"

#include <QKeyEvent>
#include <QSignalBlocker>

ListBox::ListBox(QWidget* parent, bool sortiert)
    : QListWidget(parent), m_sortiert(sortiert), m_sortierung(QLocale(QLocale::German)) {
    m_sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected())
            emit klick();
    });
}

QString ListBox::zeile(int index) const {
    const QListWidgetItem* eintrag = item(index);
    return eintrag ? eintrag->text() : QString();
}

int ListBox::hinzufuegen(const QString& text) {
    int index = count();
    if (m_sortiert) {
        // After equal lines, so that equal texts keep the order in which they came.
        int unten = 0;
        int oben = count();
        while (unten < oben) {
            const int mitte = (unten + oben) / 2;
            if (m_sortierung.compare(text, item(mitte)->text()) < 0)
                oben = mitte;
            else
                unten = mitte + 1;
        }
        index = unten;
    }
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
    const int vorher = auswahl();
    QListWidget::keyPressEvent(event);
    const int nachher = auswahl();
    if (nachher >= 0 && nachher != vorher)
        emit klick();
}
