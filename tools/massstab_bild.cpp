// Renders the scale calculation at 1 : 25.000 after a norm list, and its dialog refusing a
// scale, into PNGs: bild <blatt.png> <dialog.png>
#include "core/common/zahlformat.h"
#include "core/sitzung/sitzung.h"
#include "gui/app/anwendung.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    zahlformat::setzeDezimaltrenner(",");
    if (argc < 3)
        return 2;

    Sitzung sitzung;
    sitzung.Typ = 53;
    TForm2 form2(sitzung);
    TMassstabDialog dialog;
    form2.setzeMassstabDialog(&dialog);
    bool dialogGespeichert = false;
    // The dialog opens with the sheet: first a scale it refuses, then 1 : 25.000.
    QTimer::singleShot(100, &dialog, [&] {
        auto* wahl = dialog.findChild<QComboBox*>(QStringLiteral("MassstabWahl"));
        auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("MassstabOk"));
        wahl->setEditText(QStringLiteral("2 : 3"));
        ok->click();
        QApplication::processEvents();
        dialogGespeichert = dialog.grab().save(QString::fromLocal8Bit(argv[2]));
        wahl->setEditText(QStringLiteral("1 : 25.000"));
        ok->click();
    });
    form2.oeffneModal();
    for (int i = 0; i < 20 && !form2.isVisible(); ++i)
        QTest::qWait(50);
    QTest::qWait(300);
    form2.findChild<QAbstractButton*>(QStringLiteral("Button4"))->click();
    QApplication::processEvents();
    return form2.grab().save(QString::fromLocal8Bit(argv[1])) && dialogGespeichert ? 0 : 1;
}
