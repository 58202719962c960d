#pragma once

#include "ui/formular.h"

struct Sitzung;

// The main window: the choice of kind and variant, and the way into the sheets.
class TForm1 : public Formular {
    Q_OBJECT
public:
    explicit TForm1(Sitzung& sitzung, QWidget* parent = nullptr);

    void setzeBlaetter(Formular* form2, Formular* form5);

private:
    Sitzung& m_sitzung;
    Formular* m_form2 = nullptr;
    Formular* m_form5 = nullptr;
};
