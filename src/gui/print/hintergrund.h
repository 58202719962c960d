#pragma once

#include <QString>
#include <functional>

class QWidget;

// Work that may wait long on another process (the print server), done beside the window's
// thread. An answer within 50 ms is simply waited for; after that the windows keep painting
// but take no input, and after a moment a box says what it waits for and offers "Abbrechen".
// The work must own all it touches: after a cancel or the time limit it goes on alone and its
// result is thrown away.
namespace hintergrund {

enum class Ende { Fertig, Abgebrochen, Zeit };

Ende warte(QWidget* eltern, const QString& was, std::function<void()> arbeit, int ms);

} // namespace hintergrund
