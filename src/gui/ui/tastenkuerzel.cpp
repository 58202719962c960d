#include "gui/ui/tastenkuerzel.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QWidget>

namespace tastenkuerzel {

QAction* fuerKnopf(QWidget* fenster, const char* name, const QKeySequence& taste,
                   QAbstractButton* knopf) {
    auto* aktion = new QAction(fenster);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setShortcut(taste);
    aktion->setShortcutContext(Qt::WindowShortcut);
    fenster->addAction(aktion);
    const QPointer<QAbstractButton> ziel = knopf;
    QObject::connect(aktion, &QAction::triggered, fenster, [ziel] {
        // A hidden or disabled button (a deletion choice is open) takes no key either.
        if (ziel && ziel->isVisible() && ziel->isEnabled())
            ziel->click();
    });
    return aktion;
}

} // namespace tastenkuerzel
