#include "gui/app/anwendung.h"
#include "gui/app/fenstersymbol.h"
#include "gui/app/form1.h"
#include "gui/app/kommandozeile.h"
#include "gui/app/konsole.h"
#include "gui/app/programm.h"
#include "gui/app/startwache.h"
#include "gui/ui/glyphen.h"

#include <QApplication>
#include <clocale>
#include <memory>

namespace {

// As GNU tools do: an answer that could not be written is an error, said on stderr.
int beende(int code, const kommandozeile::Antwort& antwort) {
    std::string grund;
    if (konsole::schreibe(antwort.ausgabe, antwort.fehler, &grund))
        return code;
    konsole::schreibe({}, kommandozeile::schreibfehler(grund));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // The system's reasons in the user's language; numbers stay as the program formats them.
#ifdef LC_MESSAGES
    std::setlocale(LC_MESSAGES, "");
#endif
    // Before the application object: --help and --version need no display.
    const QStringList argumente = kommandozeile::argumenteVon(argc, argv);
    const kommandozeile::Antwort antwort = kommandozeile::beantworte(argumente);
    if (antwort.ende)
        return beende(*antwort.ende, antwort);
    if (const std::string hindernis = kommandozeile::startHindernis(argumente);
        !hindernis.empty()) {
        konsole::schreibe({}, hindernis);
        return 1;
    }
    konsole::loese();

    auto wache = std::make_unique<Startwache>(kommandozeile::anzeigeFehlt(argumente));
    QApplication app(argc, argv);
    wache.reset();
    Fenstersymbol symbol;
    anwendung::richteEin(app);
    if (antwort.symbolPruefen) {
        symbol.setze(app);
        const anwendung::Bildpunkte punkte = anwendung::symbolBildpunkte(app);
        konsole::schreibe(kommandozeile::symbolBericht(punkte.sichtbar, punkte.gesamt), {});
        return punkte.sichtbar > 0 ? 0 : 1;
    }
    Programm programm;
    programm.form1().show();
    // In the next turn of the event loop, while the window goes onto the screen.
    QMetaObject::invokeMethod(
        &app, [&programm] { glyphen::liesVor(&programm.form1()); }, Qt::QueuedConnection);
    symbol.setzeNachDemErstenBild(app, programm.form1());
    QObject::connect(&programm.form1(), &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
