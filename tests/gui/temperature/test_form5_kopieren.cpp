#include "core/common/zahltext.h"
#include "form5test.h"
#include "gui/ui/dateiwahl.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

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

TEST_F(Kopieren, jedeListeTraegtDieDreiAktionenAlsKontextmenue) {
    oeffne(41);
    for (int i = 1; i <= 3; ++i) {
        ListBox* l = liste(i);
        EXPECT_EQ(l->contextMenuPolicy(), Qt::ActionsContextMenu);
        ASSERT_EQ(l->actions().size(), 3);
        EXPECT_EQ(l->actions()[0]->objectName(), QStringLiteral("AktionKopieren"));
        EXPECT_EQ(l->actions()[0]->text(), QStringLiteral("Datensatz &kopieren"));
        EXPECT_EQ(l->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
        EXPECT_EQ(l->actions()[1]->objectName(), QStringLiteral("AktionAllesKopieren"));
        EXPECT_EQ(l->actions()[1]->text(), QStringLiteral("&Alle Datensätze kopieren"));
        EXPECT_EQ(l->actions()[2]->objectName(), QStringLiteral("AktionCsv"));
        EXPECT_EQ(l->actions()[2]->text(), QStringLiteral("Als &CSV-Datei speichern …"));
    }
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
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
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
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("Kelvin - Celsius.csv")));
    EXPECT_TRUE(antworten.aufrufe().empty());
    EXPECT_EQ(lies(datei), QByteArray("\xEF\xBB\xBF"
                                      "°K;°C\r\n"
                                      "267,65;-5,50\r\n"
                                      "273,15;0,00\r\n"));
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("temperaturen.csv")});
}

TEST_F(Csv, einVorhandenerNameBleibtUnveraendertUndDieMeldungSagtWarum) {
    oeffne(41);
    const QString datei = ordner.filePath(QStringLiteral("alt.csv"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    dateiwahl::Testwahl wahl(datei);
    ton::Aufnahme toene;
    meldung::Testantworten antworten(meldung::Antwort::Ok);
    loese(3, "AktionCsv");

    EXPECT_EQ(lies(datei), QByteArray("alt"));
    ASSERT_EQ(antworten.aufrufe().size(), 1u);
    const QString text = antworten.aufrufe()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("alt.csv"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("gibt es schon"))) << text.toStdString();
    EXPECT_TRUE(text.contains(ordner.path())) << text.toStdString();
    EXPECT_EQ(toene.arten(), std::vector<std::uint32_t>{ton::Ausrufezeichen});
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("alt.csv")});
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

// A disk that fills up while the file is written: no file, not even a part, and a message.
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

} // namespace
