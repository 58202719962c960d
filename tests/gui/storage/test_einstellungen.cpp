#include "gui/storage/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString imKonfigordner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/wandlex/wandlex.conf");
}

// A file "portable" beside the program keeps the settings there; a folder of that name, or
// none at all, leaves them in the user's configuration folder.
TEST(Einstellungsdatei, liegtNurMitDerMarkeBeimProgramm) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir programm(ordner.path());
    EXPECT_EQ(einstellungen::dateiFuer(programm.path()), imKonfigordner());
    ASSERT_TRUE(programm.mkdir(QStringLiteral("portable")));
    EXPECT_EQ(einstellungen::dateiFuer(programm.path()), imKonfigordner());
    ASSERT_TRUE(programm.rmdir(QStringLiteral("portable")));
    QFile marke(programm.filePath(QStringLiteral("portable")));
    ASSERT_TRUE(marke.open(QIODevice::WriteOnly));
    marke.close();
    EXPECT_EQ(einstellungen::dateiFuer(programm.path()),
              programm.filePath(QStringLiteral("wandlex.conf")));
    EXPECT_EQ(einstellungen::dateiFuer(QString{}), imKonfigordner());
}

} // namespace
