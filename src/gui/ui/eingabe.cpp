#include "gui/ui/eingabe.h"

#include "core/common/text.h"
#include "gui/ui/texte.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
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
// QLineEdit keeps this much room between its contents rectangle and the text.
constexpr int Innenrand = 2;
const QString Auslassung = QStringLiteral("…");
} // namespace

Eingabe::Eingabe(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit's own limit counts UTF-16 units and would split an emoji; the field keeps
    // its limit itself. QLineEdit reports an edit (textEdited) before the change of text
    // (textChanged), so m_vorher still holds the text before the edit.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& neu) {
        m_vorher = neu;
        zeigeGanzesWennAbgeschnitten();
    });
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

QRect Eingabe::textflaeche() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(Innenrand, 0, -Innenrand, 0);
}

bool Eingabe::abgeschnitten() const {
    return fontMetrics().horizontalAdvance(displayText()) > textflaeche().width();
}

void Eingabe::zeigeGanzesWennAbgeschnitten() {
    const bool zeigen = abgeschnitten();
    if (!zeigen && !m_ganzesGezeigt)
        return;
    m_ganzesGezeigt = zeigen;
    setToolTip(zeigen ? displayText() : QString());
    setAccessibleDescription(zeigen ? displayText() : QString());
}

void Eingabe::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    zeigeGanzesWennAbgeschnitten();
}

void Eingabe::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!abgeschnitten())
        return;
    // Where the text starts and ends, from the cursor that QLineEdit keeps in view.
    const QString text = displayText();
    const QFontMetrics masse = fontMetrics();
    const QRect flaeche = textflaeche();
    const int anfang =
        cursorRect().center().x() - masse.horizontalAdvance(text.left(cursorPosition()));
    const int ende = anfang + masse.horizontalAdvance(text);
    const int breite = masse.horizontalAdvance(Auslassung) + 1;
    QPainter maler(this);
    maler.setFont(font());
    // QLineEdit draws the text into its room between the area and the frame, too.
    const auto markiere = [&](int x) {
        const QRect stelle(x, flaeche.top(), breite + Innenrand, flaeche.height());
        maler.fillRect(stelle, palette().brush(QPalette::Base));
        maler.setPen(palette().color(QPalette::Text));
        maler.drawText(stelle, Qt::AlignCenter, Auslassung);
    };
    if (anfang < flaeche.left() - 1)
        markiere(flaeche.left() - Innenrand);
    if (ende > flaeche.right() + 1)
        markiere(flaeche.right() + 1 - breite);
}
