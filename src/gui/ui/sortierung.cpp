/*
 * Supplies one collation rule, both as a collator and as a comparison of UTF-8 strings.
 */
#include "gui/ui/sortierung.h"

#include <QLocale>
#include <QString>

namespace sortierung {

QCollator listen() {
    QCollator c{QLocale(QLocale::German)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

Satzliste::Sortierung fuerSaetze() {
    // The collator is captured by value, so it lives as long as the comparison.
    return [c = listen()](const std::string& a, const std::string& b) {
        return c.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                         QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
    };
}

} // namespace sortierung
