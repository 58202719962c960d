/*
 * Sets up the main window around a Sitzung it only refers to; the sheet pointers stay null until
 * setzeBlaetter is called.
 */
#include "app/form1.h"

TForm1::TForm1(Sitzung& sitzung, QWidget* parent) : Formular(parent, true), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form1"));
    setzeClientGroesse(440, 300);
}

void TForm1::setzeBlaetter(Formular* form2, Formular* form5) {
    m_form2 = form2;
    m_form5 = form5;
}
