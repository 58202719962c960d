/*
 * Builds the field rows and, below them, the heads and lists from fixed pixel positions and
 * returns the pointers, index i meaning the same column in all four arrays.
 */
#include "gui/frame/dreispalten.h"

#include "gui/ui/bau.h"
#include "gui/ui/eingabe.h"
#include "gui/ui/listbox.h"
#include "gui/ui/texte.h"

#include <QLabel>

using texte::q;

Dreispalten baueDreiSpalten(QWidget* fenster, const std::array<std::string_view, 3>& feldTexte,
                            const std::array<std::string_view, 3>& kopfTexte, int labelBreite,
                            int tippgrenze) {
    const char* editNamen[] = {"Edit1", "Edit2", "Edit3"};
    const char* labelNamen[] = {"Label1", "Label2", "Label3"};
    const char* kopfNamen[] = {"Label5", "Label6", "Label7"};
    const char* listenNamen[] = {"ListBox1", "ListBox2", "ListBox3"};
    const int spalte[] = {8, 112, 216};

    Dreispalten s;
    for (std::size_t i = 0; i < 3; ++i) {
        // Field rows stand 24 pixels apart, at 16, 40 and 64, and each label sits 4 lower, the
        // third at 68. The fields go down the left edge, while the lists go across at 8, 112 and
        // 216, each 90 wide with a gap of 14.
        const int oben = 16 + 24 * static_cast<int>(i);
        s.edit[i] = bau::control<Eingabe>(fenster, editNamen[i], {8, oben, 81, 22});
        s.edit[i]->setFont(bau::schrift(QStringLiteral("Courier New"), 11));
        s.edit[i]->setzeTippgrenze(tippgrenze);
        s.feldLabel[i] =
            bau::label(fenster, labelNamen[i], {96, oben + 4, labelBreite, 13}, q(feldTexte[i]));
        s.kopf[i] = bau::label(fenster, kopfNamen[i], {spalte[i], 101, 90, 13}, q(kopfTexte[i]));
        s.kopf[i]->setAlignment(Qt::AlignCenter);
        s.liste[i] = bau::control<ListBox>(fenster, listenNamen[i], {spalte[i], 120, 90, 233});
        s.liste[i]->setFont(bau::schrift(QStringLiteral("Terminal"), 8));
    }
    return s;
}
