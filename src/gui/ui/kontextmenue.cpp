#include "gui/ui/kontextmenue.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace kontextmenue {

namespace {

class Tasten : public QObject {
public:
    explicit Tasten(QAbstractItemView* liste) : QObject(liste), m_liste(liste) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(event);
            const auto mods = taste->modifiers() & ~Qt::KeypadModifier;
            const bool menue = taste->key() == Qt::Key_Menu && mods == Qt::NoModifier;
            const bool shiftF10 = taste->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
            if (menue || shiftF10) {
                oeffne();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent*>(event)->reason() ==
                       QContextMenuEvent::Keyboard) {
            // The window system turns the Menu key into this event on some desktops.
            oeffne();
            return true;
        }
        return QObject::eventFilter(objekt, event);
    }

public:
    void oeffne() {
        if (m_liste->actions().isEmpty())
            return;
        QWidget* flaeche = m_liste->viewport();
        QPoint ort(0, 0);
        const QModelIndexList gewaehlt = m_liste->selectionModel()
                                             ? m_liste->selectionModel()->selectedIndexes()
                                             : QModelIndexList();
        if (!gewaehlt.isEmpty()) {
            m_liste->scrollTo(gewaehlt.first());
            const QRect zeile = m_liste->visualRect(gewaehlt.first());
            ort = QPoint(zeile.left() + zeile.height() / 2, zeile.bottom());
        }
        QMenu menue(m_liste);
        menue.setObjectName(QStringLiteral("Kontextmenue"));
        menue.addActions(m_liste->actions());
        // The first item that can be used is active, so that Enter takes it.
        for (QAction* a : m_liste->actions())
            if (a->isEnabled() && a->isVisible()) {
                menue.setActiveAction(a);
                break;
            }
        menue.exec(flaeche->mapToGlobal(ort));
    }

private:
    QAbstractItemView* m_liste;
};

} // namespace

void perTaste(QAbstractItemView* liste) {
    auto* tasten = new Tasten(liste);
    liste->installEventFilter(tasten);
    liste->viewport()->installEventFilter(tasten);
    // Qt's Windows platform passes Shift+F10 on to the program only when a shortcut wants it;
    // else Windows takes its F10 for the key of the window's menu mode, and that swallows the
    // next key, the one that should choose an item.
    new QShortcut(
        QKeySequence(Qt::SHIFT | Qt::Key_F10), liste, [tasten] { tasten->oeffne(); },
        Qt::WidgetWithChildrenShortcut);
}

} // namespace kontextmenue
