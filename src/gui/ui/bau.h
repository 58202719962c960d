#pragma once

#include "gui/ui/texte.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <QWidget>

// Builds the controls of a window at the places of its design: every control carries its
// design name as objectName, and controls with a fixed text carry it as accessible name.
namespace bau {

template <typename T, typename... Args>
T* control(QWidget* eltern, const char* name, QRect platz, Args&&... args) {
    T* w = new T(eltern, std::forward<Args>(args)...);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(platz);
    return w;
}

QLabel* label(QWidget* eltern, const char* name, QRect platz, const QString& text = {});

// A push button; with a glyph it is the design's bitmap button (two-state picture).
QAbstractButton* knopf(QWidget* eltern, const char* name, QRect platz, const QString& text,
                       const QString& hinweis = {},
                       QStyle::StandardPixmap glyphe = QStyle::SP_CustomBase);

// A font by its design name; the metric twins of the fonts directory stand in on Linux.
QFont schrift(const QString& familie, int pixel, bool fett = false, bool unterstrichen = false);

} // namespace bau
