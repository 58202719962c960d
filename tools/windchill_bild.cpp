// Renders the wind chill sheet after the chart into a PNG: bild <datei.png>
#include "core/common/zahlformat.h"
#include "core/sitzung/sitzung.h"
#include "gui/app/anwendung.h"
#include "gui/ui/listbox.h"
#include "gui/windchill/form6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

// Opens a sheet of Typ 45, clicks Button5, then clicks one row of ListBox3 as a user would, so
// that the saved grab shows the sheet's response to both.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    zahlformat::setzeDezimaltrenner(",");
    if (argc < 2)
        return 2;

    Sitzung sitzung;
    sitzung.Typ = 45;
    TForm6 form6(sitzung);
    form6.oeffneModal();
    QApplication::processEvents();
    form6.findChild<QAbstractButton*>(QStringLiteral("Button5"))->click();
    QApplication::processEvents();
    // A record of the chart recalled: -20 °C at 30 km/h.
    auto* liste = form6.findChild<ListBox*>(QStringLiteral("ListBox3"));
    // Counted from zero this is row 101, the sixth row of the seventh group of 16.
    const int zeile = 6 * 16 + 5;
    // Scrolling comes first because visualItemRect below is in viewport coordinates: for a row out
    // of view, its centre would lie outside the widget that gets the click.
    liste->scrollToItem(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(zeile)).center());
    QApplication::processEvents();
    return form6.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
