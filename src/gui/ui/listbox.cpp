#include "gui/ui/listbox.h"

#include "gui/ui/fokusstil.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <vector>

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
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

void ListBox::setzeZeilen(const QStringList& zeilen) {
    const QSignalBlocker sperre(this);
    clear();
    addItems(zeilen);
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
    } else if (hasFocus()) {
        setCurrentRow(index);
    } else {
        // Only the list that has the focus has a current line: screen readers take the
        // current line of a list for the focused object, whether the list has the focus or not.
        setCurrentRow(-1);
        clearSelection();
        item(index)->setSelected(true);
        scrollToItem(item(index));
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

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() > 0 || !hasFocus())
        return;
    QPainter maler(viewport());
    Fokusstil::zeichneFokus(&maler, viewport()->rect(), palette().color(QPalette::Text));
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // The selected line becomes the current one again, where the keys go on from.
    // It does not scroll there: a click that brought the focus goes to the line it hit.
    if (const int gewaehlt = auswahl(); gewaehlt >= 0 && currentRow() != gewaehlt) {
        const QSignalBlocker sperre(this);
        const bool rollt = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(model()->index(gewaehlt, 0),
                                          QItemSelectionModel::NoUpdate);
        setAutoScroll(rollt);
    }
    QListWidget::focusInEvent(event);
    if (count() == 0)
        viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    // Window switches and popups (the list's own menu) keep the focus in the list.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
        currentRow() >= 0) {
        const QSignalBlocker sperre(this);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (count() == 0)
        viewport()->update();
}
