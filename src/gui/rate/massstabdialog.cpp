/*
 * Asks for a scale and for the units on the plan and in nature. The caller hands over a scale
 * before showing; aktivierung() puts it into the controls, and OkClick() has the entries checked.
 * Only entries that pass replace m_massstab and set m_angenommen, so after cancelling the scale
 * handed over is still there.
 */
#include "gui/rate/massstabdialog.h"

#include "core/sheet/massstab.h"
#include "core/sheet/massstab_texte.h"
#include "gui/access/zugang.h"
#include "gui/dialog/hilfe.h"
#include "gui/ui/bau.h"
#include "gui/ui/texte.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
using texte::q;
namespace t = massstab_texte;
} // namespace

TMassstabDialog::TMassstabDialog(QWidget* parent) : Formular(parent) {
    setObjectName(QStringLiteral("Massstab"));
    setWindowTitle(q(t::DialogTitel));
    setzeClientGroesse(361, 201);
    setFont(bau::schrift(QStringLiteral("MS Sans Serif"), 11));

    QLabel* frage = bau::label(this, "MassstabFrage", {16, 12, 329, 17}, q(t::Frage));
    frage->setWordWrap(true);
    QLabel* wahlLabel = bau::label(this, "MassstabWahlLabel", {16, 44, 150, 17}, q(t::WahlLabel));
    m_wahl = bau::control<QComboBox>(this, "MassstabWahl", {176, 40, 169, 23});
    m_wahl->setEditable(true);
    // Typed text is not added to the suggestions when Enter is pressed. The line edit used below
    // exists only because the box is editable.
    m_wahl->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view v : massstab::Vorschlaege)
        m_wahl->addItem(q(v));
    m_wahl->lineEdit()->setMaxLength(40);

    QLabel* planLabel = bau::label(this, "PlanEinheitLabel", {16, 76, 150, 17}, q(t::PlanLabel));
    m_plan = bau::control<QComboBox>(this, "PlanEinheit", {176, 72, 169, 23});
    // The check gets only the index of the chosen unit, so the items must keep the order of the
    // array; the same holds for the units in nature.
    for (massstab::Einheit e : massstab::Planeinheiten)
        m_plan->addItem(q(massstab::name(e)));
    QLabel* naturLabel =
        bau::label(this, "NaturEinheitLabel", {16, 108, 150, 17}, q(t::NaturLabel));
    m_natur = bau::control<QComboBox>(this, "NaturEinheit", {176, 104, 169, 23});
    for (massstab::Einheit e : massstab::Natureinheiten)
        m_natur->addItem(q(massstab::name(e)));

    m_meldung = bau::label(this, "MassstabMeldung", {16, 132, 329, 30});
    m_meldung->setAlignment(Qt::AlignCenter);
    m_meldung->setWordWrap(true);

    m_ok = bau::knopf(this, "MassstabOk", {16, 168, 105, 25}, q(t::Ok), {},
                      QStyle::SP_DialogApplyButton);
    m_abbrechen = bau::knopf(this, "MassstabAbbrechen", {240, 168, 105, 25}, q(t::Abbrechen), {},
                             QStyle::SP_DialogCancelButton);
    setzeStandardKnopf(m_ok);
    setzeAbbruchKnopf(m_abbrechen);

    zugang::beschrifte(wahlLabel, m_wahl);
    zugang::beschrifte(planLabel, m_plan);
    zugang::beschrifte(naturLabel, m_natur);
    zugang::nenne(m_wahl, texte::ohneKuerzel(q(t::WahlLabel)));
    zugang::nenne(m_plan, texte::ohneKuerzel(q(t::PlanLabel)));
    zugang::nenne(m_natur, texte::ohneKuerzel(q(t::NaturLabel)));
    zugang::alsMeldung(m_meldung);

    // Each call puts the second control right behind the first, so the chain is built from the
    // front.
    QWidget::setTabOrder(m_wahl, m_plan);
    QWidget::setTabOrder(m_plan, m_natur);
    QWidget::setTabOrder(m_natur, m_ok);
    QWidget::setTabOrder(m_ok, m_abbrechen);

    connect(m_ok, &QAbstractButton::clicked, this, &TMassstabDialog::OkClick);
    connect(m_abbrechen, &QAbstractButton::clicked, this, [this] {
        m_angenommen = false;
        close();
    });
    hilfe::fuerFenster(this, QStringLiteral("massstab"));
}

void TMassstabDialog::setzeMassstab(const TMassstab& massstab) {
    m_massstab = massstab;
}

void TMassstabDialog::aktivierung() {
    // Cleared at the start, so that closing by the close box also counts as not accepted.
    m_angenommen = false;
    TMassstab start = m_massstab;
    // No usable scale was handed over, so the third suggestion is shown instead. Only the local
    // copy changes; m_massstab keeps its value until OK succeeds.
    if (start.Zahl <= 0)
        start = massstab::lies(massstab::Vorschlaege[2]).massstab;
    m_wahl->setEditText(q(massstab::text(start)));
    m_plan->setCurrentIndex(massstab::planIndex(start));
    m_natur->setCurrentIndex(massstab::naturIndex(start));
    zugang::zeigeMeldung(m_meldung, {}, false);
    m_wahl->setFocus(Qt::TabFocusReason);
    m_wahl->lineEdit()->selectAll();
}

void TMassstabDialog::OkClick() {
    const massstab::Lesung l = massstab::pruefe(texte::utf8(m_wahl->currentText()),
                                                m_plan->currentIndex(), m_natur->currentIndex());
    // A refused entry keeps the window open and m_massstab unchanged. The text is selected, so
    // typing replaces it.
    if (l.fehler != massstab::Fehler::Keiner) {
        zugang::zeigeMeldung(m_meldung, q(massstab::meldung(l.fehler)), true);
        m_wahl->setFocus(Qt::TabFocusReason);
        m_wahl->lineEdit()->selectAll();
        return;
    }
    // Both are set before close(), so the result is complete when the window goes.
    m_massstab = l.massstab;
    m_angenommen = true;
    close();
}
