#pragma once

#include "ui/formular.h"

struct Sitzung;

// "Temperatur-Wandlex": Kelvin, Celsius and Fahrenheit in three parallel lists.
class TForm5 : public Formular {
    Q_OBJECT
public:
    explicit TForm5(Sitzung& sitzung, QWidget* parent = nullptr);

private:
    Sitzung& m_sitzung;
};
