#pragma once

#include <QString>

class QDialog;
class QWidget;

// The built-in help: German HTML pages, one per window, shown in the window `Hilfe`.
namespace hilfe {

// F1 anywhere in `fenster` opens the help page `seite` ("hauptfenster" for
// qrc:/hilfe/hauptfenster.html). The action (objectName "AktionHilfe") sits in the
// window's actions().
void fuerFenster(QWidget* fenster, const QString& seite);

// Opens the help window of `fenster` on the page and brings it to the front. There is one
// per window; Esc closes it, and it closes with its window.
QDialog* zeige(QWidget* fenster, const QString& seite);

} // namespace hilfe
