#pragma once

#include "common/text.h"
#include "ui/formular.h"

#include <cstdint>

// The rate dialog's working copy of the data sheet.
struct TEntwurf {
    long double Kurs = 0.0L;
    std::int32_t Nachkomma = 0;
    Kurztext<20> Name1;
    Kurztext<10> Kurz1;
    Kurztext<20> Name2;
    Kurztext<10> Kurz2;
};

// "Kursanpassung": rate, decimals and unit names of a data sheet, on a working copy.
class TForm3 : public Formular {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    TEntwurf Entwurf;
    // Before showing: true asks for rate and decimals only. After closing: true = accepted.
    bool Uebernahme = false;
};
