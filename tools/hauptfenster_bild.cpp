// Renders the main window into a PNG, for the README: hauptfenster_bild <file.png>
#include "gui/app/anwendung.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    if (argc < 2)
        return 2;
    Programm programm;
    programm.form1().show();
    QApplication::processEvents();
    return programm.form1().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
