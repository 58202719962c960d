// The start leaves the fallback icon theme out of the glyph search: every button shows the
// glyph it showed before, and a desktop's own theme still gives its glyphs.
#include "gui/app/anwendung.h"
#include "support/glyphen.h"
#include "support/tempordner.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::vector<QImage> bilder() {
    std::vector<QImage> b;
    for (QStyle::StandardPixmap g : ProgrammGlyphen)
        b.push_back(QApplication::style()->standardIcon(g).pixmap(16, 16).toImage());
    return b;
}

// Qt's search paths and theme as they were, afterwards.
class Symbolsuche : public ::testing::Test {
protected:
    void TearDown() override {
        QIcon::setThemeSearchPaths(m_pfade);
        QIcon::setThemeName(m_thema);
    }

private:
    QStringList m_pfade = QIcon::themeSearchPaths();
    QString m_thema = QIcon::themeName();
};

TEST_F(Symbolsuche, ohneThemaDesDesktopsDieselbenGlyphen) {
    QIcon::setThemeName(QIcon::fallbackThemeName());
    const std::vector<QImage> vorher = bilder();
    anwendung::kuerzeSymbolsuche();
    EXPECT_NE(QIcon::themeSearchPaths(), QStringList{}) << "Qt reads an empty list as its own";
    const std::vector<QImage> nachher = bilder();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_FALSE(nachher[i].isNull()) << i;
        EXPECT_EQ(nachher[i], vorher[i]) << "glyph " << i;
    }
}

TEST_F(Symbolsuche, einThemaDesDesktopsGibtSeineGlyphen) {
    // A theme of its own with a red "window-close", the glyph of "&Beenden".
    Tempordner ordner;
    const std::filesystem::path thema = ordner.pfad() / "Probe";
    std::filesystem::create_directories(thema / "16x16" / "actions");
    QFile index(QString::fromStdString((thema / "index.theme").string()));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Probe\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage rot(16, 16, QImage::Format_ARGB32);
    rot.fill(Qt::red);
    ASSERT_TRUE(
        rot.save(QString::fromStdString((thema / "16x16/actions/window-close.png").string())));
    QIcon::setThemeSearchPaths({QString::fromStdString(ordner.pfad().string())});
    QIcon::setThemeName(QStringLiteral("Probe"));

    anwendung::kuerzeSymbolsuche();
    const QImage b = QApplication::style()
                         ->standardIcon(QStyle::SP_DialogCloseButton)
                         .pixmap(16, 16)
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(QColor(b.pixel(8, 8)), QColor(Qt::red));
}

} // namespace
