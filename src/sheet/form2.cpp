/*
 * Builds the conversion sheet with its two result lists and a close button, which also serves as
 * the cancel button. The title is not set here but on activation, from the catalogue.
 */
#include "sheet/form2.h"

#include "app/sitzung.h"
#include "sheet/katalog.h"
#include "ui/bau.h"
#include "ui/listbox.h"

TForm2::TForm2(Sitzung& sitzung, QWidget* parent) : Formular(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Form2"));
    setzeClientGroesse(399, 481);
    m_listBox1 = bau::control<ListBox>(this, "ListBox1", {8, 184, 129, 233}, true);
    m_listBox2 = bau::control<ListBox>(this, "ListBox2", {144, 184, 129, 233}, true);
    QAbstractButton* schliessen =
        bau::knopf(this, "Button1", {288, 424, 100, 25}, QStringLiteral("&Schließen"),
                   QStringLiteral("zurück zum Hauptmenue"), QStyle::SP_DialogCloseButton);
    connect(schliessen, &QAbstractButton::clicked, this, [this] { close(); });
    setzeAbbruchKnopf(schliessen);
}

// Only the pointers are kept; the dialogs stay their creator's.
void TForm2::setzeDialoge(TForm3* form3, TForm4* form4) {
    m_form3 = form3;
    m_form4 = form4;
}

void TForm2::aktivierung() {
    // Without a catalogue row the previous title stays.
    if (const katalog::Zeile* zeile = katalog::lade(m_sitzung))
        setWindowTitle(texte::q(zeile->titel));
}
