#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <future>

class QApplication;
class QIcon;
class QWidget;

// The program's icon on every window, from PNGs of every size that desktops ask for. Reading
// them took the start 2–3 ms before the main window appeared, and Qt loads all of its image
// plugins before the first picture it reads: a thread of its own does both while the main
// window is built, and the icon goes onto the windows once the main window has drawn its first
// frame (putting all sizes on an X window takes another millisecond).
class Fenstersymbol : public QObject {
public:
    // Starts reading; the application object must exist.
    Fenstersymbol();
    ~Fenstersymbol() override;

    // Waits for the pictures and gives the application and every window the icon.
    void setze(QApplication& app);
    // The same after the first frame of `fenster`, or after FristMs if it draws none by then
    // (a window that starts minimised).
    void setzeNachDemErstenBild(QApplication& app, QWidget& fenster);
    static constexpr int FristMs = 250;

    // The icon from the pictures, as setze() gives it.
    QIcon symbol();

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override;

private:
    void setzeEinmal();

    std::future<QList<QImage>> m_bilder;
    QList<QImage> m_fertig;
    QApplication* m_app = nullptr;
    QPointer<QWidget> m_fenster;
    QTimer m_frist;
};
