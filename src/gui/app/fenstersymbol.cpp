#include "gui/app/fenstersymbol.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int Groessen[] = {16, 24, 32, 48, 64, 128, 256};

QList<QImage> lies() {
    // Qt asks every image plugin whether it reads a picture before its own reader does, and
    // loads them all for that on the first one: the style's glyphs on the main window's
    // buttons would do so before its first frame.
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

Fenstersymbol::Fenstersymbol() : m_bilder(std::async(std::launch::async, lies)) {
    m_frist.setSingleShot(true);
    connect(&m_frist, &QTimer::timeout, this, &Fenstersymbol::setzeEinmal);
}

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

void Fenstersymbol::setzeNachDemErstenBild(QApplication& app, QWidget& fenster) {
    m_app = &app;
    m_fenster = &fenster;
    fenster.installEventFilter(this);
    m_frist.start(FristMs);
}

bool Fenstersymbol::eventFilter(QObject* ziel, QEvent* event) {
    // The frame goes to the display when its painting is done: the icon follows in the next
    // turn of the event loop.
    if (ziel == m_fenster && event->type() == QEvent::Paint)
        QMetaObject::invokeMethod(this, &Fenstersymbol::setzeEinmal, Qt::QueuedConnection);
    return false;
}

void Fenstersymbol::setzeEinmal() {
    if (!m_app)
        return;
    if (m_fenster)
        m_fenster->removeEventFilter(this);
    m_frist.stop();
    setze(*m_app);
    m_app = nullptr;
}
