#pragma once

#include "ui/formular.h"

struct Sitzung;
class ListBox;

// "Daten ausdrucken": print options of the two-unit sheet's lists.
class TForm4 : public Formular {
    Q_OBJECT
public:
    explicit TForm4(Sitzung& sitzung, QWidget* parent = nullptr);

    // The sheet's two result lists, read by position.
    void setzeListen(const ListBox* liste1, const ListBox* liste2);

private:
    Sitzung& m_sitzung;
    const ListBox* m_liste1 = nullptr;
    const ListBox* m_liste2 = nullptr;
};
