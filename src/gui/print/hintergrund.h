#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

// Work that may wait long on another process (the print server), done beside the window's
// thread. An answer within 50 ms is simply waited for; after that the windows keep painting
// but take no input, and after a moment a box says what it waits for and offers "Abbrechen".
// The work must own all it touches: after a cancel or the time limit it goes on alone and its
// result is thrown away; `aufhoeren` is set then, for work that can stop early.
namespace hintergrund {

enum class Ende { Fertig, Abgebrochen, Zeit };

using Arbeit = std::function<void(const std::atomic<bool>& aufhoeren)>;

// `zwischendurch` runs on the window's thread every few milliseconds while the work runs: to
// show how far it got.
Ende warte(QWidget* eltern, const QString& was, Arbeit arbeit, int ms,
           const std::function<void()>& zwischendurch = {});

// Whether a wait is running past its first moment: the windows take no input but the box's.
bool wartet();

} // namespace hintergrund
