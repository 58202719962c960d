/*
 * Follows one record from the keyboard to paper: it is typed into the two-unit sheet, printed
 * through the options dialog and read back from the PDF that takes the place of a printer. The
 * handler for the modal dialog is registered before the click that opens it, and the messages and
 * sounds are recorded only from the printing onwards.
 */
#include "core/common/signal.h"
#include "gui/app/programm.h"
#include "gui/dialog/meldung.h"
#include "gui/print/form4.h"
#include "gui/sheet/form2.h"
#include "gui/ui/radio.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"
#include "support/pdfwerkzeug.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTest>

using fenstertest::kind;

namespace {

// "Drucken" on the sheet, on a machine without a printer: the list ends up in a PDF in the
// documents folder, and the sheet gets its focus back.
TEST(DruckenVomBlatt, ohneDruckerLiegtDieListeAlsPdfImDokumentordner) {
    // Ends the test here, before a folder or window has been created.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the job goes there, not into a PDF";
    Dokumentordner dokumente;
    Programm programm;
    programm.sitzung.Typ = 11;
    TForm2& form2 = programm.form2();
    form2.oeffneModal();
    fenstertest::verarbeite();
    form2.activateWindow();
    fenstertest::verarbeite();

    auto* edit1 = kind<QWidget>(&form2, "Edit1");
    edit1->setFocus(Qt::TabFocusReason);
    // Return takes the value over into the list, which then holds the start record 1,00 and this
    // one.
    QTest::keyClicks(edit1, QStringLiteral("100"));
    QTest::keyClick(edit1, Qt::Key_Return);

    meldung::Testantworten antworten(meldung::Antwort::Ok);
    ton::Aufnahme toene;
    bool gedruckt = false;
    fenstertest::wennModal("Form4", [&gedruckt](QWidget* form4) {
        auto* rg1 = kind<RadioGruppe>(form4, "RG1");
        // Chooses the current list instead of the norm list, so the typed record is what gets
        // printed.
        QTest::mouseClick(rg1->eintrag(0), Qt::LeftButton);
        QTest::mouseClick(kind<QAbstractButton>(form4, "Button1"), Qt::LeftButton);
        // Set only after the click on Button1 has returned, so it shows that the handler ran to
        // its end.
        gedruckt = true;
    });
    QTest::mouseClick(kind<QAbstractButton>(&form2, "Button3"), Qt::LeftButton);
    fenstertest::verarbeite();

    ASSERT_TRUE(gedruckt);
    EXPECT_FALSE(programm.form4().isVisible());
    const QString datei = dokumente.pfad() + QLatin1Char('/') + euroPdfName();
    ASSERT_TRUE(QFileInfo::exists(datei));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    // The path is the last part of the message, written with the separators of the platform.
    EXPECT_TRUE(antworten.aufrufe()[0].text.endsWith(QDir::toNativeSeparators(datei)))
        << antworten.aufrufe()[0].text.toStdString();
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});

    const Werkzeuglauf text =
        fuehreAus(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, datei);
    ASSERT_TRUE(text.beendet);
    const QString inhalt = QString::fromUtf8(text.ausgabe);
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Seite 1 von 1")));
    EXPECT_TRUE(inhalt.contains(QRegularExpression(QStringLiteral("\\b1,00\\s+1,96\\b"))));
    // 100 * 1.95583 = 195.583, rounded to 195,58.
    EXPECT_TRUE(inhalt.contains(QRegularExpression(QStringLiteral("\\b100,00\\s+195,58\\b"))));
    // The focus must return to the very field it was in before the dialog opened, so that typing
    // can go on.
    EXPECT_EQ(form2.focusWidget(), edit1);
    form2.close();
}

} // namespace
