// Renders the temperature sheet after a Celsius norm list into a PNG: bild <datei.png>
#include "core/common/zahlformat.h"
#include "core/sitzung/sitzung.h"
#include "gui/app/anwendung.h"
#include "gui/temperature/form5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>

// Opens a sheet of Typ 41, clicks its Button5 and saves a grab of the window; the exit code is 2
// without a file name, 1 when saving fails, otherwise 0.
int main(int argc, char* argv[]) {
    // Has to come before QApplication, whose constructor picks the platform; a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    zahlformat::setzeDezimaltrenner(",");
    if (argc < 2)
        return 2;

    Sitzung sitzung;
    sitzung.Typ = 41;
    TForm5 form5(sitzung);
    form5.oeffneModal();
    QApplication::processEvents();
    form5.findChild<QAbstractButton*>(QStringLiteral("Button5"))->click();
    QApplication::processEvents();
    return form5.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
