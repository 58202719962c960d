/*
 * Starts Qt, shows the main window and runs the event loop until that window finishes.
 */
#include "app/form1.h"
#include "app/programm.h"
#include "ui/anwendung.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    // Declared after app, so it is destroyed while the QApplication still exists.
    Programm programm;
    programm.form1().show();
    QObject::connect(&programm.form1(), &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
