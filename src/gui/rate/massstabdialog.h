#pragma once

#include "core/sitzung/sitzung.h"
#include "gui/ui/formular.h"

class QComboBox;
class QLabel;

// "Maßstab": asks for the scale of the scale calculation and the units of plan and nature.
// A refused scale shows in red and keeps the dialog open.
class TMassstabDialog : public Formular {
    Q_OBJECT
public:
    explicit TMassstabDialog(QWidget* parent = nullptr);

    // Before showing: the scale to offer (none yet: 1 : 25.000, cm, m). After closing:
    // whether the user accepted, and what.
    void setzeMassstab(const TMassstab& massstab);
    bool angenommen() const { return m_angenommen; }
    const TMassstab& massstab() const { return m_massstab; }

protected:
    void aktivierung() override;

private:
    void OkClick();

    TMassstab m_massstab;
    bool m_angenommen = false;
    QComboBox* m_wahl;
    QComboBox* m_plan;
    QComboBox* m_natur;
    QLabel* m_meldung;
    QAbstractButton* m_ok;
    QAbstractButton* m_abbrechen;
};
