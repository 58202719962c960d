/*
 * Prepares a QApplication that already exists, before the event loop runs: number format, German
 * texts for Qt's own dialogs, fallback sound and quit behaviour.
 */
#include "ui/anwendung.h"

#include "common/signal.h"
#include "common/zahlformat.h"
#include "ui/texte.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace anwendung {

void richteEin(QApplication& app) {
    // On Unix QApplication takes the C locale from the environment; this puts number parsing and
    // printing back to the point.
    std::setlocale(LC_NUMERIC, "C");
    zahlformat::setzeDezimaltrenner(texte::utf8(QLocale::system().decimalPoint()));

    auto* qtTexte = new QTranslator(&app);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // The folder beside the program is tried first, Qt's own only if that fails.
    if (qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
        qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTexte);

    ton::setzeErsatzton([] { QApplication::beep(); });
    app.setQuitOnLastWindowClosed(false);
}

} // namespace anwendung
