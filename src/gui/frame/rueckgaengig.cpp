#include "gui/frame/rueckgaengig.h"

#include "gui/frame/kopieraktionen_texte.h"
#include "gui/ui/texte.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

Rueckgaengig::Rueckgaengig(QWidget* fenster, const std::vector<QListWidget*>& listen,
                           const std::vector<QLineEdit*>& felder, std::function<void()> ausfuehren)
    : QObject(fenster), m_ausfuehren(std::move(ausfuehren)) {
    m_aktion = new QAction(texte::q(kopieraktionen_texte::Rueckgaengig), fenster);
    m_aktion->setObjectName(QStringLiteral("AktionRueckgaengig"));
    m_aktion->setShortcut(QKeySequence::Undo);
    m_aktion->setShortcutContext(Qt::WindowShortcut);
    // One action in the window and in every list's menu: one shortcut, never an ambiguous one.
    fenster->addAction(m_aktion);
    for (QListWidget* liste : listen) {
        auto* trenner = new QAction(liste);
        trenner->setSeparator(true);
        liste->addAction(trenner);
        liste->addAction(m_aktion);
    }
    for (QLineEdit* feld : felder)
        if (feld)
            feld->installEventFilter(this);
    connect(m_aktion, &QAction::triggered, this, [this] {
        if (m_ausfuehren)
            m_ausfuehren();
    });
}

void Rueckgaengig::setzeMoeglich(bool moeglich) {
    m_aktion->setEnabled(moeglich);
}

bool Rueckgaengig::eventFilter(QObject* objekt, QEvent* event) {
    // A line edit takes Strg+Z for itself, also with nothing of its own to undo, so the
    // window's shortcut never fires there: its key press comes here.
    if (event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(event);
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        if (feld && taste->matches(QKeySequence::Undo) && !feld->isUndoAvailable()) {
            if (m_aktion->isEnabled())
                m_aktion->trigger();
            return true;
        }
    }
    return QObject::eventFilter(objekt, event);
}
