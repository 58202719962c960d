// The keys that open a list's context menu, sent as the keyboard sends them (under Wine by the
// X server, on Windows through its input queue), where Windows itself acts on some of them. Runs
// with Qt's Windows platform only (scripts/windows.sh: under Wine, on a virtual display); elsewhere
// it skips.
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/sheet/form2.h"
#include "gui/ui/kontextmenue.h"
#include "gui/ui/listbox.h"
#include "support/linuxbefehl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// Presses the keys `codes` one after the other and lets them go in reverse. Under Wine as the
// X server's keyboard gives them (xdotool, `xTasten`), on Windows through its input queue.
void druecke(std::initializer_list<WORD> codes, const char* xTasten, QWidget* fenster) {
    if (!linuxbefehl::name(std::filesystem::path("C:\\")).empty()) {
        // Wine keeps the X window of each of its windows in this property.
        const auto x = reinterpret_cast<quintptr>(GetPropW(
            reinterpret_cast<HWND>(fenster->window()->winId()), L"__wine_x11_whole_window"));
        const linuxbefehl::Lauf lauf = linuxbefehl::fuehreAus(
            "xdotool windowfocus --sync " + std::to_string(x) + " key --delay 30 " + xTasten);
        EXPECT_TRUE(lauf.ok) << lauf.aus;
        return;
    }
    std::vector<INPUT> eingaben;
    for (const WORD code : codes) {
        INPUT e{};
        e.type = INPUT_KEYBOARD;
        e.ki.wVk = code;
        eingaben.push_back(e);
    }
    for (auto code = std::rbegin(codes); code != std::rend(codes); ++code) {
        INPUT e{};
        e.type = INPUT_KEYBOARD;
        e.ki.wVk = *code;
        e.ki.dwFlags = KEYEVENTF_KEYUP;
        eingaben.push_back(e);
    }
    SendInput(UINT(eingaben.size()), eingaben.data(), sizeof(INPUT));
}

bool warteBis(const std::function<bool()>& bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < 5000)
        QTest::qWait(20);
    return bedingung();
}
#endif

struct TastenFall {
    const char* name;
    bool shiftF10; // else the Menu key
};

class NativesKontextmenue : public ::testing::TestWithParam<TastenFall> {};

// The menu opens, and the very next key chooses its item: Windows must not take the F10 of
// Shift+F10 for the key that enters its own menu mode, which would swallow that key.
TEST_P(NativesKontextmenue, dieNaechsteTasteWaehltDenEintrag) {
#ifdef _WIN32
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        GTEST_SKIP() << "needs Qt's Windows platform (scripts/windows.sh)";
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Fenster"));
    auto* liste = new ListBox(&fenster);
    liste->setObjectName(QStringLiteral("Liste"));
    new QVBoxLayout(&fenster);
    fenster.layout()->addWidget(liste);
    liste->einfuegen(liste->count(), QStringLiteral("1,0000 km"));
    liste->setzeAuswahl(0);
    int kopiert = 0;
    auto* kopieren = new QAction(QStringLiteral("Datensatz k&opieren"), liste);
    auto* alles = new QAction(QStringLiteral("&Alle Datensätze kopieren"), liste);
    liste->addAction(kopieren);
    liste->addAction(alles);
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    kontextmenue::perTaste(liste);
    QObject::connect(kopieren, &QAction::triggered, [&kopiert] { ++kopiert; });

    fenster.show();
    fenster.activateWindow();
    liste->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    ASSERT_TRUE(warteBis([liste] { return liste->hasFocus(); }));

    // The menu runs a loop of its own: a timer looks for it there and types O once it shows.
    bool menueOffen = false;
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        if (menueOffen || !qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return;
        menueOffen = true;
        druecke({'O'}, "o", &fenster);
    });
    blick.start(20);
    if (GetParam().shiftF10)
        druecke({VK_SHIFT, VK_F10}, "shift+F10", &fenster);
    else
        druecke({VK_APPS}, "Menu", &fenster);
    ASSERT_TRUE(warteBis([&menueOffen] { return menueOffen; })) << "kein Kontextmenü";
    EXPECT_TRUE(warteBis([&kopiert] { return kopiert == 1; })) << "die Taste O ging verloren";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // And the key after it reaches the list again.
    const int vorher = liste->auswahl();
    liste->einfuegen(liste->count(), QStringLiteral("2,0000 km"));
    druecke({VK_END}, "End", &fenster);
    EXPECT_TRUE(warteBis([liste] { return liste->auswahl() == 1; })) << vorher;
#else
    GTEST_SKIP() << "Windows only: the keys go through the Windows platform's native key handling";
#endif
}

// The same in a sheet of the program, a modal dialog over the main window: O copies the record.
TEST_P(NativesKontextmenue, imUmrechenblattKopiertDieNaechsteTasteDenSatz) {
#ifdef _WIN32
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        GTEST_SKIP() << "needs Qt's Windows platform (scripts/windows.sh)";
    Programm programm;
    programm.form1().show();
    programm.sitzung.Typ = 21;
    Formular& blatt = programm.form2();
    blatt.oeffneModal();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&blatt));
    auto* liste = blatt.findChild<ListBox*>(QStringLiteral("ListBox1"));
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->anzahl(), 1);
    liste->setFocus();
    liste->setzeAuswahl(0);
    ASSERT_TRUE(warteBis([liste] { return liste->hasFocus(); }));
    QApplication::clipboard()->setText(QStringLiteral("vorher"));

    bool menueOffen = false;
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        if (menueOffen || !qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return;
        menueOffen = true;
        druecke({'O'}, "o", &blatt);
    });
    blick.start(20);
    if (GetParam().shiftF10)
        druecke({VK_SHIFT, VK_F10}, "shift+F10", &blatt);
    else
        druecke({VK_APPS}, "Menu", &blatt);
    ASSERT_TRUE(warteBis([&menueOffen] { return menueOffen; })) << "kein Kontextmenü";
    EXPECT_TRUE(warteBis([] {
        return QApplication::clipboard()->text() != QLatin1String("vorher");
    })) << "die Taste O ging verloren";
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(liste->zeile(0).trimmed()))
        << QApplication::clipboard()->text().toStdString();
    blatt.close();
#else
    GTEST_SKIP() << "Windows only: the keys go through the Windows platform's native key handling";
#endif
}

INSTANTIATE_TEST_SUITE_P(Tasten, NativesKontextmenue,
                         ::testing::Values(TastenFall{"shiftF10", true},
                                           TastenFall{"menuetaste", false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
