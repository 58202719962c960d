#include "gui/sheet/form2_namen.h"

#include "core/sitzung/sitzung.h"
#include "gui/ui/texte.h"
#include "gui/access/zugang.h"
#include "gui/access/zugang_texte.h"

#include <QGroupBox>
#include <QLabel>

namespace form2_namen {

namespace {
using texte::q;
namespace t = zugang_texte;

using zugang::kind;
} // namespace

void richteEin(QWidget* fenster) {
    // "Betrag in €uro" beside the field is what goes into it, whatever the units.
    zugang::beschrifte(kind<QLabel>(fenster, "Label3"), kind(fenster, "Edit1"));
    zugang::beschrifte(kind<QLabel>(fenster, "Label4"), kind(fenster, "Edit2"));
    // The button shows the unit of the norm list, which changes with the input.
    kind(fenster, "Button4")->setAccessibleName(QString());
    zugang::alsMeldung(kind<QLabel>(fenster, "Label5"));
    auto* gruppe = kind<QGroupBox>(fenster, "GroupBox1");
    zugang::nenne(gruppe, gruppe->title());
    zugang::nenne(kind(fenster, "Prozent1"), q(t::NormlisteFortschritt));
}

void folge(QWidget* fenster, const TDatenblatt& blatt) {
    const QString name1 = q(blatt.Name1.str());
    const QString name2 = q(blatt.Name2.str());
    zugang::nenne(kind(fenster, "ListBox1"), q(t::ErgebnisseIn) + name1);
    zugang::nenne(kind(fenster, "ListBox2"), q(t::ErgebnisseIn) + name2);
    zugang::nenne(kind(fenster, "RadioButton1"), q(t::NormlisteIn) + name1);
    zugang::nenne(kind(fenster, "RadioButton2"), q(t::NormlisteIn) + name2);
}

} // namespace form2_namen
