/*
 * Gives the controls of the print window their names for assistive technology, finding each
 * control by its object name, so the strings here have to match those used when the window is
 * built.
 */
#include "gui/print/form4_namen.h"

#include "gui/access/zugang.h"
#include "gui/print/form4_texte.h"
#include "gui/ui/texte.h"
#include "gui/ui/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace form4_namen {

namespace {
using texte::q;
namespace t = form4_texte;

using zugang::kind;
} // namespace

void richteEin(QWidget* fenster) {
    zugang::nenne(kind(fenster, "CB1"), q(t::SchrifthoeheName));
    // "Wieviele Seiten ?" asks for what the up-down control counts.
    auto* seiten = kind<UpDown>(fenster, "UpDown1");
    // Ties the visible question to the control; the control and its two buttons still get names of
    // their own.
    zugang::beschrifte(kind<QLabel>(fenster, "Label1"), seiten);
    zugang::nenne(seiten, q(t::SeitenName));
    zugang::nenne(seiten->hoch(), q(t::SeiteMehr));
    zugang::nenne(seiten->runter(), q(t::SeiteWeniger));
    zugang::nenne(kind(fenster, "Prozent1"), q(t::DruckFortschritt));
    // The titles are read once, so they must be set beforehand.
    for (const char* name : {"RG1", "RG2", "GB1", "GB3", "GB4", "GB2"}) {
        auto* gruppe = kind<QGroupBox>(fenster, name);
        zugang::nenne(gruppe, gruppe->title());
    }
}

} // namespace form4_namen
