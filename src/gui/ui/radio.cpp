/*
 * Keeps radio buttons to one choice and one Tab stop. Checking a button, by mouse, key or program,
 * runs its own toggled handler, which moves the Tab stop to it. In a group the QButtonGroup
 * reports the same change by id, and the group box passes it on as its own signal. Ids are list
 * positions from 0, so refilling always empties the group first.
 */
#include "gui/ui/radio.h"

#include <QButtonGroup>
#include <QVBoxLayout>

RadioKnopf::RadioKnopf(QWidget* parent, const QString& text) : QRadioButton(text, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            werdeTabstopp();
            emit geklickt();
        }
    });
}

// Candidates are the button group's members or, without a group, the auto-exclusive siblings under
// the same parent. Unchecking never gets here, so a cleared group keeps its last Tab stop.
void RadioKnopf::werdeTabstopp() {
    QList<QAbstractButton*> knoepfe;
    if (group())
        knoepfe = group()->buttons();
    else if (autoExclusive() && parentWidget())
        for (auto* k : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (k->autoExclusive() && !k->group())
                knoepfe.append(k);
    for (QAbstractButton* k : knoepfe) {
        const Qt::FocusPolicy politik = k->focusPolicy();
        // Only the Tab bit changes: StrongFocus loses Tab but can still take focus by click.
        k->setFocusPolicy(k == this ? Qt::FocusPolicy(politik | Qt::TabFocus)
                                    : Qt::FocusPolicy(politik & ~Qt::TabFocus));
    }
}

RadioGruppe::RadioGruppe(QWidget* parent, const QString& titel)
    : QGroupBox(titel, parent), m_gruppe(new QButtonGroup(this)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setSpacing(0);
    // A change of choice toggles two buttons, one off and one on; reacting to the "on" alone gives
    // one signal per change.
    connect(m_gruppe, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            emit geklickt();
    });
}

void RadioGruppe::setzeEintraege(const QStringList& eintraege) {
    leeren();
    for (const QString& text : eintraege) {
        auto* knopf = new RadioKnopf(this, text);
        // The size before adding serves as both name suffix and id, so the first item gets 0.
        knopf->setObjectName(objectName() + QStringLiteral("_%1").arg(m_gruppe->buttons().size()));
        m_gruppe->addButton(knopf, static_cast<int>(m_gruppe->buttons().size()));
        m_layout->addWidget(knopf);
    }
}

void RadioGruppe::leeren() {
    const auto knoepfe = m_gruppe->buttons();
    for (QAbstractButton* knopf : knoepfe) {
        m_gruppe->removeButton(knopf);
        delete knopf;
    }
}

int RadioGruppe::anzahl() const {
    return static_cast<int>(m_gruppe->buttons().size());
}

QRadioButton* RadioGruppe::eintrag(int index) const {
    return qobject_cast<QRadioButton*>(m_gruppe->button(index));
}

int RadioGruppe::index() const {
    return m_gruppe->checkedId();
}

void RadioGruppe::setzeIndex(int index) {
    if (QAbstractButton* knopf = m_gruppe->button(index)) {
        knopf->setChecked(true);
    } else if (QAbstractButton* gewaehlt = m_gruppe->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // that moment. Clearing emits no geklickt.
        m_gruppe->setExclusive(false);
        gewaehlt->setChecked(false);
        m_gruppe->setExclusive(true);
    }
}

void RadioGruppe::tabfolge(const QList<QWidget*>& folge) {
    QList<QWidget*> einzeln;
    for (QWidget* w : folge) {
        if (const auto* gruppe = qobject_cast<const RadioGruppe*>(w))
            for (QAbstractButton* knopf : gruppe->m_gruppe->buttons())
                einzeln.append(knopf);
        else
            einzeln.append(w);
    }
    // Front to back, since each call places the second widget after the first: A, group of r0 and
    // r1, B links A-r0, r0-r1, r1-B.
    for (qsizetype i = 1; i < einzeln.size(); ++i)
        QWidget::setTabOrder(einzeln[i - 1], einzeln[i]);
}
