/*
 * Checks the answers the program gives to its command line, the visible pixels of its window icon
 * and the German texts of Qt's standard buttons. A table of argument lists goes through
 * beantworte, and each answer is compared in its exit code, its two output texts and its icon
 * flag. Smaller tests cover how Qt's own options are told apart and what the help says on each
 * platform. The icon and text tests use the application object that exists when they run, so a
 * change to it has to be undone.
 */
#include "gui/app/anwendung.h"
#include "gui/app/kommandozeile.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// An empty `ende` expects an answer without an exit code, which differs from code 0: `wandlex`
// alone gives none, `wandlex -v` gives 0.
struct Fall {
    QStringList argumente;
    std::optional<int> ende;
    // Found in stdout resp. stderr; an empty text means that stream stays empty.
    std::string ausgabe;
    std::string fehler;
    bool symbolPruefen = false;
};

TEST(Kommandozeile, jederAufrufEndetMitSeinemCodeUndSeinemText) {
    const std::string version = std::string("wandlex ") + WANDLEX_VERSION + "\n";
    const std::string hinweis = "mehr mit „wandlex --help“";
    // The order of the options matters in two rows: `--help --version` answers with the help, but
    // `--help -x` fails with code 2 although the help was asked for first. After `--`, `-platform`
    // is no longer taken for Qt's option and counts as an unexpected argument.
    const std::vector<Fall> faelle = {
        {{"wandlex"}, std::nullopt, "", ""},
        {{"wandlex", "--version"}, 0, version, ""},
        {{"wandlex", "-v"}, 0, version, ""},
        {{"wandlex", "--help"}, 0, "Aufruf: wandlex [Option]", ""},
        {{"wandlex", "-h"}, 0, "  -v, --version  zeigt Namen und Version und endet", ""},
        {{"wandlex", "--help", "--version"}, 0, "Optionen:", ""},
        {{"wandlex", "--gibtsnicht"}, 2, "", "wandlex: unbekannte Option „--gibtsnicht“\n"},
        {{"wandlex", "-x"}, 2, "", "unbekannte Option „-x“"},
        {{"wandlex", "--help", "-x"}, 2, "", hinweis},
        {{"wandlex", "datei.txt"}, 2, "", "unerwartetes Argument „datei.txt“"},
        {{"wandlex", "--symbol-pruefen"}, std::nullopt, "", "", true},
        {{"wandlex", "--help=foo"}, 2, "", "wandlex: die Option „--help“ nimmt keinen Wert an\n"},
        {{"wandlex", "--version=1"}, 2, "", "die Option „--version“ nimmt keinen Wert an"},
        // Qt's own options, with their values, are Qt's.
        {{"wandlex", "-platform", "offscreen"}, std::nullopt, "", ""},
        {{"wandlex", "--platform", "offscreen", "-v"}, 0, version, ""},
        {{"wandlex", "-style", "Fusion", "-reverse", "-stylesheet=a.qss"}, std::nullopt, "", ""},
        {{"wandlex", "-qwindowtitle", "Titel", "datei.txt"}, 2, "", "„datei.txt“"},
        {{"wandlex", "-display", ":1", "-geometry", "100x100", "-name", "w"}, std::nullopt, "", ""},
        {{"wandlex", "--", "-platform"}, 2, "", "unerwartetes Argument „-platform“"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        const kommandozeile::Antwort antwort = kommandozeile::beantworte(fall.argumente);
        EXPECT_EQ(antwort.ende, fall.ende);
        EXPECT_EQ(antwort.symbolPruefen, fall.symbolPruefen);
        // An empty text needs a comparison of its own: find("") succeeds in any string, so the
        // search below would pass whatever was printed.
        if (fall.ausgabe.empty())
            EXPECT_EQ(antwort.ausgabe, "");
        else
            EXPECT_NE(antwort.ausgabe.find(fall.ausgabe), std::string::npos) << antwort.ausgabe;
        if (fall.fehler.empty()) {
            EXPECT_EQ(antwort.fehler, "");
        } else {
            EXPECT_NE(antwort.fehler.find(fall.fehler), std::string::npos) << antwort.fehler;
            EXPECT_NE(antwort.fehler.find(hinweis), std::string::npos) << antwort.fehler;
        }
    }
}

TEST(Kommandozeile, qtsOptionenBleibenFuerQt) {
    // `-platform` goes together with its value and `-reverse` goes alone, so five entries shrink
    // to two.
    const QStringList qt = {"wandlex", "-platform", "offscreen", "-reverse", "-h"};
    EXPECT_EQ(kommandozeile::ohneQtOptionen(qt), (QStringList{"wandlex", "-h"}));
    EXPECT_EQ(kommandozeile::plattform(qt), QStringLiteral("offscreen"));
    EXPECT_EQ(kommandozeile::plattform({"wandlex", "-v"}), QString());
}

TEST(Kommandozeile, dieHilfeNenntDieVerborgeneOptionNicht) {
    const auto antwort = kommandozeile::beantworte({"wandlex", "--help"});
    EXPECT_EQ(antwort.ausgabe.find("symbol"), std::string::npos);
}

// The help names where more is found: the manual page where there is one, else F1.
TEST(Kommandozeile, dieHilfeVerweistAufDieHilfeDerPlattform) {
    const std::string aus = kommandozeile::beantworte({"wandlex", "--help"}).ausgabe;
#ifdef _WIN32
    EXPECT_EQ(aus.find("man wandlex"), std::string::npos) << aus;
    EXPECT_NE(aus.find("F1 in jedem Fenster"), std::string::npos) << aus;
#else
    EXPECT_NE(aus.find("Handbuchseite: man wandlex"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("F1"), std::string::npos) << aus;
#endif
}

TEST(Fenstersymbol, hatSichtbareBildpunkteUndKeineOhneSymbol) {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const QIcon symbol = app.windowIcon();
    const anwendung::Bildpunkte mit = anwendung::symbolBildpunkte(app);
    // 64 * 64 is 4096, so the two checks below accept 2049 to 4095 visible pixels.
    EXPECT_EQ(mit.gesamt, 64 * 64);
    // The drawing fills its rounded square: most pixels, not all (the corners stay clear).
    EXPECT_GT(mit.sichtbar, mit.gesamt / 2);
    EXPECT_LT(mit.sichtbar, mit.gesamt);

    QPixmap leer(64, 64);
    leer.fill(Qt::transparent);
    app.setWindowIcon(QIcon(leer));
    EXPECT_EQ(anwendung::symbolBildpunkte(app).sichtbar, 0);
    app.setWindowIcon(QIcon());
    EXPECT_EQ(anwendung::symbolBildpunkte(app).sichtbar, 0);
    // The application outlives this test, so the icon must go back for tests that run later in the
    // same process.
    app.setWindowIcon(symbol);
}

// The standard buttons read German with the texts of Qt's own translations folder, where
// Debian's qt6-translations-l10n puts them; the package carries no copy of its own. Windows
// has no such folder: the program carries Debian's copy beside it.
TEST(QtTexte, kommenAusQtsUebersetzungsordner) {
#ifdef _WIN32
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    // Checked first so that a missing file is reported as such: translate() returns the source
    // text when it finds no translation.
    ASSERT_TRUE(QFileInfo::exists(ordner + QStringLiteral("/qtbase_de.qm")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
}

} // namespace
