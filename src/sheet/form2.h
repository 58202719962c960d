/*
 * Declares the sheet window that shows the results in two lists and gives other windows read-only
 * access to them.
 */
#pragma once

#include "ui/formular.h"

struct Sitzung;
class ListBox;
class TForm3;
class TForm4;

// The two-unit conversion sheet.
class TForm2 : public Formular {
    Q_OBJECT
public:
    explicit TForm2(Sitzung& sitzung, QWidget* parent = nullptr);

    void setzeDialoge(TForm3* form3, TForm4* form4);

    const ListBox* ListBox1() const { return m_listBox1; }
    const ListBox* ListBox2() const { return m_listBox2; }

protected:
    void aktivierung() override;

private:
    Sitzung& m_sitzung;
    // Both stay null until setzeDialoge is called, so check before use.
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    ListBox* m_listBox1 = nullptr;
    ListBox* m_listBox2 = nullptr;
};
