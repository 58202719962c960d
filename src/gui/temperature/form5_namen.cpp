#include "gui/temperature/form5_namen.h"

#include "gui/access/zugang.h"

#include <QLabel>

namespace form5_namen {

void richteEin(QWidget* fenster) {
    const char* paare[][2] = {{"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label3", "Edit3"}};
    // "Temperatur in Kelvin" beside the field says what goes into it.
    for (const auto& [label, feld] : paare)
        zugang::beschrifte(zugang::kind<QLabel>(fenster, label), zugang::kind(fenster, feld));
}

} // namespace form5_namen
