#include "gui/print/hintergrund.h"

#include "gui/access/zugang.h"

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
    nachsehen.start(NachsehenMs);
    zeigen.start(ZeigenNachMs);
    frist.start(ms);
    if (!fertig->load())
        schleife.exec();
    return fertig->load() ? Ende::Fertig : ende;
}

} // namespace hintergrund
