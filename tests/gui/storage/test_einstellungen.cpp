#include "gui/storage/einstellungen.h"
#include "gui/storage/pfade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Where the settings are without the mark: the user's configuration folder, whatever
// the program's folder is.
std::filesystem::path imKonfigordner() {
    return einstellungen::dateiFuer(QString{});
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
              pfade::ausText(programm.filePath(QStringLiteral("wandlex.conf"))));
    EXPECT_NE(imKonfigordner().parent_path(), pfade::ausText(programm.path()));
    EXPECT_EQ(imKonfigordner().filename(), "wandlex.conf");
}

} // namespace
