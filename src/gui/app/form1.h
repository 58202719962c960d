#pragma once

#include "gui/ui/formular.h"

#include <functional>

struct Sitzung;
class QLabel;
class RadioGruppe;

// The main window: the choice of kind and variant, and the way into the sheets.
class TForm1 : public Formular {
    Q_OBJECT
public:
    explicit TForm1(Sitzung& sitzung, QWidget* parent = nullptr);

    void setzeBlaetter(Formular* form2, Formular* form5, Formular* form6 = nullptr);
    // The sheets, made when "Umrechnen" first needs one.
    using Blattquelle = std::function<Formular*()>;
    void setzeBlaetter(Blattquelle form2, Blattquelle form5, Blattquelle form6);

    void BauAuswahl(int artIndex);

protected:
    bool darfSchliessen() override;

private:
    void Auswahl_1Click();
    void Auswahl_2Click();
    void Button1Click();
    void Info1Click();
    void Info2Click();
    void zeigeBlatt(Formular* blatt);
    // Kinds, variants, then the buttons: the variants are rebuilt with every kind.
    void ordneTabfolge();

    Sitzung& m_sitzung;
    Blattquelle m_form2;
    Blattquelle m_form5;
    Blattquelle m_form6;

    RadioGruppe* m_auswahl1;
    RadioGruppe* m_auswahl2;
    QLabel* m_info_1;
    QAbstractButton* m_button1;
    QAbstractButton* m_button2;
    QAbstractButton* m_info1;
    QAbstractButton* m_info2;
};
