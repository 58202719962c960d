/*
 * Normalizes line breaks and strips accelerator marks from captions, character by character.
 */
#include "gui/ui/texte.h"

namespace texte {

QString mitZeilenumbruechen(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            ergebnis += u'\n';
            // Only the opposite character completes a pair: CR LF LF gives two breaks, not one.
            const QChar partner = c == u'\r' ? u'\n' : u'\r';
            if (i + 1 < text.size() && text.at(i + 1) == partner)
                ++i;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

QString ohneKuerzel(const QString& text) {
    QString ergebnis;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" yields "&", and a lone "&" at the end stays.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        ergebnis += text.at(i);
    }
    return ergebnis;
}

} // namespace texte
