#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/ui/anwendung.h"
#include "gui/ui/kommandozeile.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Before the application object: --help and --version need no display.
    const kommandozeile::Antwort antwort =
        kommandozeile::beantworte(kommandozeile::argumenteVon(argc, argv));
    std::fputs(antwort.ausgabe.c_str(), stdout);
    std::fputs(antwort.fehler.c_str(), stderr);
    if (antwort.ende)
        return *antwort.ende;

    QApplication app(argc, argv);
    anwendung::richteEin(app);
    if (antwort.symbolPruefen) {
        const anwendung::Bildpunkte punkte = anwendung::symbolBildpunkte(app);
        std::fputs(kommandozeile::symbolBericht(punkte.sichtbar, punkte.gesamt).c_str(), stdout);
        return punkte.sichtbar > 0 ? 0 : 1;
    }
    Programm programm;
    programm.form1().show();
    QObject::connect(&programm.form1(), &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
