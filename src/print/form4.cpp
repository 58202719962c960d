/*
 * Sets up the print options window and keeps pointers to the two lists, which must outlive their
 * use.
 */
#include "print/form4.h"

TForm4::TForm4(Sitzung& sitzung, QWidget* parent) : Formular(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Daten ausdrucken"));
    setzeClientGroesse(524, 351);
}

void TForm4::setzeListen(const ListBox* liste1, const ListBox* liste2) {
    m_liste1 = liste1;
    m_liste2 = liste2;
}
