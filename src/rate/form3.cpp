/*
 * Sets the rate dialog's object name, title and client size.
 */
#include "rate/form3.h"

TForm3::TForm3(QWidget* parent) : Formular(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Kursanpassung"));
    setzeClientGroesse(393, 343);
}
