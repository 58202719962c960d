#include "gui/ui/eingabe.h"

#include "core/common/text.h"
#include "gui/ui/texte.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>

namespace {
// Window switches and popups move no focus between the window's controls.
bool zaehlt(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

qsizetype zeichen(const QString& s) {
    return static_cast<qsizetype>(text::zeichenAnzahl(texte::utf8(s)));
}
} // namespace

Eingabe::Eingabe(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit's own limit counts UTF-16 units and would split an emoji; the field keeps
    // its limit itself. QLineEdit reports an edit (textEdited) before the change of text
    // (textChanged), so m_vorher still holds the text before the edit.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& neu) { m_vorher = neu; });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& neu) { begrenze(neu); });
}

void Eingabe::setzeTippgrenze(int zeichen) {
    m_tippgrenze = zeichen;
    m_grenze = zeichen;
}

void Eingabe::zeigeText(const QString& text) {
    m_grenze = std::max<qsizetype>(m_tippgrenze, zeichen(text));
    setText(text);
}

// Keeps of what the user put in only as much as fits, cut at a whole character. A longer
// text that the program showed widened the limit; once the user's edit fits, the limit is
// the typed one again.
void Eingabe::begrenze(const QString& neu) {
    const QString alt = m_vorher;
    const qsizetype anzahl = zeichen(neu);
    if (anzahl <= m_tippgrenze)
        m_grenze = m_tippgrenze;
    if (anzahl <= m_grenze)
        return;
    // The edit replaced alt[vorn, alt.size() - hinten) by neu[vorn, neu.size() - hinten).
    const qsizetype kuerzer = std::min(alt.size(), neu.size());
    qsizetype vorn = 0;
    while (vorn < kuerzer && alt[vorn] == neu[vorn])
        ++vorn;
    if (vorn > 0 && neu[vorn - 1].isHighSurrogate())
        --vorn;
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorn && alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten])
        ++hinten;
    if (hinten > 0 && neu[neu.size() - hinten].isLowSurrogate())
        --hinten;
    const QString links = neu.left(vorn);
    const QString rechts = neu.right(hinten);
    const qsizetype raum = m_grenze - zeichen(links) - zeichen(rechts);
    QString kopf = links;
    if (raum > 0) {
        const QString eingefuegt = neu.mid(vorn, neu.size() - vorn - hinten);
        kopf = texte::q(text::kappen(texte::utf8(links + eingefuegt),
                                     static_cast<std::size_t>(zeichen(links) + raum)));
        if (kopf.size() < links.size())
            kopf = links;
    }
    setText(kopf + rechts);
    setCursorPosition(static_cast<int>(kopf.size()));
}

void Eingabe::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    if (zaehlt(event))
        emit betreten();
}

void Eingabe::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (zaehlt(event))
        emit verlassen(QApplication::focusWidget());
}
