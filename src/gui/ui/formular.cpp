/*
 * Runs a modal form: showing it centres the window and leads to one activation, queued by the show
 * event or, for the non-blocking way, called directly. Enter and Esc are turned into clicks on the
 * registered buttons, and closing first asks the form's own veto.
 */
#include "gui/ui/formular.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {
// Null counts as unusable, so a registered button that was deleted is passed over.
bool nutzbar(const QAbstractButton* knopf) {
    return knopf && knopf->isEnabled() && knopf->isVisible();
}
} // namespace

Formular::Formular(QWidget* parent, bool minimierbar) : QDialog(parent) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimierbar)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

int Formular::zeigeModal() {
    // Must be set before exec(), because showEvent() reads it.
    m_aktivierungFaellig = true;
    return exec();
}

void Formular::oeffneModal() {
    // Keeps showEvent() from queuing a second activation beside the direct call below.
    m_aktivierungFaellig = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    aktiviere();
}

void Formular::setzeStandardKnopf(QAbstractButton* knopf) {
    m_standard.append(knopf);
    if (auto* p = qobject_cast<QPushButton*>(knopf))
        p->setDefault(true);
}

void Formular::setzeAbbruchKnopf(QAbstractButton* knopf) {
    m_abbruch = knopf;
}

void Formular::setzeClientGroesse(int breite, int hoehe) {
    setFixedSize(breite, hoehe);
}

void Formular::aktiviere() {
    // Pending until the set-up is done: it may wait for another process in a loop of its own.
    aktivierung();
    m_aktivierungGeplant = false;
    emit aktiviert();
}

void Formular::keyPressEvent(QKeyEvent* event) {
    // Enter on the keypad carries the keypad modifier and still counts as plain; Shift+Enter, for
    // example, goes to QDialog.
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* fokus = qobject_cast<QAbstractButton*>(focusWidget());
        // A focused radio button does not take Enter; the default buttons get it, in the order
        // they were registered.
        if (nutzbar(fokus) && !qobject_cast<QRadioButton*>(fokus)) {
            fokus->click();
        } else {
            for (const auto& knopf : m_standard) {
                if (nutzbar(knopf)) {
                    knopf->click();
                    break;
                }
            }
        }
        event->accept();
        return;
    }
    case Qt::Key_Escape:
        if (nutzbar(m_abbruch))
            m_abbruch->click();
        // Accepted even without a usable button, since QDialog would reject the dialog on Esc.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Formular::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* bildschirm = screen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        // On a 1920 × 1040 area at the origin, a 400 × 300 form goes to (959, 519) − (199, 149) =
        // (760, 370).
        move(flaeche.center() - rect().center());
    }
    if (m_aktivierungFaellig) {
        m_aktivierungFaellig = false;
        m_aktivierungGeplant = true;
        // Queued, so it runs from the event loop once the show event is done.
        QMetaObject::invokeMethod(this, &Formular::aktiviere, Qt::QueuedConnection);
    }
}

void Formular::closeEvent(QCloseEvent* event) {
    if (!darfSchliessen()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
