#pragma once

#include <QKeySequence>

class QAbstractButton;
class QAction;
class QWidget;

namespace tastenkuerzel {

// A key anywhere in the window that clicks the button, as long as the button can be used.
// The action (objectName `name`) sits in the window's actions().
QAction* fuerKnopf(QWidget* fenster, const char* name, const QKeySequence& taste,
                   QAbstractButton* knopf);

} // namespace tastenkuerzel
