#include "core/common/zahltext.h"
#include "form5test.h"
#include "gui/dialog/dateiwahl.h"
#include "support/dokumentordner.h"
#include "support/linuxbefehl.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

QAction* aktion(QWidget* liste, const char* name) {
    for (QAction* a : liste->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    ADD_FAILURE() << "no " << name << " on " << liste->objectName().toStdString();
    return nullptr;
}

QString zwischenablage() {
    return QApplication::clipboard()->text();
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Kopieren : public Temperaturblatt {
protected:
    void SetUp() override { QApplication::clipboard()->setText(QStringLiteral("vorher")); }

    // Ctrl+C in a list with a row clicked.
    void kopiereZeile(int listeNr, int zeile) {
        klickeZeile(listeNr, zeile);
        QTest::keyClick(liste(listeNr), Qt::Key_C, Qt::ControlModifier);
        fenstertest::verarbeite();
    }
    void loese(int listeNr, const char* name) {
        QAction* a = aktion(liste(listeNr), name);
        ASSERT_NE(a, nullptr);
        a->trigger();
        fenstertest::verarbeite();
    }
};

TEST_F(Kopieren, jedeListeTraegtDieAktionenAlsKontextmenue) {
    oeffne(41);
    for (int i = 1; i <= 3; ++i) {
        ListBox* l = liste(i);
        EXPECT_EQ(l->contextMenuPolicy(), Qt::ActionsContextMenu);
        // The copy actions, then a separator and undo.
#ifdef WANDLEX_XLSX
        ASSERT_EQ(l->actions().size(), 6);
        EXPECT_EQ(l->actions()[3]->objectName(), QStringLiteral("AktionXlsx"));
        EXPECT_EQ(l->actions()[3]->text(), QStringLiteral("Als &Excel-Tabelle speichern …"));
#else
        ASSERT_EQ(l->actions().size(), 5);
#endif
        EXPECT_TRUE(l->actions()[l->actions().size() - 2]->isSeparator());
        EXPECT_EQ(l->actions().last()->objectName(), QStringLiteral("AktionRueckgaengig"));
        EXPECT_EQ(l->actions().last()->text(), QStringLiteral("&Rückgängig"));
        EXPECT_EQ(l->actions()[0]->objectName(), QStringLiteral("AktionKopieren"));
        EXPECT_EQ(l->actions()[0]->text(), QStringLiteral("Datensatz k&opieren"));
        EXPECT_EQ(l->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
        EXPECT_EQ(l->actions()[1]->objectName(), QStringLiteral("AktionAllesKopieren"));
        EXPECT_EQ(l->actions()[1]->text(), QStringLiteral("&Alle Datensätze kopieren"));
        EXPECT_EQ(l->actions()[2]->objectName(), QStringLiteral("AktionCsv"));
        EXPECT_EQ(l->actions()[2]->text(), QStringLiteral("Als &CSV-Datei speichern …"));
    }
    // No two captions of the window, its context menu's included, share an Alt key.
    const auto tasten = fenstertest::altTasten(&form5);
    for (auto it = tasten.begin(); it != tasten.end(); ++it)
        EXPECT_EQ(tasten.count(it->first), 1u) << it->second.toStdString();
}

struct SatzFall {
    const char* name;
    std::uint8_t typ;
    int feld;
    const char* eingabe;
    int liste; // the list clicked, 1..3
    const char* kopie;
};
class KopierenSatz : public Kopieren, public ::testing::WithParamInterface<SatzFall> {};

// The record of all shown scales, without the aligning blanks, with the decimal comma.
TEST_P(KopierenSatz, strgCKopiertDenGanzenDatensatz) {
    const SatzFall& f = GetParam();
    oeffne(f.typ);
    berechne(f.feld, QString::fromUtf8(f.eingabe));
    const int zeile = liste(1)->auswahl();
    ASSERT_GE(zeile, 0);
    kopiereZeile(f.liste, zeile);
    EXPECT_EQ(zwischenablage(), QString::fromUtf8(f.kopie));
}

INSTANTIATE_TEST_SUITE_P(
    Varianten, KopierenSatz,
    ::testing::Values(SatzFall{"alleDreiNegativ", 41, 2, "-20", 2, "253,15\t-20,00\t-4,00"},
                      SatzFall{"ausDerKelvinliste", 41, 3, "-459,67", 1, "0,00\t-273,15\t-459,67"},
                      SatzFall{"kelvinCelsius", 42, 2, "100", 1, "373,15\t100,00"},
                      SatzFall{"kelvinFahrenheit", 43, 1, "0", 3, "0,00\t-459,67"},
                      SatzFall{"ohneKelvin", 44, 2, "-40", 3, "-40,00\t-40,00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Read back through the program's own number reader, line by line, the copy gives the values
// of the lists.
TEST_F(Kopieren, alleDatensaetzeLesenSichZurueckAlsDieWerteDerListen) {
    oeffne(41);
    klicke("Button5"); // the Celsius norm list: -20 °C to 60 °C
    ASSERT_EQ(liste(1)->anzahl(), 161);
    loese(2, "AktionAllesKopieren");
    const QStringList zeilen = zwischenablage().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 161 + 2); // header, records, the empty rest after the last line end
    EXPECT_EQ(zeilen.front(), QStringLiteral("°K\t°C\t°F"));
    EXPECT_TRUE(zeilen.back().isEmpty());
    for (int i = 0; i < 161; ++i) {
        const QStringList felder = zeilen[i + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(felder.size(), 3) << i;
        for (int k = 0; k < 3; ++k) {
            bool gueltig = false;
            std::uint8_t zeichen = 0;
            std::uint8_t nachkomma = 0;
            const long double wert =
                ZahlAusText(felder[k].toStdString(), gueltig, zeichen, nachkomma);
            ASSERT_TRUE(gueltig) << felder[k].toStdString();
            EXPECT_EQ(QString::fromStdString(temperatur::listentext(wert)), liste(k + 1)->zeile(i))
                << i << " " << k;
        }
    }
}

TEST_F(Kopieren, eineLeereListeKopiertNichts) {
    oeffne(41);
    // Delete the only record.
    klicke("Button4");
    klicke("Button6");
    ASSERT_EQ(liste(1)->anzahl(), 0);
    for (int i = 1; i <= 3; ++i)
        for (QAction* a : liste(i)->actions())
            if (!a->isSeparator() && a->objectName() != QStringLiteral("AktionRueckgaengig")) {
                EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            }
    liste(2)->setFocus();
    QTest::keyClick(liste(2), Qt::Key_C, Qt::ControlModifier);
    fenstertest::verarbeite();
    EXPECT_EQ(zwischenablage(), QStringLiteral("vorher"));

    // A new record brings them back.
    berechne(2, "5");
    EXPECT_TRUE(aktion(liste(1), "AktionAllesKopieren")->isEnabled());
    EXPECT_TRUE(aktion(liste(1), "AktionCsv")->isEnabled());
    EXPECT_TRUE(aktion(liste(1), "AktionKopieren")->isEnabled());
}

// --- CSV file ---

class Csv : public Kopieren {
protected:
    // The two Kelvin/Celsius records that berechne(2, "-5,5") leaves, as the CSV file holds them.
    static QByteArray zweiSaetze() {
        return QByteArray("\xEF\xBB\xBF"
                          "°K;°C\r\n"
                          "267,65;-5,50\r\n"
                          "273,15;0,00\r\n");
    }
    // The files in the test's folder, hidden ones included.
    QStringList dateien() const {
        return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    Dokumentordner dokumente; // and a configuration folder of the test's own
    QTemporaryDir ordner;
};

TEST_F(Csv, schlaegtDenNamenDerSkalenVorUndSchreibtDieTabelleFuerTabellenprogramme) {
    oeffne(42);
    berechne(2, "-5,5");
    const QString datei = ordner.filePath(QStringLiteral("temperaturen.csv"));
    dateiwahl::Testwahl wahl(datei);
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(1, "AktionCsv");

    ASSERT_EQ(wahl.aufrufe(), 1);
    EXPECT_EQ(wahl.letzter().vorschlag,
              QDir(dokumente.pfad()).filePath(QStringLiteral("Kelvin - Celsius.csv")));
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_EQ(lies(datei), zweiSaetze());
    // Nothing else is left in the folder.
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("temperaturen.csv")});
}

// The dialog asked about the existing file and the user agreed: the table takes its place.
TEST_F(Csv, eineBestaetigteDateiWirdGanzErsetzt) {
    oeffne(42);
    berechne(2, "-5,5");
    const QString datei = ordner.filePath(QStringLiteral("alt.csv"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    dateiwahl::Testwahl wahl(datei);
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(1, "AktionCsv");
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_EQ(lies(datei), zweiSaetze());
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("alt.csv")});
}

// A file that appeared after the dialog closed was never agreed to: it stays as it is.
TEST_F(Csv, einInzwischenBelegterNameBleibtUnveraendertUndDieMeldungSagtWarum) {
    oeffne(41);
    const QString datei = ordner.filePath(QStringLiteral("alt.csv"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    dateiwahl::Testwahl wahl(datei, false);
    ton::Aufnahme toene;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(3, "AktionCsv");

    EXPECT_EQ(lies(datei), QByteArray("alt"));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const QString text = antworten.aufrufe()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("alt.csv"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("gibt es schon"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(ordner.path()))) << text.toStdString();
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("alt.csv")});
}

TEST_F(Csv, abbrechenSchreibtNichts) {
    oeffne(41);
    dateiwahl::Testwahl wahl(QString{});
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(1, "AktionCsv");
    EXPECT_EQ(wahl.aufrufe(), 1);
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

#ifndef _WIN32
// A disk that fills up while the file is written: no file, not even a part, and a message.
// (A small disk of its own is a tmpfs, which Windows has not.)
TEST_F(Csv, volleDiskHinterlaesstNichtsUndWirdGemeldet) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a full disk needs a tmpfs of its own, which only root can mount";
    const QString klein = ordner.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(klein));
    if (::mount("tmpfs", klein.toLocal8Bit().constData(), "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted: " << std::strerror(errno);
    struct Aushaengen {
        QString pfad;
        ~Aushaengen() { ::umount(pfad.toLocal8Bit().constData()); }
    } aushaengen{klein};

    oeffne(41);
    QTest::mouseClick(rb(1), Qt::LeftButton);
    klicke("Button5"); // the Kelvin norm list: 501 records, some 11 KiB for a 4 KiB disk
    ASSERT_EQ(liste(1)->anzahl(), 501);
    const QString datei = QDir(klein).filePath(QStringLiteral("voll.csv"));
    dateiwahl::Testwahl wahl(datei);
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(2, "AktionCsv");

    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const QString text = antworten.aufrufe()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("voll.csv"))) << text.toStdString();
    EXPECT_TRUE(text.contains(klein)) << text.toStdString();
    EXPECT_TRUE(QDir(klein).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}
#endif

// Each kind of file opens in the folder last used for it, also in the next run (the choice
// is in the configuration file); a folder that is gone gives way to the documents folder,
// and the folder the program was started from is never offered.
TEST_F(Csv, jedeArtMerktSichIhrenOrdner) {
    oeffne(42);
    const QString csvOrdner = ordner.filePath(QStringLiteral("tabellen"));
    ASSERT_TRUE(QDir().mkpath(csvOrdner));
    {
        dateiwahl::Testwahl wahl(csvOrdner + QStringLiteral("/erste.csv"));
        loese(1, "AktionCsv");
        EXPECT_EQ(QFileInfo(wahl.letzter().vorschlag).absolutePath(), dokumente.pfad());
    }
    {
        dateiwahl::Testwahl wahl(QString{});
        loese(2, "AktionCsv");
        EXPECT_EQ(wahl.letzter().vorschlag, csvOrdner + QStringLiteral("/Kelvin - Celsius.csv"));
    }
    const QString konfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_TRUE(
        lies(konfig + QStringLiteral("/wandlex/wandlex.conf")).contains(csvOrdner.toUtf8()));
#ifdef WANDLEX_XLSX
    {
        // Another kind keeps its own folder.
        dateiwahl::Testwahl wahl(QString{});
        loese(1, "AktionXlsx");
        EXPECT_EQ(wahl.letzter().vorschlag,
                  dokumente.pfad() + QStringLiteral("/Kelvin - Celsius.xlsx"));
    }
#endif
    ASSERT_TRUE(QDir(csvOrdner).removeRecursively());
    const QString startordner = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    ASSERT_TRUE(QDir(dokumente.pfad()).removeRecursively());
    dateiwahl::Testwahl wahl(QString{});
    loese(1, "AktionCsv");
    QDir::setCurrent(startordner);
    EXPECT_EQ(wahl.letzter().vorschlag, dokumente.pfad() + QStringLiteral("/Kelvin - Celsius.csv"));
    EXPECT_TRUE(QFileInfo(dokumente.pfad()).isDir());
}

#ifdef WANDLEX_XLSX
// The workbook holds the shown scales as numbers under their symbols.
TEST_F(Csv, excelTabelleMitDenSkalenDesBlatts) {
    oeffne(41);
    berechne(2, "-20");
    const QString datei = ordner.filePath(QStringLiteral("temperaturen.xlsx"));
    dateiwahl::Testwahl wahl(datei);
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(2, "AktionXlsx");
    ASSERT_EQ(wahl.aufrufe(), 1);
    EXPECT_EQ(wahl.letzter().endung, QStringLiteral("xlsx"));
    EXPECT_TRUE(antworten.aufrufe().empty());
    ASSERT_TRUE(lies(datei).startsWith("PK"));
    const std::filesystem::path skript =
        std::filesystem::path(ordner.filePath(QStringLiteral("lies.py")).toStdWString());
    std::ofstream(skript) << "import sys, openpyxl\n"
                             "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True): print(r)\n";
    const linuxbefehl::Lauf leser = linuxbefehl::fuehreAus(
        "/usr/bin/python3 '" + linuxbefehl::name(skript) + "' '" +
        linuxbefehl::name(std::filesystem::path(datei.toStdWString())) + "' 2>&1");
    if (!leser.gelaufen || !leser.ok)
        GTEST_SKIP() << "openpyxl cannot read: " << leser.aus;
    const QString zeilen = QString::fromUtf8(leser.aus).remove(u'\r');
    const QStringList kopfUndSaetze = zeilen.trimmed().split(u'\n');
    ASSERT_EQ(kopfUndSaetze.size(), 3) << zeilen.toStdString();
    EXPECT_EQ(kopfUndSaetze[0], QStringLiteral("('°K', '°C', '°F')"));
    EXPECT_EQ(kopfUndSaetze[1], QStringLiteral("(253.15, -20, -4)"));
    EXPECT_EQ(kopfUndSaetze[2], QStringLiteral("(273.15, 0, 32)"));
}
#endif

} // namespace
