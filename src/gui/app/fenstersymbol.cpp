#include "gui/app/fenstersymbol.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

constexpr int Groessen[] = {16, 24, 32, 48, 64, 128, 256};

QList<QImage> lies() {
    // Qt asks every image plugin whether it reads a picture before its own reader does, and
    // loads them all for that on the first one: the style's glyphs on the main window's
    // buttons would do so in the middle of the start.
    QImageReader::supportedImageFormats();
    QList<QImage> bilder;
    for (int n : Groessen) {
        QImageReader leser(QStringLiteral(":/symbol/wandlex-%1.png").arg(n), "png");
        leser.setAutoDetectImageFormat(false);
        bilder.append(leser.read());
    }
    return bilder;
}

} // namespace

Fenstersymbol::Fenstersymbol() : m_bilder(std::async(std::launch::async, lies)) {}

Fenstersymbol::~Fenstersymbol() = default;

QIcon Fenstersymbol::symbol() {
    if (m_bilder.valid())
        m_fertig = m_bilder.get();
    QIcon symbol;
    for (const QImage& bild : std::as_const(m_fertig))
        if (!bild.isNull())
            symbol.addPixmap(QPixmap::fromImage(bild));
    return symbol;
}

void Fenstersymbol::setze(QApplication& app) {
    app.setWindowIcon(symbol());
}

void Fenstersymbol::setzeSpaeter(QApplication& app) {
    QMetaObject::invokeMethod(
        &app, [this, &app] { setze(app); }, Qt::QueuedConnection);
}
