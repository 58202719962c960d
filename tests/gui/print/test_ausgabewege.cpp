/*
 * Sends the same records out by preview, PDF and printer and compares the drawing calls that
 * TForm4 reports for each run. The fixture collects the runs in laeufe, which a test clears
 * between two ways so that each count belongs to one of them. Answers to modal dialogs are
 * registered before the click that opens them. A parameterised suite puts obstacles in the way of
 * the PDF in a real folder, and the closing tests compare the documents folder with what the
 * operating system names for the user.
 */
#include "core/common/pdfablage.h"
#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "core/print/druckaufnahme.h"
#include "core/sitzung/sitzung.h"
#include "euro_druckoptionen.h"
#include "gui/dialog/meldung.h"
#include "gui/print/druckerwahl.h"
#include "gui/print/druckqt.h"
#include "gui/print/form4.h"
#include "gui/ui/listbox.h"
#include "support/dokumentordner.h"
#include "support/druckbeispiel.h"
#include "support/fenstertest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

using fenstertest::kind;
using Befehl = Druckaufnahme::Befehl;

namespace {

// Two recordings draw the same pages: every call with its place, text and font.
void erwarteGleich(const std::vector<Befehl>& a, const std::vector<Befehl>& b, const char* was) {
    // Has to be an ASSERT: with unequal sizes the loop would read past the end of b.
    ASSERT_EQ(a.size(), b.size()) << was;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Once the kinds differ the two sequences are out of step, so the comparison ends here
        // instead of reporting every later call.
        ASSERT_EQ(a[i].art, b[i].art) << was << " " << i;
        EXPECT_EQ(a[i].x, b[i].x) << was << " " << i;
        EXPECT_EQ(a[i].y, b[i].y) << was << " " << i;
        EXPECT_EQ(a[i].text, b[i].text) << was << " " << i;
        EXPECT_EQ(a[i].schrift, b[i].schrift) << was << " " << i;
        EXPECT_EQ(a[i].groesse, b[i].groesse) << was << " " << i;
        EXPECT_EQ(a[i].stil, b[i].stil) << was << " " << i;
    }
}

// Hidden and System bring in dot files and links without a target, so that a leftover temporary
// file or a dangling link shows up too.
QStringList dateienIn(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The print options over the euro sheet's 130 records, on the real printer of this machine
// (the PDF in a fresh documents folder when it has none), every run of the job recorded.
class Ausgabewege : public EuroDruckoptionen {
protected:
    void SetUp() override {
        EuroDruckoptionen::SetUp();
        // form4 exists only after the SetUp of the base. Each report adds one run to laeufe.
        form4->setzeMitschrift([this](const auto& befehle) { laeufe.push_back(befehle); });
    }

    QAbstractButton* knopf(const char* name) { return kind<QAbstractButton>(form4.get(), name); }

    // Answers the file dialog of "PDF …" with `datei` (cancels it when empty), and runs
    // `danach` once it has closed, before the PDF is written.
    void antworteDateidialog(const QString& datei, std::function<void()> danach = {}) {
        // The handler runs after this function has returned, so datei and danach are captured by
        // value.
        fenstertest::wennModal("PdfDialog", [this, datei, danach](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // Keeps the name the dialog proposes before the answer changes it; without a selection
            // it is empty.
            vorschlag = dialog->selectedFiles().value(0);
            if (datei.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(datei);
                // accept is protected in QFileDialog, and the call by name reaches it as a slot.
                QMetaObject::invokeMethod(dialog, "accept");
            }
            if (danach)
                danach();
        });
    }

    Dokumentordner dokumente;
    std::vector<std::vector<Befehl>> laeufe;
    QString vorschlag;
};

TEST_F(Ausgabewege, knoepfeStehenImFensterUndFolgenAufDrucken) {
    oeffne();
    const QRect innen = form4->rect();
    for (const auto& [name, text] :
         {std::pair{"ButtonDrucker", "D&rucker …"}, std::pair{"ButtonVorschau", "&Vorschau"},
          std::pair{"ButtonPdf", "&PDF …"}}) {
        QAbstractButton* k = knopf(name);
        EXPECT_EQ(k->text(), QString::fromUtf8(text)) << name;
        EXPECT_EQ(k->accessibleName(), QString::fromUtf8(text).remove(u'&')) << name;
        EXPECT_TRUE(k->isVisible()) << name;
        EXPECT_TRUE(innen.contains(k->geometry())) << name;
        // The label with its "&" and 8 pixels more must fit into the width of the button.
        EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()) + 8, k->width()) << name;
        for (const char* anderer : {"Button1", "Button2", "Prozent1"})
            EXPECT_FALSE(k->geometry().intersects(kind<QWidget>(form4.get(), anderer)->geometry()))
                << name << " " << anderer;
    }
    // Each has an Alt key of its own in the window.
    const auto tasten = fenstertest::altTasten(form4.get());
    // The labels &Drucken, &Abbruch, D&rucker, &Vorschau and &PDF give D, A, R, V and P: five
    // keys, each found once.
    for (auto it = tasten.begin(); it != tasten.end(); ++it)
        EXPECT_EQ(tasten.count(it->first), 1u) << it->second.toStdString();
    EXPECT_EQ(tasten.size(), 5u);
    // The keyboard runs from "&Drucken" through the new buttons, then round to "&Abbruch".
    knopf("Button1")->setFocus(Qt::TabFocusReason);
    for (const char* naechster : {"ButtonDrucker", "ButtonVorschau", "ButtonPdf", "Button2"}) {
        // Tab goes to whatever has the focus now, so each step builds on the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), knopf(naechster)) << naechster;
    }
}

// The preview, the PDF and the printer get the same pages, call for call.
TEST_F(Ausgabewege, vorschauPdfUndDruckerZeichnenDieselbenSeiten) {
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);

    int vorschauSeiten = 0;
    fenstertest::wennModal("Vorschau", [&vorschauSeiten](QWidget* w) {
        auto* bild = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(bild, nullptr);
        vorschauSeiten = bild->pageCount();
        // The preview has to be closed here, or the click that opened it would not return.
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(knopf("ButtonVorschau"), Qt::LeftButton);
    // The preview may draw the job more than once, so its first run is taken; the PDF and the
    // printer must each draw exactly once.
    ASSERT_FALSE(laeufe.empty());
    const std::vector<Befehl> vorschau = laeufe.front();
    EXPECT_TRUE(form4->isVisible());
    EXPECT_TRUE(antworten.aufrufe().empty());

    laeufe.clear();
    QTemporaryDir ziel;
    const QString pdf = ziel.filePath(QStringLiteral("liste.pdf"));
    antworteDateidialog(pdf);
    QTest::mouseClick(knopf("ButtonPdf"), Qt::LeftButton);
    ASSERT_EQ(laeufe.size(), 1u);
    const std::vector<Befehl> datei = laeufe.front();
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    EXPECT_EQ(antworten.aufrufe()[0].text,
              QStringLiteral("Der Ausdruck wurde als PDF-Datei gespeichert:\r") +
                  QDir::toNativeSeparators(pdf));
    EXPECT_TRUE(pdfablage::istGanzesPdf(pdf.toStdString()));
    // Nothing but the finished file may lie in the folder, so a temporary file left behind fails
    // here.
    EXPECT_EQ(dateienIn(ziel.path()), QStringList{QStringLiteral("liste.pdf")});
    EXPECT_TRUE(form4->isVisible());

    laeufe.clear();
    QTest::mouseClick(knopf("Button1"), Qt::LeftButton);
    ASSERT_EQ(laeufe.size(), 1u);
    const std::vector<Befehl> drucker = laeufe.front();
    // Printing closes the options, while the preview and the PDF leave them open.
    EXPECT_FALSE(form4->isVisible());

    int anzahl = 0;
    // Beginn opens the first page and NeueSeite each further one; the comparison adds 1 for
    // either. The 130 records need two pages, and the preview must show as many.
    for (const Befehl& b : vorschau)
        anzahl += b.art == Druckaufnahme::Art::Beginn || b.art == Druckaufnahme::Art::NeueSeite;
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(vorschauSeiten, anzahl);
    erwarteGleich(vorschau, datei, "Vorschau und PDF");
    erwarteGleich(vorschau, drucker, "Vorschau und Drucker");
}

TEST_F(Ausgabewege, pdfSchlaegtDenHeutigenNamenVorUndAbbruchTutNichts) {
    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    // An empty name makes the handler reject the dialog. After that there may be no run, no
    // message, no sound and no file.
    antworteDateidialog({});
    QTest::mouseClick(knopf("ButtonPdf"), Qt::LeftButton);
    EXPECT_EQ(vorschlag, dokumente.pfad() + QLatin1Char('/') + euroPdfName());
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_TRUE(laeufe.empty());
    EXPECT_TRUE(toene.arten().empty());
    EXPECT_TRUE(form4->isVisible());
    EXPECT_TRUE(dateienIn(dokumente.pfad()).isEmpty());
}

// What stands in the way of the file, set up in the folder before the dialog closes; and
// what may happen between the dialog and the writing.
struct Hindernis {
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits or
    // underscores. The test also compares it with "erscheintInzwischen".
    const char* name;
    bool nurRoot;
    void (*vorher)(const QString& ordner);
    void (*danach)(const QString& ordner);
    const char* was;
    int fehler;
};

#ifndef _WIN32
// The name a.pdf is taken although its target is missing. A check that follows links would call it
// free, and writing through it would create nirgends.
void haengenderLink(const QString& o) {
    std::filesystem::create_symlink((o + "/nirgends").toStdString(), (o + "/a.pdf").toStdString());
}
// Leaves three bytes, the size the test later allows a.pdf at most.
void vorhandeneDatei(const QString& o) {
    QFile f(o + "/a.pdf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alt");
}
// Lays a disk of 16 KB over the folder: the file can be created, but the PDF does not fit, and
// writing ends with ENOSPC.
void kleinesTmpfs(const QString& o) {
    ASSERT_EQ(::mount("tmpfs", o.toLocal8Bit().constData(), "tmpfs", 0, "size=16k"), 0)
        << std::strerror(errno);
}
// Mounted only after the dialog has closed, so the folder was still writable when the name was
// chosen and creating the file fails with EROFS.
void nurLesbar(const QString& o) {
    ASSERT_EQ(::mount("tmpfs", o.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=16k"), 0)
        << std::strerror(errno);
}
// Fills the unused step of a case, since the test calls vorher and danach without asking for null.
void nichts(const QString&) {}

class Hindernisse : public Ausgabewege, public ::testing::WithParamInterface<Hindernis> {};

TEST_P(Hindernisse, nichtsWirdUeberschriebenNichtsBleibtLiegenNichtsHeisstGespeichert) {
    const Hindernis& h = GetParam();
    if (h.nurRoot && ::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a tmpfs of its own";
    QTemporaryDir tmp;
    const QString ordner = tmp.filePath(QStringLiteral("ziel"));
    QDir().mkpath(ordner);
    h.vorher(ordner);
    // Taken after vorher, so that the obstacle itself belongs to the expected content.
    const QStringList vorher = dateienIn(ordner);
    const Satzliste::Satz erstesVorher = saetze.satz(0);

    oeffne();
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    antworteDateidialog(ordner + QStringLiteral("/a.pdf"), [&h, ordner] { h.danach(ordner); });
    QTest::mouseClick(knopf("ButtonPdf"), Qt::LeftButton);

    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const QString text = antworten.aufrufe()[0].text;
    // With its colon, "gespeichert:" is the wording of the success message, which must not appear
    // here.
    EXPECT_FALSE(text.contains(QStringLiteral("gespeichert:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(h.was))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(std::generic_category().message(h.fehler))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ordner: ") + QDir::cleanPath(ordner)))
        << text.toStdString();
    // The failure sounds the exclamation exactly once.
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(saetze.anzahl(), 130);
    EXPECT_EQ(saetze.satz(0), erstesVorher);

    // In erscheintInzwischen the folder was empty before and now holds the foreign a.pdf. A folder
    // that has vanished lists nothing, which equals its empty state before.
    QStringList jetzt = dateienIn(ordner);
    if (std::string(h.name) == "erscheintInzwischen")
        EXPECT_EQ(jetzt, QStringList{QStringLiteral("a.pdf")});
    else
        EXPECT_EQ(jetzt, vorher);
    const QFileInfo a(ordner + QStringLiteral("/a.pdf"));
    // The link is asked for first, because exists() follows it and is false for a missing target.
    // That nirgends is still missing shows that nothing was written through the link.
    if (a.isSymLink()) {
        EXPECT_FALSE(QFileInfo::exists(ordner + QStringLiteral("/nirgends")));
    } else if (a.exists()) {
        EXPECT_LE(a.size(), 3); // the old file, as it was
    }
    ::umount(ordner.toLocal8Bit().constData());
}

// Both EEXIST cases find the name taken, once before the dialog and once between the dialog and
// the writing. The last argument names each test after its case, as in Faelle/Hindernisse.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Hindernisse,
    ::testing::Values(Hindernis{"haengenderLink", false, haengenderLink, nichts,
                                "„a.pdf“ gibt es schon", EEXIST},
                      Hindernis{"erscheintInzwischen", false, nichts, vorhandeneDatei,
                                "„a.pdf“ gibt es schon", EEXIST},
                      Hindernis{"ordnerVerschwindet", false, nichts,
                                [](const QString& o) { QDir(o).removeRecursively(); },
                                "„a.pdf“ konnte nicht angelegt werden", ENOENT},
                      Hindernis{"ordnerNurLesbar", true, nichts, nurLesbar,
                                "„a.pdf“ konnte nicht angelegt werden", EROFS},
                      Hindernis{"volleDisk", true, kleinesTmpfs, nichts,
                                "„a.pdf“ konnte nicht vollständig geschrieben werden", ENOSPC}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

#ifndef _WIN32
// Without HOME the documents folder is the user's own, from the password database; nothing
// appears at the file-system root.
TEST(Dokumentordner, ohneHomeAusDerPasswortdatenbankNieAnDerWurzel) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    // The folder may exist on this machine already, so the test compares before and after instead
    // of demanding that it is absent.
    const bool wurzelVorher = QFileInfo::exists(QStringLiteral("/Documents"));
    qunsetenv("HOME");
    // This variable can point to the user's own folder settings, so it has to go as well as HOME.
    qunsetenv("XDG_CONFIG_HOME");
    const QString ordner = druckerwahl::dokumentordner();
    // Put back before the first ASSERT, which could leave the test early and pass the changed
    // environment on to later tests.
    qputenv("HOME", home);
    if (!xdg.isEmpty())
        qputenv("XDG_CONFIG_HOME", xdg);
    const passwd* eintrag = ::getpwuid(::getuid());
    ASSERT_NE(eintrag, nullptr);
    // The slash at the end keeps a home of /home/ab from matching /home/abc.
    EXPECT_TRUE(ordner.startsWith(QString::fromLocal8Bit(eintrag->pw_dir) + QLatin1Char('/')))
        << ordner.toStdString();
    EXPECT_TRUE(pdfablage::darfAnlegen(ordner.toStdString()));
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/Documents")), wurzelVorher);
}
#else
// The documents folder is the one Windows names for the user, inside the user's profile.
TEST(Dokumentordner, istDerDesWindowsBenutzers) {
    PWSTR pfad = nullptr;
    // With DONT_VERIFY the path is returned even if the folder does not exist.
    ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DONT_VERIFY, nullptr, &pfad), S_OK);
    // Copied into a QString before the buffer is released; the caller has to free it with
    // CoTaskMemFree. Forward slashes make the paths comparable with Qt's form.
    const QString windows = QDir::fromNativeSeparators(QString::fromWCharArray(pfad));
    CoTaskMemFree(pfad);
    const QString profil = QDir::fromNativeSeparators(qEnvironmentVariable("USERPROFILE"));
    const QString ordner = druckerwahl::dokumentordner();
    EXPECT_EQ(ordner, windows);
    // An empty profile would leave "/" as the prefix to look for, so it is ruled out first.
    EXPECT_TRUE(!profil.isEmpty() && ordner.startsWith(profil + QLatin1Char('/')))
        << ordner.toStdString();
    EXPECT_TRUE(pdfablage::darfAnlegen(ordner.toStdWString()));
}
#endif

} // namespace
