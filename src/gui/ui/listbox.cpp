#include "gui/ui/listbox.h"

#include "gui/ui/sortierung.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <vector>

ListBox::ListBox(QWidget* parent, bool sortiert)
    : QListWidget(parent), m_sortiert(sortiert), m_sortierung(sortierung::listen()) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click on the line that is selected already still reports it.
        if (item && item->isSelected() && !m_gemeldet) {
            m_gemeldet = true;
            emit klick();
        }
    });
}

QString ListBox::zeile(int index) const {
    const QListWidgetItem* eintrag = item(index);
    return eintrag ? eintrag->text() : QString();
}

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

// Qt's accessible list keeps an interface for every row a screen reader or a focus change
// ever asked about, and walks all of them on each change of the rows: with a screen reader
// on, each new record cost more than the one before. Dropped before each change of the rows,
// the next change walks only the few asked about since; the current row's comes anew with
// the focus that follows.
void ListBox::vergissZeilenZugang() {
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent neu(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&neu);
}

void ListBox::einfuegen(int index, const QString& text) {
    const QSignalBlocker sperre(this);
    vergissZeilenZugang();
    insertItem(index, text);
}

void ListBox::entferne(int index) {
    if (index < 0 || index >= count())
        return;
    const bool warAusgewaehlt = auswahl() == index;
    const QSignalBlocker sperre(this);
    vergissZeilenZugang();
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

void ListBox::rollenGemeinsam(const std::vector<ListBox*>& alle) {
    for (ListBox* liste : alle) {
        connect(liste->verticalScrollBar(), &QScrollBar::valueChanged, liste, [alle](int wert) {
            for (ListBox* andere : alle)
                andere->verticalScrollBar()->setValue(wert);
        });
    }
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

template <typename Eingabe> void ListBox::nachEingabe(Eingabe eingabe) {
    const int vorher = auswahl();
    eingabe();
    const int nachher = auswahl();
    if (nachher < 0 && vorher >= 0) {
        setzeAuswahl(vorher); // Ctrl+click or Ctrl+Space would leave no line selected
    } else if (nachher != vorher) {
        m_gemeldet = true;
        emit klick();
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    nachEingabe([this, event] { QListWidget::keyPressEvent(event); });
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    m_gemeldet = false;
    m_leererDruck = !indexAt(event->position().toPoint()).isValid();
    if (m_leererDruck) {
        event->accept();
        return;
    }
    nachEingabe([this, event] { QListWidget::mousePressEvent(event); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    if (m_leererDruck && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    nachEingabe([this, event] { QListWidget::mouseMoveEvent(event); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (m_leererDruck) {
        m_leererDruck = false;
        event->accept();
        return;
    }
    nachEingabe([this, event] { QListWidget::mouseReleaseEvent(event); });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    nachEingabe([this, event] { QListWidget::mouseDoubleClickEvent(event); });
}

void ListBox::wheelEvent(QWheelEvent* event) {
    nachEingabe([this, event] { QListWidget::wheelEvent(event); });
}
