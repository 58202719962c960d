// Where a job goes: a file the user agreed to replace is replaced whole, a file chosen in
// Qt's print dialog holds for one job of the sheet it was chosen for, and the print options
// say where "&Drucken" will go.
#include "core/common/signal.h"
#include "euro_druckoptionen.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckqt.h"
#include "gui/print/form4.h"
#include "gui/storage/einstellungen.h"
#include "support/dokumentordner.h"
#include "support/fenstertest.h"
#include "support/warteschlange.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

using fenstertest::kind;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

bool istGanzesPdf(const QByteArray& d) {
    return d.startsWith("%PDF-") && d.trimmed().endsWith("%%EOF");
}

QStringList dateienIn(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Answers the question a dialog asks before it takes an existing file.
void antworteFrage(QMessageBox::StandardButton antwort, int* gefragt) {
    fenstertest::wennModal("", [antwort, gefragt](QWidget* w) {
        auto* frage = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(frage, nullptr);
        ++*gefragt;
        frage->button(antwort)->click();
    });
}

class Druckziel : public EuroDruckoptionen {
protected:
    QAbstractButton* knopf(const char* name) { return kind<QAbstractButton>(form4.get(), name); }

    // "Drucker …": Qt's print dialog with its PDF output into `datei`, taken with its OK
    // button; Qt's question about an existing file is answered with `antwort`.
    void waehlePdfAusgabe(const QString& datei,
                          QMessageBox::StandardButton antwort = QMessageBox::Yes) {
        fenstertest::wennModal("Druckdialog", [this, datei, antwort](QWidget* w) {
            auto* drucker = kind<QComboBox>(w, "printers");
            drucker->setCurrentIndex(drucker->count() - 1);
            kind<QLineEdit>(w, "filename")->setText(datei);
            if (QFileInfo::exists(datei))
                antworteFrage(antwort, &fragen);
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (w->isVisible())
                qobject_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(knopf("ButtonDrucker"), Qt::LeftButton);
        fenstertest::verarbeite();
    }

    // The print options of the temperature sheet, in the same window, with `imDialog` run
    // while they are open.
    void oeffneFuerTemperaturen(const std::function<void(QWidget*)>& imDialog) {
        sitzung.Typ = 42;
        bool offen = false;
        fenstertest::wennModal("Form4", [&](QWidget* w) {
            offen = true;
            imDialog(w);
        });
        form4->zeigeFuerTemperaturen(1);
        fenstertest::verarbeite();
        EXPECT_TRUE(offen);
    }

    Dokumentordner dokumente;
    QTemporaryDir tmp;
    int fragen = 0;
    QString vorschlag;
};

// The file dialog of "PDF …" asks before it takes an existing file: "Nein" leaves the dialog
// open for another name, "Ja" replaces the file with the whole PDF.
TEST_F(Druckziel, pdfDialogFragtUndErsetztNachJa) {
    const QString datei = tmp.filePath(QStringLiteral("liste.pdf"));
    schreibe(datei, "alt");
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    bool nochOffen = false;
    fenstertest::wennModal("PdfDialog", [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        dialog->selectFile(datei);
        antworteFrage(QMessageBox::No, &fragen);
        QMetaObject::invokeMethod(dialog, "accept");
        nochOffen = dialog->isVisible();
        EXPECT_EQ(lies(datei), QByteArray("alt"));
        antworteFrage(QMessageBox::Yes, &fragen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(knopf("ButtonPdf"), Qt::LeftButton);
    EXPECT_TRUE(nochOffen);
    EXPECT_EQ(fragen, 2);
    EXPECT_TRUE(istGanzesPdf(lies(datei)));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_TRUE(antworten.aufrufe()[0].text.contains(QStringLiteral("gespeichert")));
    EXPECT_FALSE(antworten.aufrufe()[0].text.contains(QStringLiteral("kein Drucker")));
    EXPECT_EQ(dateienIn(tmp.path()), QStringList{QStringLiteral("liste.pdf")});
}

#ifndef _WIN32
// A disk that fills up while the confirmed replacement is written: the old file stays byte
// for byte, nothing else is left, and the message says why.
TEST_F(Druckziel, bestaetigtesErsetzenAufVollerDiskBehaeltDieAlteDatei) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a tmpfs of its own";
    const QString klein = tmp.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(klein));
    ASSERT_EQ(::mount("tmpfs", klein.toLocal8Bit().constData(), "tmpfs", 0, "size=16k"), 0)
        << std::strerror(errno);
    struct Aushaengen {
        QString pfad;
        ~Aushaengen() { ::umount(pfad.toLocal8Bit().constData()); }
    } aushaengen{klein};
    const QString datei = klein + QStringLiteral("/liste.pdf");
    QByteArray alt("%PDF-1.4 alt\n");
    alt += QByteArray(6000, 'x') + "\n%%EOF\n";
    schreibe(datei, alt);

    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    fenstertest::wennModal("PdfDialog", [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        dialog->selectFile(datei);
        antworteFrage(QMessageBox::Yes, &fragen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(knopf("ButtonPdf"), Qt::LeftButton);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(lies(datei), alt);
    EXPECT_EQ(dateienIn(klein), QStringList{QStringLiteral("liste.pdf")});
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const QString text = antworten.aufrufe()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("nicht vollständig geschrieben")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(std::generic_category().message(ENOSPC))))
        << text.toStdString();
}
#endif

#ifndef _WIN32
// On Windows the print dialog is the system's own: it offers no PDF output of Qt's and cannot
// be driven as Qt's widgets. The PDF dialog and the fallback PDF are tested there.
// PDF output chosen in Qt's print dialog over an existing file: Qt asks, and after "Ja"
// "&Drucken" replaces it and says where the PDF is, without a word of a missing printer.
TEST_F(Druckziel, druckdialogMitPdfErsetztNachJa) {
    const QString datei = tmp.filePath(QStringLiteral("gewaehlt.pdf"));
    schreibe(datei, "alt");
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    waehlePdfAusgabe(datei);
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(knopf("Button1")->toolTip().contains(datei))
        << knopf("Button1")->toolTip().toStdString();
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    EXPECT_TRUE(istGanzesPdf(lies(datei)));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const QString text = antworten.aufrufe()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Der Ausdruck wurde als PDF-Datei gespeichert")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(datei)) << text.toStdString();
    EXPECT_EQ(dateienIn(tmp.path()), QStringList{QStringLiteral("gewaehlt.pdf")});
}

// The file chosen for the two-unit sheet is never the target of the temperature sheet's
// job, nor of a later job of the same sheet: they go where "&Drucken" goes without a file,
// under their own names.
TEST_F(Druckziel, eineDateiwahlGiltNurFuerIhrenAuftrag) {
    const QString datei = tmp.filePath(QStringLiteral("euro.pdf"));
    const bool ohneDrucker = QPrinterInfo::availablePrinters().isEmpty();
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    waehlePdfAusgabe(datei);
    QTest::mouseClick(knopf("Button2"), Qt::LeftButton); // closed without printing

    QString ziel;
    oeffneFuerTemperaturen([&](QWidget* w) {
        ziel = kind<QAbstractButton>(w, "Button1")->toolTip();
        QTest::mouseClick(kind<QAbstractButton>(w, "Button1"), Qt::LeftButton);
    });
    EXPECT_FALSE(ziel.contains(datei)) << ziel.toStdString();
    EXPECT_FALSE(QFileInfo::exists(datei));
    const QString temperaturen = QStringLiteral("Wandlex 'Kelvin <-> Celsius'.pdf");
    if (ohneDrucker) {
        EXPECT_EQ(dateienIn(dokumente.pfad()), QStringList{temperaturen});
        ASSERT_EQ(antworten.aufrufe().size(), 1u);
        EXPECT_TRUE(antworten.aufrufe()[0].text.startsWith(QStringLiteral("Es ist kein Drucker")));
    } else {
        EXPECT_TRUE(dateienIn(dokumente.pfad()).isEmpty());
        EXPECT_TRUE(antworten.aufrufe().empty());
    }

    // Chosen and printed once: the next opening of the same sheet prints elsewhere again.
    sitzung.Typ = 11;
    oeffne();
    waehlePdfAusgabe(datei);
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    const QByteArray einmal = lies(datei);
    EXPECT_TRUE(istGanzesPdf(einmal));
    oeffne();
    EXPECT_FALSE(knopf("Button1")->toolTip().contains(datei));
    const std::size_t meldungenVorher = antworten.aufrufe().size();
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    EXPECT_EQ(lies(datei), einmal);
    for (std::size_t i = meldungenVorher; i < antworten.aufrufe().size(); ++i)
        EXPECT_FALSE(antworten.aufrufe()[i].text.contains(QStringLiteral("gibt es schon")));
    if (ohneDrucker) {
        EXPECT_TRUE(dateienIn(dokumente.pfad())
                        .contains(QStringLiteral("Wandlex '€uro => Deutsche Mark'.pdf")));
    }
}

#endif
// The preview is titled after the sheet it shows, whatever was printed before.
TEST_F(Druckziel, vorschauTraegtDenTitelIhresBlatts) {
    oeffne();
    QString titel;
    fenstertest::wennModal("Vorschau", [&titel](QWidget* w) {
        titel = w->windowTitle();
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(knopf("ButtonVorschau"), Qt::LeftButton);
    EXPECT_TRUE(titel.endsWith(QStringLiteral("Wandlex '€uro => Deutsche Mark'")))
        << titel.toStdString();
    QTest::mouseClick(knopf("Button2"), Qt::LeftButton);

    oeffneFuerTemperaturen([&](QWidget* w) {
        fenstertest::wennModal("Vorschau", [&titel](QWidget* v) {
            titel = v->windowTitle();
            qobject_cast<QDialog*>(v)->reject();
        });
        QTest::mouseClick(kind<QAbstractButton>(w, "ButtonVorschau"), Qt::LeftButton);
        QTest::mouseClick(kind<QAbstractButton>(w, "Button2"), Qt::LeftButton);
    });
    EXPECT_TRUE(titel.endsWith(QStringLiteral("Wandlex 'Kelvin <-> Celsius'")))
        << titel.toStdString();
}

// Printing from the preview into a PDF asks through the program's PDF dialog, in the folder
// of the last PDF and under the sheet's title; cancelling it writes nothing.
TEST_F(Druckziel, vorschauDrucktInDieGewaehltePdfDatei) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the preview prints there";
    QAction* drucken = nullptr;
    const auto druckeAusVorschau = [&](const QString& datei) {
        fenstertest::wennModal("Vorschau", [&, datei](QWidget* v) {
            drucken = druckAktion(v);
            ASSERT_NE(drucken, nullptr);
            fenstertest::wennModal("PdfDialog", [&, datei](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                vorschlag = dialog->selectedFiles().value(0);
                if (datei.isEmpty()) {
                    dialog->reject();
                    return;
                }
                dialog->selectFile(datei);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            drucken->trigger();
            if (v->isVisible())
                qobject_cast<QDialog*>(v)->reject();
        });
        QTest::mouseClick(knopf("ButtonVorschau"), Qt::LeftButton);
    };
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    druckeAusVorschau({});
    EXPECT_EQ(vorschlag, dokumente.pfad() + QLatin1Char('/') + euroPdfName());
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_TRUE(form4->isVisible());
    EXPECT_TRUE(dateienIn(dokumente.pfad()).isEmpty());

    const QString datei = tmp.filePath(QStringLiteral("vorschau.pdf"));
    druckeAusVorschau(datei);
    EXPECT_TRUE(istGanzesPdf(lies(datei)));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_TRUE(antworten.aufrufe()[0].text.startsWith(
        QStringLiteral("Der Ausdruck wurde als PDF-Datei gespeichert")))
        << antworten.aufrufe()[0].text.toStdString();
    EXPECT_FALSE(form4->isVisible());
    // The next PDF dialog opens in that folder.
    oeffne();
    druckeAusVorschau({});
    EXPECT_EQ(vorschlag, tmp.path() + QLatin1Char('/') + euroPdfName());
}

// "&Drucken" says where it goes; a printer remembered from an earlier run that no longer
// exists is passed over for the system's.
TEST_F(Druckziel, druckenNenntSeinZiel) {
    einstellungen::schreibe(QStringLiteral("drucker/warteschlange"),
                            QStringLiteral("GibtEsNichtMehr"));
    oeffne();
    const QString ziel = knopf("Button1")->toolTip();
    EXPECT_FALSE(ziel.contains(QStringLiteral("GibtEsNichtMehr")));
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_TRUE(ziel.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet")))
            << ziel.toStdString();
        EXPECT_TRUE(ziel.contains(QDir::toNativeSeparators(dokumente.pfad())));
    } else {
        const QString erster = QPrinterInfo::defaultPrinter().isNull()
                                   ? QPrinterInfo::availablePrinters().front().printerName()
                                   : QPrinterInfo::defaultPrinterName();
        EXPECT_EQ(ziel, QStringLiteral("Druckt auf „%1“.").arg(erster));
    }
    EXPECT_EQ(knopf("Button1")->accessibleDescription(), ziel);
}

// A queue chosen with "Drucker …" is the printer of the next run, while it exists.
TEST_F(Druckziel, gewaehlteWarteschlangeGiltImNaechstenLauf) {
    if (const std::string grund = warteschlangeFehlt(); !grund.empty())
        GTEST_SKIP() << grund;
    const QString warteschlange = QStringLiteral("WandlexTest");
    oeffne();
    fenstertest::wennModal("Druckdialog", [&](QWidget* w) {
        auto* drucker = kind<QComboBox>(w, "printers");
        drucker->setCurrentIndex(drucker->findText(warteschlange));
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(knopf("ButtonDrucker"), Qt::LeftButton);
    form4->close();
    EXPECT_EQ(einstellungen::lies(QStringLiteral("drucker/warteschlange")).toString(),
              warteschlange);

    // The next run: a new window reads the choice back.
    auto naechster = std::make_unique<TForm4>(sitzung);
    naechster->oeffneModal();
    fenstertest::verarbeite();
    EXPECT_EQ(kind<QAbstractButton>(naechster.get(), "Button1")->toolTip(),
              QStringLiteral("Druckt auf „%1“.").arg(warteschlange));
    naechster->close();
}

} // namespace
