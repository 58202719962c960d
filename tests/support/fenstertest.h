#pragma once

#include "core/common/signal.h"
#include "gui/dialog/meldung.h"

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Helpers for driving real windows offscreen.
namespace fenstertest {

// The child of `fenster` with this objectName; fails the test when it is missing.
template <typename T> T* kind(const QWidget* fenster, const char* name) {
    T* w = fenster->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no " << name << " in " << fenster->objectName().toStdString();
    return w;
}

// Lets queued events (activation, focus changes) run.
void verarbeite();

// Calls `aktion` once, from inside its event loop, as soon as the modal window with this
// objectName is up (a window shown with exec()), so that a test can drive it. Start it just
// before the step that opens that window.
void wennModal(const char* name, const std::function<void(QWidget* modal)>& aktion);

// Presses Tab (or Shift+Tab) `schritte` times on whatever has the focus in `fenster` and
// names the control the focus lands on each time.
QStringList tabFolge(QWidget* fenster, int schritte, bool rueckwaerts = false);

// The middle of a line of a list, scrolled into view first.
QPoint zeilenmitte(QListWidget* liste, int zeile);
// Below the last line of a list that does not fill its box.
QPoint unterDerLetztenZeile(QListWidget* liste);
// What a user does to a list to move its selection. After Druecken the button stays down
// until lasseLos.
enum class Geste { Druecken, Ziehen, ZiehenBisUnterDasEnde, TasteRunter, TasteEnde };
// From line 1 (or the selected line for keys): Druecken and Ziehen end on line 4,
// ZiehenBisUnterDasEnde leaves line 3 behind, TasteRunter goes two lines down.
void fuehreAus(QListWidget* liste, Geste geste);
void lasseLos(QListWidget* liste, Geste geste);

// The Alt keys of a window: for every caption with an accelerator mark ("&x") of its
// buttons, labels, group boxes and the actions of its controls (their context menus), the
// key and the caption, each caption once. Two captions with the same key clash.
std::multimap<QChar, QString> altTasten(const QWidget* fenster);

// Turns the mouse wheel over a list by `rasten` notches (negative: towards the end).
void drehe(QListWidget* liste, int rasten);

} // namespace fenstertest
