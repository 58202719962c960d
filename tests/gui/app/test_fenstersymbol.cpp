// The program's icon is read beside the start and goes onto the windows once the main window
// has drawn its first frame: the same pictures in the same sizes as the resource files give.
#include "gui/app/fenstersymbol.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "support/fenstertest.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The icon as Qt reads it from the program's resource files, size by size.
QIcon ausDenDateien() {
    QIcon symbol;
    for (int n : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/wandlex-%1.png").arg(n), QSize(n, n));
    return symbol;
}

// Desktops take every size the icon has, in its order (an X window carries them all).
TEST(Fenstersymbol, gleichtDenBildernDerDateienInJederGroesse) {
    const QIcon erwartet = ausDenDateien();
    const QIcon symbol = Fenstersymbol().symbol();
    ASSERT_EQ(symbol.availableSizes(), erwartet.availableSizes());
    for (const QSize& groesse : erwartet.availableSizes()) {
        const QImage bild = symbol.pixmap(groesse).toImage();
        EXPECT_EQ(bild.size(), groesse);
        EXPECT_TRUE(bild == erwartet.pixmap(groesse).toImage()) << groesse.width();
    }
}

// The icon of the application, drawn at 64 pixels.
QImage symbolDerAnwendung() {
    return QApplication::windowIcon().pixmap(QSize(64, 64)).toImage();
}

class OhneSymbol : public ::testing::Test {
protected:
    void SetUp() override {
        m_vorher = QApplication::windowIcon();
        QApplication::setWindowIcon(QIcon());
    }
    void TearDown() override { QApplication::setWindowIcon(m_vorher); }

    QApplication& app = *qobject_cast<QApplication*>(QCoreApplication::instance());

private:
    QIcon m_vorher;
};

TEST_F(OhneSymbol, kommtNachDemErstenBildAufsHauptfenster) {
    Fenstersymbol symbol;
    Programm programm;
    programm.form1().show();
    symbol.setzeNachDemErstenBild(app, programm.form1());
    QWindow* fenster = programm.form1().windowHandle();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->icon().isNull());
    fenstertest::verarbeite();
    const QImage bild = fenster->icon().pixmap(QSize(64, 64)).toImage();
    EXPECT_TRUE(bild == ausDenDateien().pixmap(QSize(64, 64)).toImage());
}

// A window that draws nothing (one that starts minimised) gets the icon after a short while.
TEST_F(OhneSymbol, kommtOhneBildNachDerFrist) {
    Fenstersymbol symbol;
    Programm programm;
    symbol.setzeNachDemErstenBild(app, programm.form1());
    fenstertest::verarbeite();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    EXPECT_TRUE(symbolDerAnwendung() == ausDenDateien().pixmap(QSize(64, 64)).toImage());
}

} // namespace
