/*
 * Creates labels, buttons and fonts from design values. Each widget belongs to the parent it is
 * given, which deletes it; the returned pointer is only for further setup.
 */
#include "gui/ui/bau.h"

#include "gui/ui/glyphen.h"

#include <QPushButton>

namespace bau {

QLabel* label(QWidget* eltern, const char* name, QRect platz, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(platz);
    return l;
}

QAbstractButton* knopf(QWidget* eltern, const char* name, QRect platz, const QString& text,
                       const QString& hinweis, QStyle::StandardPixmap glyphe) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(platz);
    // Otherwise a push button in a dialog would take over the Enter key as soon as it has the
    // focus.
    k->setAutoDefault(false);
    k->setAccessibleName(texte::ohneKuerzel(text));
    if (!hinweis.isEmpty())
        k->setToolTip(hinweis);
    // SP_CustomBase serves as the mark for "no picture".
    if (glyphe != QStyle::SP_CustomBase)
        k->setIcon(glyphen::spaet(
            glyphe, k->palette().color(QPalette::Button))); // disabled look is derived
    return k;
}

QFont schrift(const QString& familie, int pixel, bool fett, bool unterstrichen) {
    QFont f(familie);
    // Pixels rather than points keep the text in step with the fixed pixel geometry.
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    if (familie == QLatin1String("Terminal"))
        f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace bau
