#include "gui/app/anwendung.h"

#include "core/common/signal.h"
#include "core/common/zahlformat.h"
#include "gui/access/zugang.h"
#include "gui/app/wine.h"
#include "gui/ui/fokusstil.h"
#include "gui/ui/texte.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace anwendung {

void richteEin(QApplication& app) {
    std::setlocale(LC_NUMERIC, "C");
    zahlformat::setzeDezimaltrenner(texte::utf8(QLocale::system().decimalPoint()));

    // Qt's German texts (Ja, Nein, Abbrechen): Qt's own translations folder, where Debian's
    // qt6-translations-l10n puts them, or beside the program, where the Windows build puts its
    // copy.
    auto* qtTexte = new QTranslator(&app);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const QString& ordner :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), ordner)) {
            app.installTranslator(qtTexte);
            break;
        }
    }

    // The dialog and list fonts of the designs, by their metric kin where they are missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Terminal"),
                               {QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono")});
    wine::richteSchriftEin();

    // Wayland and the desktops find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(WANDLEX_ID));

    kuerzeSymbolsuche();

    // A focus that differs from the default button's frame; names for screen readers.
    app.setStyle(new Fokusstil());
    zugang::richteEin();

    ton::setzeErsatzton([] { QApplication::beep(); });
    app.setQuitOnLastWindowClosed(false);
}

void kuerzeSymbolsuche() {
    // An empty list would stand for Qt's default folders: its own resource folder, where the
    // program keeps no theme, stands in for none.
    if (QIcon::themeName() == QIcon::fallbackThemeName())
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
}

Bildpunkte symbolBildpunkte(const QApplication& app) {
    constexpr int Groesse = 64;
    const QImage bild = app.windowIcon().pixmap(Groesse, Groesse).toImage();
    Bildpunkte zahl{0, Groesse * Groesse};
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) > 0)
                ++zahl.sichtbar;
    return zahl;
}

} // namespace anwendung
