#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QPointer>

// A window as the program's forms expect it:
// - its activation handler runs once per modal showing, not when a box of its own closes;
// - Enter clicks the focused push button, else the first usable default button; Esc clicks
//   the cancel button; either does nothing when that button is hidden or disabled;
// - the close box runs no button handler.
class Formular : public QDialog {
    Q_OBJECT
public:
    explicit Formular(QWidget* parent = nullptr, bool minimierbar = false);

    // Shows the window modally and returns when it closes.
    int zeigeModal();
    // Shows the window modally without blocking and activates it at once (tests drive it).
    void oeffneModal();

    void setzeStandardKnopf(QAbstractButton* knopf);
    void setzeAbbruchKnopf(QAbstractButton* knopf);
    // Shown by zeigeModal() but not yet activated, or still setting itself up (no input
    // reaches it before).
    bool aktivierungAusstehend() const { return m_aktivierungGeplant; }

    // Fixed client area, centred on the screen when shown.
    void setzeClientGroesse(int breite, int hoehe);

signals:
    void aktiviert();

protected:
    // The activation handler of the window.
    virtual void aktivierung() {}
    // May the window close now? Asked for every way of closing.
    virtual bool darfSchliessen() { return true; }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void aktiviere();

    QList<QPointer<QAbstractButton>> m_standard;
    QPointer<QAbstractButton> m_abbruch;
    bool m_aktivierungFaellig = false;
    bool m_aktivierungGeplant = false;
};
