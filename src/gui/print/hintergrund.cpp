#include "gui/print/hintergrund.h"

#include "gui/access/zugang.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace hintergrund {

namespace {

constexpr int SofortMs = 50;
constexpr int ZeigenNachMs = 400;
constexpr int NachsehenMs = 10;

int laufendeWarten = 0; // on the window's thread only

struct Zaehler {
    Zaehler() { ++laufendeWarten; }
    ~Zaehler() { --laufendeWarten; }
};

// Keeps the user's input from every window but the box while the work runs: a second click
// on the button that started it would start it again inside this wait, before the box shows.
class Eingabesperre : public QObject {
public:
    explicit Eingabesperre(const QWidget* kasten) : m_kasten(kasten) {
        qApp->installEventFilter(this);
    }
    ~Eingabesperre() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu: {
            const auto* w = qobject_cast<const QWidget*>(ziel);
            return !(w && (w == m_kasten || m_kasten->isAncestorOf(w)));
        }
        default:
            return false;
        }
    }

private:
    const QWidget* m_kasten;
};

} // namespace

Ende warte(QWidget* eltern, const QString& was, Arbeit arbeit, int ms,
           const std::function<void()>& zwischendurch) {
    struct Stand {
        std::mutex m;
        std::condition_variable fertigGeworden;
        std::atomic<bool> aufhoeren = false;
        bool fertig = false;
        bool istFertig() {
            const std::lock_guard<std::mutex> sperre(m);
            return fertig;
        }
    };
    auto stand = std::make_shared<Stand>();
    std::thread([arbeit = std::move(arbeit), stand] {
        arbeit(stand->aufhoeren);
        {
            const std::lock_guard<std::mutex> sperre(stand->m);
            stand->fertig = true;
        }
        stand->fertigGeworden.notify_all();
    }).detach();
    // A server that answers at once is waited for here, without a loop of events that would
    // let timers and the user's input into the windows meanwhile.
    {
        std::unique_lock<std::mutex> sperre(stand->m);
        if (stand->fertigGeworden.wait_for(sperre, std::chrono::milliseconds(SofortMs),
                                           [&] { return stand->fertig; }))
            return Ende::Fertig;
    }

    QProgressDialog kasten(was, QStringLiteral("Abbrechen"), 0, 0, eltern);
    kasten.setObjectName(QStringLiteral("Druckserverwarten"));
    kasten.setWindowTitle(QStringLiteral("Wandlex"));
    zugang::nenne(&kasten, was);
    kasten.setWindowModality(Qt::WindowModal);
    kasten.setAutoClose(false);
    kasten.setAutoReset(false);
    // A busy box shows itself only as a value changes: shown when the answer takes a while.
    QTimer zeigen;
    zeigen.setSingleShot(true);
    QObject::connect(&zeigen, &QTimer::timeout, &kasten, [&] { kasten.show(); });

    QEventLoop schleife;
    Ende ende = Ende::Fertig;
    QTimer nachsehen;
    QObject::connect(&nachsehen, &QTimer::timeout, &schleife, [&] {
        if (zwischendurch)
            zwischendurch();
        if (stand->istFertig())
            schleife.quit();
    });
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &schleife, [&] {
        ende = Ende::Zeit;
        schleife.quit();
    });
    QObject::connect(&kasten, &QProgressDialog::canceled, &schleife, [&] {
        ende = Ende::Abgebrochen;
        schleife.quit();
    });
    const Eingabesperre sperre(&kasten);
    const Zaehler zaehler;
    nachsehen.start(NachsehenMs);
    zeigen.start(ZeigenNachMs);
    frist.start(ms);
    if (!stand->istFertig())
        schleife.exec();
    if (stand->istFertig())
        return Ende::Fertig;
    stand->aufhoeren = true;
    return ende;
}

bool wartet() {
    return laufendeWarten > 0;
}

} // namespace hintergrund
