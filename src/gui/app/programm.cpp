/*
 * Builds the windows in two steps and takes them down in a fixed order. The constructor gives the
 * main window callbacks instead of finished sheets. The first use of one runs baueBlaetter(),
 * which makes the sheets and dialogs and links them by plain pointers, while ownership stays here.
 */
#include "gui/app/programm.h"

#include "gui/app/form1.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/windchill/form6.h"

Programm::Programm() : m_form1(std::make_unique<TForm1>(sitzung)) {
    m_form1->setzeBlaetter([this] { return &form2(); }, [this] { return &form5(); },
                           [this] { return &form6(); });
}

void Programm::baueBlaetter() {
    // The group is made together, so m_form2 stands for all of it and later calls return here.
    if (m_form2)
        return;
    m_form2 = std::make_unique<TForm2>(sitzung);
    m_form3 = std::make_unique<TForm3>();
    m_form4 = std::make_unique<TForm4>(sitzung);
    m_form5 = std::make_unique<TForm5>(sitzung);
    m_form6 = std::make_unique<TForm6>(sitzung);
    m_massstab = std::make_unique<TMassstabDialog>();
    m_form2->setzeDialoge(m_form3.get(), m_form4.get());
    m_form2->setzeMassstabDialog(m_massstab.get());
    m_form5->setzeDruckdialog(m_form4.get());
    m_form6->setzeDruckdialog(m_form4.get());
}

// The sheets go before the main window that shows them.
Programm::~Programm() {
    m_massstab.reset();
    m_form6.reset();
    m_form5.reset();
    m_form4.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
}
