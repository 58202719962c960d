#include "gui/ui/glyphen.h"

#include "gui/ui/farben.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIconEngine>
#include <optional>

namespace glyphen {

namespace {

// Hands every question on to the style's icon, made at the first one, through the icon's own
// calls at the device pixel ratio 1, which ask its engine unchanged.
class SpaeteGlyphe : public QIconEngine {
public:
    SpaeteGlyphe(QStyle::StandardPixmap glyphe, const QColor& grund)
        : m_glyphe(glyphe), m_grund(grund) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        echt().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The icon's own call scales by the application's ratio; above 1 the size of its
        // pixmap stands in.
        if (!(qApp->devicePixelRatio() > 1.0))
            return echt().actualSize(size, mode, state);
        return echt().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return echt().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        return echt().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return echt().availableSizes(mode, state);
    }
    QString iconName() override { return echt().name(); }
    bool isNull() override { return echt().isNull(); }
    QString key() const override { return QStringLiteral("SpaeteGlyphe"); }
    QIconEngine* clone() const override { return new SpaeteGlyphe(*this); }

private:
    SpaeteGlyphe(const SpaeteGlyphe&) = default;

    const QIcon& echt() {
        if (!m_echt)
            m_echt = farben::sichtbarAuf(QApplication::style()->standardIcon(m_glyphe), m_grund);
        return *m_echt;
    }

    QStyle::StandardPixmap m_glyphe;
    QColor m_grund;
    std::optional<QIcon> m_echt;
};

} // namespace

QIcon spaet(QStyle::StandardPixmap glyphe, const QColor& grund) {
    return QIcon(new SpaeteGlyphe(glyphe, grund));
}

void liesVor(const QWidget* fenster) {
    for (const QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
        (void)knopf->icon().isNull();
}

} // namespace glyphen
