/*
 * Converts between paths and QString so that file names that are not valid UTF-8 survive the round
 * trip. ausBytes turns each stray byte into a lone low surrogate, and alsBytes turns it back;
 * outside Windows ausText and alsText rest on this pair. Where Qt's own encoding cannot name such
 * a file, fuerQt offers an open handle's path instead.
 */
#include "gui/storage/pfade.h"

#include "core/common/pdfablage.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

namespace pfade {

namespace {

// Combined with a stray byte by OR. Such bytes are 0x80 or above, so the marks run from 0xDC80 to
// 0xDCFF: 0xE4 becomes 0xDCE4.
constexpr char16_t Roh = 0xDC00;

// The length of the UTF-8 character at `i`, 0 when the bytes there are none.
std::size_t utf8Laenge(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned wert = 0;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
        wert = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = 0x800;
        wert = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = 0x10000;
        wert = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        wert = (wert << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms and surrogates. ED B2 80 would decode to 0xDC80, the very mark for a
    // stray byte 0x80, and the way back could not tell them apart.
    if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

QString ausBytes(const std::string& bytes) {
    QString text;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8Laenge(bytes, i);
        if (n > 0) {
            i += n;
            continue;
        }
        // The bytes from anfang up to i are valid and still pending. For 61 FF 62 this appends
        // "a", then 0xDCFF; the "b" follows after the loop.
        text += QString::fromUtf8(bytes.data() + anfang, qsizetype(i - anfang));
        text += QChar(char16_t(Roh | static_cast<unsigned char>(bytes[i])));
        anfang = ++i;
    }
    text += QString::fromUtf8(bytes.data() + anfang, qsizetype(bytes.size() - anfang));
    return text;
}

std::string alsBytes(const QString& text) {
    std::string bytes;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A low surrogate after a high one belongs to a real character: U+1F480 is D83D DC80 and
        // must not lose its second half to a raw byte.
        const bool allein =
            c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (!allein)
            continue;
        bytes += text.mid(anfang, i - anfang).toStdString();
        bytes.push_back(static_cast<char>(c & 0xFF));
        anfang = i + 1;
    }
    bytes += text.mid(anfang).toStdString();
    return bytes;
}

#ifdef _WIN32

std::filesystem::path ausText(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

QString alsText(const std::filesystem::path& pfad) {
    return QString::fromStdU16String(pfad.u16string());
}

bool qtKannEsOeffnen(const QString&) {
    return true;
}

QString fuerQt(const std::filesystem::path& datei, int) {
    return alsText(datei);
}

#else

std::filesystem::path ausText(const QString& text) {
    return std::filesystem::path(alsBytes(text));
}

QString alsText(const std::filesystem::path& pfad) {
    return ausBytes(pfad.native());
}

bool qtKannEsOeffnen(const QString& text) {
    return QFile::encodeName(text).toStdString() == alsBytes(text);
}

QString fuerQt(const std::filesystem::path& datei, int handle) {
    const QString text = alsText(datei);
    if (qtKannEsOeffnen(text) || handle < 0)
        return text;
    // Names the file through the descriptor, so the handle must stay open as long as Qt uses this
    // path.
    return QStringLiteral("/proc/self/fd/%1").arg(handle);
}

#endif

std::filesystem::path dokumentordner() {
    const std::filesystem::path heim = pdfablage::heimordner();
#ifndef _WIN32
    // Without HOME Qt would look for the folders at the file-system root.
    if (qEnvironmentVariableIsEmpty("HOME") && !heim.empty())
        qputenv("HOME", QByteArray::fromStdString(heim.native()));
#endif
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty())
        return heim;
        // Qt read HOME as its own text: the part that is the home gets its own bytes back.
#ifdef _WIN32
    const QString heimText = alsText(heim);
#else
    const QString heimText = QFile::decodeName(QByteArray::fromStdString(heim.native()));
#endif
    // With home /home/a and folder /home/a/Dokumente, mid(8) leaves Dokumente. The slash in the
    // prefix keeps /home/ab from matching.
    if (!heim.empty() && ordner.startsWith(heimText + QLatin1Char('/')))
        return heim / ausText(ordner.mid(heimText.size() + 1));
    return ausText(ordner);
}

} // namespace pfade
