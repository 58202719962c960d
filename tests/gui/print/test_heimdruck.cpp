// A home whose name is no UTF-8: the PDF output of Qt's print dialog and "PDF …" start in
// that home and write where the user chose, byte for byte, never into the folder the program
// was started in nor into a folder named with replacement characters.
#include "core/common/pdfablage.h"
#include "euro_druckoptionen.h"
#include "gui/dialog/dateiwahl.h"
#include "gui/dialog/meldung.h"
#include "gui/storage/pfade.h"
#include "support/dateiinhalt.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"
#include "support/tempordner.h"
#include "support/warteschlange.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using dateiinhalt::namen;
using fenstertest::kind;

namespace {

#ifndef _WIN32
// On Windows the print dialog is the system's own, and a path is UTF-16 text.

// HOME is "h_\xff" in a folder of the test's own, with its "Documents" and "Listen"; the
// program runs in "start" beside it.
class Heimdruck : public EuroDruckoptionen {
protected:
    void SetUp() override {
        heim = wurzel.pfad() / std::string("h_\xff");
        fs::create_directories(heim / "Documents");
        fs::create_directories(heim / "Listen");
        fs::create_directories(wurzel.pfad() / "start");
        m_heimVorher = qgetenv("HOME");
        m_xdgVorher = qgetenv("XDG_CONFIG_HOME");
        m_ordnerVorher = QDir::currentPath();
        qputenv("HOME", QByteArray::fromStdString(heim.native()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((wurzel.pfad() / "konfig").native()));
        QDir::setCurrent(pfade::alsText(wurzel.pfad() / "start"));
        EuroDruckoptionen::SetUp();
    }
    void TearDown() override {
        EuroDruckoptionen::TearDown();
        QDir::setCurrent(m_ordnerVorher);
        qputenv("HOME", m_heimVorher);
        if (m_xdgVorher.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_xdgVorher);
    }

    // In Qt's print dialog: its PDF output chosen, `imDialog` run, then its "&Drucken". Any
    // other window that comes up over the dialog (Qt's own file dialog, its refusal of the
    // file) is noted in `fremde` and closed; Qt's question about an existing file is answered
    // "Ja".
    void imDruckdialog(QWidget* dialog, const std::function<void(QWidget*)>& imDialog) {
        auto* uhr = new QTimer(dialog);
        QObject::connect(uhr, &QTimer::timeout, dialog, [this, dialog] {
            QWidget* oben = QApplication::activeModalWidget();
            if (!dialog->isVisible() || !oben || oben == dialog || !oben->isVisible())
                return;
            auto* box = qobject_cast<QMessageBox*>(oben);
            if (box && box->button(QMessageBox::Yes)) {
                fragen << box->text();
                box->button(QMessageBox::Yes)->click();
                return;
            }
            fremde << (box ? box->text() : QString::fromLatin1(oben->metaObject()->className()));
            if (auto* d = qobject_cast<QDialog*>(oben))
                d->reject();
        });
        uhr->start(10);
        auto* drucker = kind<QComboBox>(dialog, "printers");
        drucker->setCurrentIndex(drucker->count() - 1);
        imDialog(dialog);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        fenstertest::verarbeite();
        if (dialog->isVisible())
            qobject_cast<QDialog*>(dialog)->reject();
    }
    // "Drucker …" and imDruckdialog().
    void waehlePdf(const std::function<void(QWidget*)>& imDialog) {
        fenstertest::wennModal(
            "Druckdialog", [this, imDialog](QWidget* dialog) { imDruckdialog(dialog, imDialog); });
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "ButtonDrucker"), Qt::LeftButton);
        fenstertest::verarbeite();
    }
    // "&Drucken" of the print options; the messages it gave.
    std::vector<meldung::Aufruf> drucke() {
        meldung::Testantworten antworten(meldung::Antwort::Ok);
        QTest::mouseClick(kind<QAbstractButton>(form4.get(), "Button1"), Qt::LeftButton);
        fenstertest::verarbeite();
        return antworten.aufrufe();
    }
    // Nothing beside the home but the settings' folder, and nothing in "start".
    void nichtsDaneben() {
        for (const std::string& name : namen(wurzel.pfad()))
            EXPECT_TRUE(name == heim.filename().native() || name == "konfig" || name == "start")
                << name;
        EXPECT_TRUE(namen(wurzel.pfad() / "start").empty());
    }

    Tempordner wurzel; // removed by bytes: QTemporaryDir leaves such a home behind
    fs::path heim;
    QStringList fragen;
    QStringList fremde;

private:
    QByteArray m_heimVorher, m_xdgVorher;
    QString m_ordnerVorher;
};

void drueckeDateiknopf(QWidget* dialog) {
    QTest::mouseClick(kind<QAbstractButton>(dialog, "fileBrowser"), Qt::LeftButton);
}

// The "…" of the print dialog asks through the program's file dialog, starting at the
// suggested PDF in the home's documents folder, and again at the file chosen the first time;
// the PDF is then written into the chosen folder of that home.
TEST_F(Heimdruck, derKnopfDesDruckdialogsStartetImHeimUndSchreibtDorthin) {
    const fs::path ziel = heim / "Listen" / "gewaehlt.pdf";
    std::vector<fs::path> starts;
    dateiwahl::Testwahl wahl([&](const dateiwahl::Aufruf& aufruf) {
        starts.push_back(pfade::ausText(aufruf.vorschlag));
        return starts.size() == 1 ? pfade::alsText(ziel) : QString(); // then cancelled
    });
    oeffne();
    waehlePdf([](QWidget* dialog) {
        drueckeDateiknopf(dialog);
        drueckeDateiknopf(dialog);
    });
    EXPECT_TRUE(fremde.isEmpty()) << fremde.join(u'\n').toStdString();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], heim / "Documents" / euroPdfName().toStdString());
    EXPECT_EQ(starts[1], ziel);

    const std::vector<meldung::Aufruf> meldungen = drucke();
    EXPECT_TRUE(pdfablage::istGanzesPdf(ziel));
    EXPECT_EQ(namen(heim / "Listen"), std::vector<std::string>{"gewaehlt.pdf"});
    EXPECT_TRUE(namen(heim / "Documents").empty());
    nichtsDaneben();
    ASSERT_EQ(meldungen.size(), 1u);
    // The name as text shows the byte that is no UTF-8 as a replacement character.
    EXPECT_TRUE(meldungen[0].text.endsWith(u'\r' + QString::fromUtf8(ziel.native())))
        << meldungen[0].text.toStdString();
}

// A file chosen there that exists: Qt asks once, when the dialog is taken, and after "Ja"
// the job replaces that very file.
TEST_F(Heimdruck, eineBestehendeDateiWirdEinmalGefragtUndErsetzt) {
    const fs::path ziel = heim / "Listen" / "alt.pdf";
    std::ofstream(ziel) << "alt";
    dateiwahl::Testwahl wahl(pfade::alsText(ziel));
    oeffne();
    waehlePdf(drueckeDateiknopf);
    EXPECT_TRUE(fremde.isEmpty()) << fremde.join(u'\n').toStdString();
    EXPECT_EQ(wahl.aufrufe(), 1);
    EXPECT_FALSE(wahl.letzter().fragen);
    EXPECT_EQ(fragen.size(), 1);
    drucke();
    EXPECT_TRUE(pdfablage::istGanzesPdf(ziel));
    EXPECT_EQ(namen(heim / "Listen"), std::vector<std::string>{"alt.pdf"});
    nichtsDaneben();
}

// The file in the print dialog's field taken as it stands: the suggestion, and a name typed
// without a folder, which Qt puts into the home.
TEST_F(Heimdruck, dasFeldDesDruckdialogsWirdSoGenommen) {
    struct Fall {
        QString eingabe; // empty: the suggestion as it stands
        fs::path datei;  // in the home
    };
    const std::vector<Fall> faelle = {
        {QString(), fs::path("Documents") / euroPdfName().toStdString()},
        {QStringLiteral("getippt.pdf"), "getippt.pdf"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei.native());
        fremde.clear();
        oeffne();
        waehlePdf([&](QWidget* dialog) {
            if (!fall.eingabe.isEmpty())
                kind<QLineEdit>(dialog, "filename")->setText(fall.eingabe);
        });
        EXPECT_TRUE(fremde.isEmpty()) << fremde.join(u'\n').toStdString();
        drucke();
        EXPECT_TRUE(pdfablage::istGanzesPdf(heim / fall.datei));
        nichtsDaneben();
        form4->close();
    }
}

// With a printer, "Drucken" in the preview shows Qt's print dialog first: its PDF output
// and its "…" keep the home's bytes too.
TEST_F(Heimdruck, derDruckdialogDerVorschauEbenso) {
    if (const std::string grund = warteschlangeFehlt(); !grund.empty())
        GTEST_SKIP() << grund;
    const fs::path ziel = heim / "Listen" / "vorschau.pdf";
    dateiwahl::Testwahl wahl(pfade::alsText(ziel));
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    bool gezeigt = false;
    fenstertest::wennModal("Vorschau", [&](QWidget* vorschau) {
        QAction* drucken = druckAktion(vorschau);
        ASSERT_NE(drucken, nullptr);
        fenstertest::wennModal("", [&](QWidget* dialog) {
            ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
            gezeigt = true;
            imDruckdialog(dialog, drueckeDateiknopf);
        });
        drucken->trigger();
        if (vorschau->isVisible()) // nothing printed
            qobject_cast<QDialog*>(vorschau)->reject();
    });
    QTest::mouseClick(kind<QAbstractButton>(form4.get(), "ButtonVorschau"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(fremde.isEmpty()) << fremde.join(u'\n').toStdString();
    ASSERT_EQ(wahl.aufrufe(), 1);
    EXPECT_EQ(pfade::ausText(wahl.letzter().vorschlag),
              heim / "Documents" / euroPdfName().toStdString());
    EXPECT_TRUE(pdfablage::istGanzesPdf(ziel));
    nichtsDaneben();
}

// "PDF …" opens Qt's file dialog in the home's documents folder: it shows the files there,
// and a name typed in it is that folder's file.
TEST_F(Heimdruck, derPdfDialogOeffnetImHeim) {
    std::ofstream(heim / "Documents" / "da.pdf") << "x";
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    QStringList gesehen;
    fenstertest::wennModal("PdfDialog", [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        gesehen = dialog->directory().entryList(QDir::Files);
        kind<QLineEdit>(dialog, "fileNameEdit")->setText(QStringLiteral("neu.pdf"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    QTest::mouseClick(kind<QAbstractButton>(form4.get(), "ButtonPdf"), Qt::LeftButton);
    fenstertest::verarbeite();
    EXPECT_EQ(gesehen, QStringList{QStringLiteral("da.pdf")});
    EXPECT_TRUE(pdfablage::istGanzesPdf(heim / "Documents" / "neu.pdf"));
    nichtsDaneben();
}
#endif

} // namespace
