#include "gui/app/anwendung.h"
#include "gui/app/form1.h"
#include "gui/app/kommandozeile.h"
#include "gui/app/konsole.h"
#include "gui/app/programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before the application object: --help and --version need no display.
    const kommandozeile::Antwort antwort =
        kommandozeile::beantworte(kommandozeile::argumenteVon(argc, argv));
    konsole::schreibe(antwort.ausgabe, antwort.fehler);
    if (antwort.ende)
        return *antwort.ende;
    konsole::loese();

    QApplication app(argc, argv);
    anwendung::richteEin(app);
    if (antwort.symbolPruefen) {
        const anwendung::Bildpunkte punkte = anwendung::symbolBildpunkte(app);
        konsole::schreibe(kommandozeile::symbolBericht(punkte.sichtbar, punkte.gesamt), {});
        return punkte.sichtbar > 0 ? 0 : 1;
    }
    Programm programm;
    programm.form1().show();
    QObject::connect(&programm.form1(), &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
