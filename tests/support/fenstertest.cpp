#include "support/fenstertest.h"

#include "gui/ui/formular.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace fenstertest {

void verarbeite() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void wennModal(const char* name, const std::function<void(QWidget*)>& aktion) {
    // A repeating timer that fires until a modal window is up, then acts once; parented
    // to the application so that it never outlives the test's event loop by accident.
    auto* timer = new QTimer(qApp);
    // Not 0 ms: on Windows such a timer comes before every posted event, and would keep the
    // window from ever being activated.
    timer->setInterval(1);
    const QString gesucht = QString::fromLatin1(name);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, aktion, gesucht] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() != gesucht)
            return;
        // A window sets itself up when it is activated, just after it shows; which of the two
        // comes first, that or this timer, is up to the platform's event loop.
        if (const auto* formular = qobject_cast<const Formular*>(modal);
            formular && formular->aktivierungAusstehend())
            return;
        timer->stop();
        timer->deleteLater();
        aktion(modal);
        // On Windows every processEvents() starts by clearing the dispatcher's interrupt and
        // takes its wake-up message: a window closed inside the action and followed by
        // verarbeite() would leave its own loop asleep until the next message of any kind.
        if (QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance())
            verteiler->interrupt();
    });
    timer->start();
}

QStringList tabFolge(QWidget* fenster, int schritte, bool rueckwaerts) {
    QStringList namen;
    for (int i = 0; i < schritte; ++i) {
        QWidget* fokus = fenster->focusWidget();
        if (!fokus)
            break;
        QTest::keyClick(fokus, rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab,
                        rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier);
        verarbeite();
        QWidget* jetzt = fenster->focusWidget();
        namen << (jetzt ? jetzt->objectName() : QStringLiteral("(keiner)"));
    }
    return namen;
}

std::multimap<QChar, QString> altTasten(const QWidget* fenster) {
    QStringList texte;
    for (const QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
        texte << k->text();
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        texte << l->text();
    for (const QGroupBox* g : fenster->findChildren<QGroupBox*>())
        texte << g->title();
    for (const QWidget* w : fenster->findChildren<QWidget*>())
        for (const QAction* a : w->actions())
            texte << a->text();
    texte.removeDuplicates();
    std::multimap<QChar, QString> tasten;
    for (const QString& t : texte) {
        for (qsizetype i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != u'&')
                continue;
            if (t[i + 1] != u'&') {
                tasten.emplace(t[i + 1].toLower(), t);
                break;
            }
            ++i; // "&&" is a plain ampersand
        }
    }
    return tasten;
}

QPoint zeilenmitte(QListWidget* liste, int zeile) {
    liste->scrollToItem(liste->item(zeile));
    return liste->visualItemRect(liste->item(zeile)).center();
}

QPoint unterDerLetztenZeile(QListWidget* liste) {
    const QRect letzte = liste->visualItemRect(liste->item(liste->count() - 1));
    const QPoint punkt(letzte.center().x(), letzte.bottom() + letzte.height() * 2);
    EXPECT_LT(punkt.y(), liste->viewport()->height()) << "the list fills its box";
    return punkt;
}

void fuehreAus(QListWidget* l, Geste geste) {
    QWidget* f = l->viewport();
    switch (geste) {
    case Geste::Druecken:
        QTest::mousePress(f, Qt::LeftButton, {}, zeilenmitte(l, 4));
        break;
    case Geste::Ziehen:
        QTest::mousePress(f, Qt::LeftButton, {}, zeilenmitte(l, 1));
        QTest::mouseMove(f, zeilenmitte(l, 2));
        QTest::mouseMove(f, zeilenmitte(l, 4));
        QTest::mouseRelease(f, Qt::LeftButton, {}, zeilenmitte(l, 4));
        break;
    case Geste::ZiehenBisUnterDasEnde:
        QTest::mousePress(f, Qt::LeftButton, {}, zeilenmitte(l, 2));
        QTest::mouseMove(f, zeilenmitte(l, 3));
        QTest::mouseMove(f, unterDerLetztenZeile(l));
        QTest::mouseRelease(f, Qt::LeftButton, {}, unterDerLetztenZeile(l));
        break;
    case Geste::TasteRunter:
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Down);
        break;
    case Geste::TasteEnde:
        QTest::keyClick(l, Qt::Key_End);
        break;
    }
    verarbeite();
}

void lasseLos(QListWidget* l, Geste geste) {
    if (geste == Geste::Druecken)
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, zeilenmitte(l, 4));
    verarbeite();
}

void drehe(QListWidget* liste, int rasten) {
    QWidget* flaeche = liste->viewport();
    const QPointF mitte = QRectF(flaeche->rect()).center();
    QWheelEvent rad(mitte, flaeche->mapToGlobal(mitte), QPoint(), QPoint(0, 120 * rasten),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(flaeche, &rad);
    verarbeite();
}

} // namespace fenstertest
