#include "gui/ui/anwendung.h"

#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "gui/ui/fokusstil.h"
#include "gui/ui/texte.h"
#include "gui/ui/zugang.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace anwendung {

void richteEin(QApplication& app) {
    std::setlocale(LC_NUMERIC, "C");
    zahlformat::setzeDezimaltrenner(texte::utf8(QLocale::system().decimalPoint()));

    // Qt's German texts: beside the program, where the package put them, or Qt's own.
    auto* qtTexte = new QTranslator(&app);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString programm = QCoreApplication::applicationDirPath();
    for (const QString& ordner : {programm + QStringLiteral("/translations"),
                                  programm + QStringLiteral("/../share/wandlex/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), ordner)) {
            app.installTranslator(qtTexte);
            break;
        }
    }

    // The dialog and list fonts of the designs, by their metric kin where they are missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Terminal"),
                               {QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono")});

    // Every window carries the program's icon (drawn by Qt's svg icon engine).
    app.setWindowIcon(QIcon(QStringLiteral(":/wandlex.svg")));

    // A focus that differs from the default button's frame; names for screen readers.
    app.setStyle(new Fokusstil());
    zugang::richteEin();

    ton::setzeErsatzton([] { QApplication::beep(); });
    app.setQuitOnLastWindowClosed(false);
}

} // namespace anwendung
