/*
 * Asks for a range, a step and a unit, and lets a function of the caller decide whether they will
 * do. frage() stores that function, fills the fields and runs the dialog modally; OK passes
 * wunsch() to it, and its answer either closes the dialog or appears in the message label. The
 * fields are handed on as typed text, so reading and checking the numbers is the function's task.
 * After frage() has returned true, wunsch() still gives the accepted input, because the widgets
 * keep it.
 */
#include "gui/frame/tabellendialog.h"

#include "core/common/farbe.h"
#include "gui/access/zugang.h"
#include "gui/dialog/hilfe.h"
#include "gui/frame/tabellendialog_texte.h"
#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/farben.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {
namespace t = tabellendialog_texte;
using texte::q;

// As long as the sheets' own fields: a list line.
constexpr int Feldlaenge = 17;
} // namespace

Tabellendialog::Tabellendialog(QWidget* eltern) : Formular(eltern) {
    setObjectName(QStringLiteral("Tabelle"));
    setWindowTitle(q(t::Titel));
    setzeClientGroesse(300, 215);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    const struct {
        const char* label;
        const char* feld;
        std::string_view text;
        int oben;
    } felder[] = {{"TabelleVonLabel", "TabelleVon", t::Von, 16},
                  {"TabelleBisLabel", "TabelleBis", t::Bis, 44},
                  {"TabelleSchrittLabel", "TabelleSchritt", t::Schritt, 72}};
    Eingabe* eingaben[3];
    // Each label sits 4 lower than its field to line up with the text in it: the first field is at
    // 16, its label at 20.
    for (std::size_t i = 0; i < 3; ++i) {
        QLabel* l =
            bau::label(this, felder[i].label, {16, felder[i].oben + 4, 72, 13}, q(felder[i].text));
        auto* e = bau::control<Eingabe>(this, felder[i].feld, {96, felder[i].oben, 129, 22});
        e->setFont(bau::schrift(QStringLiteral("Courier New"), 11));
        e->setzeTippgrenze(Feldlaenge);
        zugang::beschrifte(l, e);
        eingaben[i] = e;
    }
    // These follow the rows of `felder`; whoever reorders the rows must change the indices too.
    m_von = eingaben[0];
    m_bis = eingaben[1];
    m_schritt = eingaben[2];

    QLabel* einheitLabel =
        bau::label(this, "TabelleEinheitLabel", {16, 104, 72, 13}, q(t::Einheit));
    m_einheit = bau::control<QComboBox>(this, "TabelleEinheit", {96, 100, 188, 22});
    zugang::beschrifte(einheitLabel, m_einheit);
    // A reader on Linux names a combo box by its label's name: that without the colon.
    zugang::nenne(einheitLabel, m_einheit->accessibleName());

    m_meldung = bau::label(this, "TabelleMeldung", {16, 132, 268, 41});
    m_meldung->setAlignment(Qt::AlignCenter);
    m_meldung->setWordWrap(true);
    farben::setzeHintergrund(m_meldung, Farbe(farbcode::Schaltflaeche));
    zugang::alsMeldung(m_meldung);

    m_ok = bau::knopf(this, "TabelleOk", {100, 182, 100, 25}, q(t::Ok), q(t::OkHinweis),
                      QStyle::SP_DialogOkButton);
    setzeStandardKnopf(m_ok);
    connect(m_ok, &QAbstractButton::clicked, this, [this] { ok(); });

    hilfe::fuerFenster(this, QStringLiteral("tabelle"));

    QWidget* reihenfolge[] = {m_von, m_bis, m_schritt, m_einheit, m_ok};
    // Links each widget to the one before it, so the array gives the whole Tab order, from "Von"
    // to OK.
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
}

// The function is held just while the dialog runs. The fields are set anew from `vorgabe`, so
// input left from an earlier call does not show.
bool Tabellendialog::frage(const QStringList& einheiten, const Wunsch& vorgabe, Macher macher) {
    m_macher = std::move(macher);
    m_einheit->clear();
    m_einheit->addItems(einheiten);
    // An index outside the list falls back to the first unit: with three units, 5 becomes 0. With
    // no units the combo box stays at -1, and wunsch() gives that as `einheit`.
    m_einheit->setCurrentIndex(
        vorgabe.einheit >= 0 && vorgabe.einheit < einheiten.size() ? vorgabe.einheit : 0);
    m_von->zeigeText(vorgabe.von);
    m_bis->zeigeText(vorgabe.bis);
    m_schritt->zeigeText(vorgabe.schritt);
    // Puts the neutral hint back in place of a refusal left from the last call.
    zugang::zeigeMeldung(m_meldung, q(t::Hinweis), false);
    const bool gemacht = zeigeModal() == QDialog::Accepted;
    // Releases what the function has captured, which may not live as long as the dialog.
    m_macher = nullptr;
    return gemacht;
}

Tabellendialog::Wunsch Tabellendialog::wunsch() const {
    return {m_von->text(), m_bis->text(), m_schritt->text(), m_einheit->currentIndex()};
}

void Tabellendialog::aktivierung() {
    m_von->setFocus(Qt::TabFocusReason);
    // With the text selected, typing replaces the value at once.
    m_von->selectAll();
}

void Tabellendialog::keyPressEvent(QKeyEvent* event) {
    // Esc leaves without a table; the dialog has no cancel button of its own.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Ends the modal run, so that frage() returns false; the function is not called.
        reject();
        event->accept();
        return;
    }
    Formular::keyPressEvent(event);
}

void Tabellendialog::ok() {
    // Runs while the dialog is still open, so that a refusal can be shown and the input corrected.
    // An empty text means success, and without a function OK simply closes the dialog.
    const std::string grund = m_macher ? m_macher(wunsch()) : std::string();
    if (!grund.empty()) {
        zugang::zeigeMeldung(m_meldung, q(grund), true);
        return;
    }
    accept();
}
