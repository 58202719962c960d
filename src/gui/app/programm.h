#pragma once

#include "core/sitzung/sitzung.h"

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TMassstabDialog;

// The windows, wired to each other, with the state they share. The main window is made at
// once; the sheets and their dialogs together when one of them is first needed, so that the
// start builds only what it shows. Lives as long as the application (tests make one per
// case).
class Programm {
public:
    Programm();
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    Sitzung sitzung;

    TForm1& form1() { return *m_form1; }
    TForm2& form2() { return baueBlaetter(), *m_form2; }
    TForm3& form3() { return baueBlaetter(), *m_form3; }
    TForm4& form4() { return baueBlaetter(), *m_form4; }
    TForm5& form5() { return baueBlaetter(), *m_form5; }
    TForm6& form6() { return baueBlaetter(), *m_form6; }
    TMassstabDialog& massstab() { return baueBlaetter(), *m_massstab; }

private:
    void baueBlaetter();

    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm6> m_form6;
    std::unique_ptr<TMassstabDialog> m_massstab;
};
