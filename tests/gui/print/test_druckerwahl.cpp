#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "core/sitzung/sitzung.h"
#include "euro_druckoptionen.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/form4.h"
#include "gui/ui/listbox.h"
#include "support/dokumentordner.h"
#include "support/druckbeispiel.h"
#include "support/fenstertest.h"
#include "support/warteschlange.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <memory>

using fenstertest::kind;

namespace {

class Druckerwahl : public EuroDruckoptionen {
protected:
    QString seitenInfo() { return kind<QLabel>(form4.get(), "Label3")->text(); }

    Dokumentordner dokumente;
};

#ifndef _WIN32
// On Windows the print dialog is the system's own, not Qt's widgets.
// Paper chosen in Qt's print dialog: the capacity follows at once, and the choice holds when
// the window opens again.
TEST_F(Druckerwahl, papierAusDemDruckdialogGiltSofortUndBleibt) {
    oeffne();
    const QString a4 = seitenInfo();
    bool gewaehlt = false;
    fenstertest::wennModal("Druckdialog", [&gewaehlt](QWidget* w) {
        // The paper is set in the printer's properties, a dialog of its own.
        fenstertest::wennModal("", [&gewaehlt](QWidget* eigenschaften) {
            auto* papier = eigenschaften->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            ASSERT_NE(papier, nullptr);
            const int a5 = papier->findText(QStringLiteral("A5"), Qt::MatchStartsWith);
            ASSERT_GE(a5, 0);
            papier->setCurrentIndex(a5);
            gewaehlt = true;
            QMetaObject::invokeMethod(eigenschaften, "accept");
        });
        QTest::mouseClick(kind<QAbstractButton>(w, "properties"), Qt::LeftButton);
        QMetaObject::invokeMethod(w, "accept");
    });
    QTest::mouseClick(kind<QAbstractButton>(form4.get(), "ButtonDrucker"), Qt::LeftButton);
    ASSERT_TRUE(gewaehlt);
    const QString a5 = seitenInfo();
    EXPECT_NE(a5, a4);
    EXPECT_LT(form4->layout().SeitenHoehe, 2600); // A5 is 210 mm high: below 2480 units
    form4->close();
    oeffne();
    EXPECT_EQ(seitenInfo(), a5);

    // A dialog closed without a choice changes nothing.
    fenstertest::wennModal("Druckdialog", [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(kind<QAbstractButton>(form4.get(), "ButtonDrucker"), Qt::LeftButton);
    EXPECT_EQ(seitenInfo(), a5);
}
#endif

// Why the queue "WandlexTest" cannot be the first one without a default; empty when it can.
std::string ohneWarteschlange() {
    if (std::string grund = warteschlangeFehlt(); !grund.empty())
        return grund;
    if (!QPrinterInfo::defaultPrinter().isNull())
        return "a default printer is set: " +
               QPrinterInfo::defaultPrinter().printerName().toStdString();
    return {};
}

// Finished jobs of a queue.
int fertigeAuftraege(const QString& warteschlange) {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                       QStringLiteral("-o"), warteschlange});
    p.waitForFinished(10000);
    return static_cast<int>(QString::fromUtf8(p.readAllStandardOutput()).count(u'\n'));
}

// Waits until the queue has finished more jobs than `vorher`.
bool auftragFertig(const QString& warteschlange, int vorher) {
    QElapsedTimer uhr;
    uhr.start();
    while (fertigeAuftraege(warteschlange) <= vorher && uhr.elapsed() < 30000)
        QTest::qWait(200);
    return fertigeAuftraege(warteschlange) > vorher;
}

// "&Drucken" sends the job to the first installed queue when none is the default, with no
// word of a missing printer.
TEST_F(Druckerwahl, ohneStandarddruckerGehtDerDruckAnDieErsteWarteschlange) {
    if (const std::string grund = ohneWarteschlange(); !grund.empty())
        GTEST_SKIP() << grund;
    const QString erster = QPrinterInfo::availablePrinters().front().printerName();
    const int vorher = fertigeAuftraege(erster);

    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QTest::mouseClick(kind<QAbstractButton>(form4.get(), "Button1"), Qt::LeftButton);
    EXPECT_FALSE(form4->isVisible());
    EXPECT_EQ(antworten.aufrufe().size(), 0u); // no "Es ist kein Drucker eingerichtet."
    EXPECT_FALSE(QDir(dokumente.pfad()).exists());
    EXPECT_TRUE(auftragFertig(erster, vorher))
        << "kein fertiger Auftrag in " << erster.toStdString();
}

// Printing from the preview is the same job: it reaches the queue, and the options window
// closes as after "&Drucken".
TEST_F(Druckerwahl, druckAusDerVorschauIstDerselbeAuftrag) {
    if (const std::string grund = ohneWarteschlange(); !grund.empty())
        GTEST_SKIP() << grund;
    const QString erster = QPrinterInfo::availablePrinters().front().printerName();
    const int vorher = fertigeAuftraege(erster);

    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    // Qt's print dialog comes first; the printer is taken as it stands.
    ASSERT_TRUE(druckeAusDerVorschau());
    EXPECT_FALSE(form4->isVisible());
    EXPECT_EQ(antworten.aufrufe().size(), 0u);
    EXPECT_TRUE(auftragFertig(erster, vorher))
        << "kein fertiger Auftrag in " << erster.toStdString();
}

} // namespace
