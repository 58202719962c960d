#include "support/fenstertest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace fenstertest {

void verarbeite() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void wennModal(const char* name, const std::function<void(QWidget*)>& aktion) {
    // A repeating timer that fires until a modal window is up, then acts once; parented
    // to the application so that it never outlives the test's event loop by accident.
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    const QString gesucht = QString::fromLatin1(name);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, aktion, gesucht] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() != gesucht)
            return;
        timer->stop();
        timer->deleteLater();
        aktion(modal);
    });
    timer->start();
}

} // namespace fenstertest
