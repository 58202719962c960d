#pragma once

#include <QImage>
#include <QList>
#include <future>

class QApplication;
class QIcon;

// The program's icon on every window, from PNGs of every size that desktops ask for. Reading
// them took the start 2–3 ms before the main window appeared, and Qt loads all of its image
// plugins before the first picture it reads: a thread of its own does both while the main
// window is built, and the icon goes onto the windows once the main window is shown.
class Fenstersymbol {
public:
    // Starts reading; the application object must exist.
    Fenstersymbol();
    ~Fenstersymbol();
    Fenstersymbol(const Fenstersymbol&) = delete;
    Fenstersymbol& operator=(const Fenstersymbol&) = delete;

    // Waits for the pictures and gives the application and every window the icon.
    void setze(QApplication& app);
    // The same in the next turn of the event loop: after the main window went to the display.
    void setzeSpaeter(QApplication& app);

    // The icon from the pictures, as setze() gives it.
    QIcon symbol();

private:
    std::future<QList<QImage>> m_bilder;
    QList<QImage> m_fertig;
};
