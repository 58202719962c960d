/*
 * Sets the window's name, title and size and gives it one button that closes it and also serves as
 * its cancel button. The session is held by reference, so it must outlive the window.
 */
#include "temperature/form5.h"

#include "ui/bau.h"

TForm5::TForm5(Sitzung& sitzung, QWidget* parent) : Formular(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Temperatur-Wandlex"));
    setzeClientGroesse(442, 431);
    QAbstractButton* schliessen =
        bau::knopf(this, "Button1", {328, 288, 100, 25}, QStringLiteral("&Schließen"),
                   QStringLiteral("zurück zum Hauptmenue"), QStyle::SP_DialogCloseButton);
    connect(schliessen, &QAbstractButton::clicked, this, [this] { close(); });
    setzeAbbruchKnopf(schliessen);
}
