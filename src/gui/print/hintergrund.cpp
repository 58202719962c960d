#include "gui/print/hintergrund.h"

#include "gui/access/zugang.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

namespace hintergrund {

namespace {

constexpr int ZeigenNachMs = 400;
constexpr int NachsehenMs = 10;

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

Ende warte(QWidget* eltern, const QString& was, std::function<void()> arbeit, int ms) {
    auto fertig = std::make_shared<std::atomic<bool>>(false);
    std::thread([arbeit = std::move(arbeit), fertig] {
        arbeit();
        fertig->store(true);
    }).detach();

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
        if (fertig->load())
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
    nachsehen.start(NachsehenMs);
    zeigen.start(ZeigenNachMs);
    frist.start(ms);
    if (!fertig->load())
        schleife.exec();
    return fertig->load() ? Ende::Fertig : ende;
}

} // namespace hintergrund
