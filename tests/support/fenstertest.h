#pragma once

#include "common/signal.h"
#include "ui/meldung.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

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

} // namespace fenstertest
