#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace texte {

inline QString q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

// CR LF, LF CR, CR and LF each become one line break.
QString mitZeilenumbruechen(const QString& text);

// A caption without its accelerator marks, as a screen reader reads it.
QString ohneKuerzel(const QString& text);

} // namespace texte
