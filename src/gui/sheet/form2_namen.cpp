#include "gui/sheet/form2_namen.h"

#include "gui/access/zugang.h"

#include <QGroupBox>
#include <QLabel>

namespace form2_namen {

void richteEin(QWidget* fenster) {
    using zugang::kind;
    // "Betrag in €uro" beside the field is what goes into it, whatever the units.
    zugang::beschrifte(kind<QLabel>(fenster, "Label3"), kind(fenster, "Edit1"));
    zugang::beschrifte(kind<QLabel>(fenster, "Label4"), kind(fenster, "Edit2"));
    // The button shows the unit of the norm list, which changes with the input.
    kind(fenster, "Button4")->setAccessibleName(QString());
    auto* gruppe = kind<QGroupBox>(fenster, "GroupBox1");
    zugang::nenne(gruppe, gruppe->title());
}

} // namespace form2_namen
