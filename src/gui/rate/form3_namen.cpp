#include "gui/rate/form3_namen.h"

#include "gui/access/zugang.h"
#include "gui/rate/form3_texte.h"
#include "gui/ui/texte.h"

#include <QGroupBox>
#include <QLabel>
#include <utility>

namespace form3_namen {

namespace {
using zugang::kind;
} // namespace

void richteEin(QWidget* fenster) {
    // "1 Dollar =" before the rate field tells the units; the field is the rate.
    zugang::beschrifte(kind<QLabel>(fenster, "Label1"), kind(fenster, "Edit1"));
    nenneKurs(fenster, {}, {});
    // Each of the other fields has a label that says what goes into it.
    const std::pair<const char*, const char*> paare[] = {{"Label3", "Edit2"},
                                                         {"Label7", "Edit3"},
                                                         {"Label5", "Edit4"},
                                                         {"Label8", "Edit5"},
                                                         {"Label6", "Edit6"}};
    for (const auto& [label, feld] : paare)
        zugang::beschrifte(kind<QLabel>(fenster, label), kind(fenster, feld));
    zugang::alsMeldung(kind<QLabel>(fenster, "Label4"));
    for (const char* name : {"GroupBox1", "GroupBox3"}) {
        auto* gruppe = kind<QGroupBox>(fenster, name);
        zugang::nenne(gruppe, gruppe->title());
    }
}

void nenneKurs(QWidget* fenster, const std::string& name1, const std::string& name2) {
    namespace t = form3_texte;
    std::string name(t::KursName);
    if (!name1.empty() && !name2.empty())
        name += std::string(t::KursIn) + name2 + std::string(t::KursJe) + name1;
    zugang::nenne(kind(fenster, "Edit1"), texte::q(name));
}

} // namespace form3_namen
