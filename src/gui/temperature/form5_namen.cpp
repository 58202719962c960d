#include "gui/temperature/form5_namen.h"

#include "core/temperature/temperatur_texte.h"
#include "gui/ui/texte.h"
#include "gui/access/zugang.h"
#include "gui/access/zugang_texte.h"

#include <QLabel>
#include <string_view>

namespace form5_namen {

namespace {
using texte::q;
namespace t = zugang_texte;
using zugang::kind;
} // namespace

void richteEin(QWidget* fenster) {
    struct Skala {
        const char* label;
        const char* feld;
        const char* liste;
        const char* radio;
        std::string_view name;
    };
    const Skala skalen[] = {
        {"Label1", "Edit1", "ListBox1", "RB1", temperatur_texte::NameKelvin},
        {"Label2", "Edit2", "ListBox2", "RB2", temperatur_texte::NameCelsius},
        {"Label3", "Edit3", "ListBox3", "RB3", temperatur_texte::NameFahrenheit},
    };
    for (const Skala& s : skalen) {
        // "Temperatur in Kelvin" beside the field says what goes into it.
        zugang::beschrifte(fenster->findChild<QLabel*>(QString::fromLatin1(s.label)),
                           kind(fenster, s.feld));
        zugang::nenne(kind(fenster, s.liste), q(t::ErgebnisseIn) + q(s.name));
        zugang::nenne(kind(fenster, s.radio), q(t::NormlisteIn) + q(s.name));
    }
    zugang::nenne(kind(fenster, "Prozent1"), q(t::NormlisteFortschritt));
    zugang::alsMeldung(fenster->findChild<QLabel*>(QStringLiteral("Label4")));
}

} // namespace form5_namen
