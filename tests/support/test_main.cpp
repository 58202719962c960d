#include "core/common/zahlformat.h"
#include "gui/ui/anwendung.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // What the program remembers (folders, printer) goes into a configuration folder of this
    // run, never into the user's own.
    QTemporaryDir konfig;
    qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    // Tests read numbers as German users see them, whatever the machine's settings.
    zahlformat::setzeDezimaltrenner(",");
    return RUN_ALL_TESTS();
}
