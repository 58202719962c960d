/*
 * Builds a panel with three radio buttons and an OK button, hidden at first, and reports when the
 * user has answered. frage() shows it with the first choice set; clicks on the choices change the
 * hint of OK, and OK or Esc emits bestaetigt(). The receiver then reads the answer from wahl() and
 * has to hide the panel itself, since the signal carries no value and the code here does not hide
 * it again.
 */
#include "gui/frame/loeschfeld.h"

#include "gui/frame/rahmen_texte.h"
#include "gui/ui/bau.h"
#include "gui/ui/radio.h"

#include <QKeyEvent>

namespace t = rahmen_texte;
using texte::q;

Loeschfeld::Loeschfeld(QWidget* eltern, const Namen& namen, QRect platz) : QGroupBox(eltern) {
    setObjectName(QString::fromLatin1(namen.feld));
    setGeometry(platz);
    setTitle(q(t::LoeschFrage));
    const char* knopfNamen[] = {namen.aktueller, namen.alle, namen.abbrechen};
    const std::string_view texte[] = {t::NurAktueller, t::Alle, t::LoeschenAbbrechen};
    for (int i = 0; i < 3; ++i) {
        m_knopf[i] =
            bau::control<RadioKnopf>(this, knopfNamen[i], {16, 24 + 16 * i, 153, 17}, q(texte[i]));
        // The loop index becomes the Wahl, so both arrays above must keep the enum's order: i = 1
        // is Alle, placed at 24 + 16 = 40.
        const auto w = static_cast<Wahl>(i);
        connect(m_knopf[i], &RadioKnopf::geklickt, this, [this, w] { zeigeHinweis(w); });
    }
    m_ok = bau::knopf(this, namen.ok, {56, 80, 75, 25}, q(t::Ok), {}, QStyle::SP_DialogOkButton);
    connect(m_ok, &QAbstractButton::clicked, this, &Loeschfeld::bestaetigt);
    hide();
    // The panel lies over the lists: it covers them in every style, not only in those that
    // paint a group box's background.
    setAutoFillBackground(true);
}

RadioKnopf* Loeschfeld::knopf(Wahl wahl) const {
    return m_knopf[static_cast<int>(wahl)];
}

Loeschfeld::Wahl Loeschfeld::wahl() const {
    // With neither of the first two buttons checked the answer is Abbrechen, so an unclear state
    // deletes nothing.
    if (m_knopf[0]->isChecked())
        return Wahl::Aktueller;
    return m_knopf[1]->isChecked() ? Wahl::Alle : Wahl::Abbrechen;
}

void Loeschfeld::frage() {
    show();
    m_knopf[0]->setzeGewaehlt();
    m_knopf[0]->setFocus(Qt::TabFocusReason);
    // Set here directly, so that the hint matches the choice without a click.
    zeigeHinweis(Wahl::Aktueller);
}

void Loeschfeld::zeigeHinweis(Wahl wahl) {
    const std::string_view hinweise[] = {t::NurAktuellerHinweis, t::AlleHinweis,
                                         t::AbbrechenHinweis};
    m_ok->setToolTip(q(hinweise[static_cast<int>(wahl)]));
}

void Loeschfeld::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier, such as Shift+Esc, goes on to the group box like other keys.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QGroupBox::keyPressEvent(event);
        return;
    }
    // Esc deletes nothing and closes the panel, as "Abbrechen" and OK do.
    m_knopf[static_cast<int>(Wahl::Abbrechen)]->setzeGewaehlt();
    // Choice and hint are set before the signal, so a receiver that calls wahl() gets Abbrechen.
    zeigeHinweis(Wahl::Abbrechen);
    event->accept();
    emit bestaetigt();
}
