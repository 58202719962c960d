#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QWidget;

// Undo in a sheet: Strg+Z anywhere in the window, and "&Rückgängig" in the context menu of
// each of its lists; one action for all of them. A field keeps the key for its own typing
// while it has some to undo; after that the key goes to the sheet.
class Rueckgaengig : public QObject {
    Q_OBJECT
public:
    Rueckgaengig(QWidget* fenster, const std::vector<QListWidget*>& listen,
                 const std::vector<QLineEdit*>& felder, std::function<void()> ausfuehren);

    // objectName "AktionRueckgaengig".
    QAction* aktion() const { return m_aktion; }
    // Whether there is something to bring back; the action is disabled otherwise.
    void setzeMoeglich(bool moeglich);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QAction* m_aktion;
    std::function<void()> m_ausfuehren;
};
