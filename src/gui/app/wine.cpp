#include "gui/app/wine.h"

#include <QApplication>
#include <QFont>

#ifdef _WIN32
#include <windows.h>
#endif

namespace wine {

namespace {

// Whether Wine's ntdll loaded the program.
bool laeuft() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace

void richteSchriftEin() {
    if (!laeuft() || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // Without a class name this also takes the place of the theme's fonts per class (message
    // boxes, menus, tips), which would otherwise keep the GDI engine.
    QFont schrift = QApplication::font();
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(schrift);
}

} // namespace wine
