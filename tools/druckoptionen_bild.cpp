// Renders the print options window over the euro sheet's 250 records into a PNG:
// druckoptionen_bild <datei.png>
#include "core/common/zahlformat.h"
#include "core/print/druckaufnahme.h"
#include "core/sitzung/sitzung.h"
#include "gui/app/anwendung.h"
#include "gui/print/form4.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    anwendung::richteEin(app);
    zahlformat::setzeDezimaltrenner(",");
    if (argc < 2)
        return 2;

    Sitzung sitzung;
    sitzung.Typ = 11;
    sitzung.Datenblatt.Kurs = 1.95583L;
    sitzung.Datenblatt.Name1 = "€uro";
    sitzung.Datenblatt.Kurz1 = "€UR";
    sitzung.Datenblatt.Name2 = "Deutsche Mark";
    sitzung.Datenblatt.Kurz2 = "DM";
    sitzung.Nachkomma = 2;
    sitzung.Fokus2 = fokus2::FeldEinheit1;
    for (int i = 1; i <= 250; ++i)
        sitzung.Blattsaetze.einfuegen(
            {zahlformat::fest(i, 17, 2), zahlformat::fest(i * 1.95583L, 17, 2)});
    TForm4 form4(sitzung);
    // An A4 page of known size, whatever printers this machine has.
    form4.setzeDruckerquelle([] { return std::make_shared<Druckaufnahme>(2400, 3400); });
    form4.oeffneModal();
    QApplication::processEvents();
    return form4.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
