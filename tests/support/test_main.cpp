#include "core/common/zahlformat.h"
#include "gui/app/anwendung.h"
#include "gui/app/fenstersymbol.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // What the program remembers (folders, printer) goes into a configuration folder of this
    // run, never into the user's own. Windows knows no XDG_CONFIG_HOME: there Qt's test mode
    // gives a folder apart ("qttest" in the local application data), emptied before the run;
    // the window tests take turns for it (tests/CMakeLists.txt).
    QTemporaryDir konfig;
    qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
    // The same for what the program keeps in its cache folder (the bank's rates).
    QTemporaryDir zwischen;
    qputenv("XDG_CACHE_HOME", zwischen.path().toUtf8());
#ifdef _WIN32
    // Qt's offscreen platform reads its fonts from a folder: the one Windows keeps them in.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/wandlex"))
        .removeRecursively();
#endif
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    Fenstersymbol().setze(app);
#ifdef _WIN32
    // Windows has Arial, Times New Roman and Courier New; where they are missing (Wine), their
    // metric twins stand in, as fontconfig has them do on Linux.
    for (const auto& [schrift, zwilling] :
         {std::pair{"Arial", "Liberation Sans"}, std::pair{"Times New Roman", "Liberation Serif"},
          std::pair{"Courier New", "Liberation Mono"}})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(schrift)))
            QFont::insertSubstitution(QString::fromLatin1(schrift), QString::fromLatin1(zwilling));
#endif
    // Tests read numbers as German users see them, whatever the machine's settings.
    zahlformat::setzeDezimaltrenner(",");
    return RUN_ALL_TESTS();
}
