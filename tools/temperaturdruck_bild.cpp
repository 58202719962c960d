// Prints the Celsius norm list of the full temperature variant as the print options do, in
// landscape at 10 pt, into a PDF: bild <datei.pdf>. The README's picture is its first page:
//     pdftoppm -r 60 -png -f 1 -singlefile datei.pdf docs/temperature-print
#include "core/common/zahlformat.h"
#include "core/print/temperaturdruck.h"
#include "gui/app/anwendung.h"
#include "gui/print/druckqt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    zahlformat::setzeDezimaltrenner(",");
    if (argc < 2)
        return 2;

    Temperaturquelle quelle;
    quelle.Typ = 41;
    quelle.normliste = true;
    quelle.normSkala = temperatur::Skala::Celsius;
    auto drucker = QtDrucker::pdf(QString::fromLocal8Bit(argv[1]));
    Drucklayout layout;
    temperaturdruck::messeSeite(*drucker, Ausrichtung::Querformat, 3, layout, quelle.Typ);
    drucklayout::seitenInfoFuerNormliste(layout, temperaturdruck::saetze(quelle));
    return temperaturdruck::DruckeTemperaturen(*drucker, layout, quelle) ? 0 : 1;
}
