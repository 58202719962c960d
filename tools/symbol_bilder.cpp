// Renders the program's SVG picture into the PNG set and the pictures of the Windows icon:
// symbol_bilder <wandlex.svg> <folder>   writes <folder>/wandlex-<n>.png for each size.
// Windows has no SVG icon engine in a static Qt, so it carries these PNGs instead.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QIcon svg(QString::fromLocal8Bit(argv[1]));
    for (int n : {16, 24, 32, 48, 64, 128, 256}) {
        QImage bild(n, n, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        svg.paint(&maler, QRect(0, 0, n, n));
        maler.end();
        if (!bild.save(
                QStringLiteral("%1/wandlex-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(n)))
            return 1;
    }
    return 0;
}
