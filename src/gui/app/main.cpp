#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/ui/anwendung.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    Programm programm;
    programm.form1().show();
    QObject::connect(&programm.form1(), &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
