#include "gui/app/kommandozeile.h"

#include "gui/app/kommandozeile_texte.h"
#include "gui/ui/texte.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace kommandozeile {

namespace {

std::string mit(std::string_view muster, const QString& wert) {
    return texte::utf8(texte::q(muster).arg(wert));
}

} // namespace

Antwort beantworte(const QStringList& argumente) {
    QCommandLineParser leser;
    // "-hv" is -h and -v, as with most programs; Qt's own options (-platform …) are not read
    // here: their environment variables (QT_QPA_PLATFORM …) do the same.
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineOption symbol(QStringLiteral("symbol-pruefen"));
    symbol.setFlags(QCommandLineOption::HiddenFromHelp);
    leser.addOptions({hilfe, version, symbol});

    Antwort antwort;
    const bool gelesen = leser.parse(argumente);
    if (!gelesen || !leser.positionalArguments().isEmpty()) {
        const QStringList unbekannt = leser.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            const QString& name = unbekannt.constFirst();
            antwort.fehler =
                mit(kommandozeile_texte::UnbekannteOption,
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        } else if (!leser.positionalArguments().isEmpty()) {
            antwort.fehler = mit(kommandozeile_texte::UeberzaehligesArgument,
                                 leser.positionalArguments().constFirst());
        } else {
            antwort.fehler = "wandlex: " + texte::utf8(leser.errorText()) + "\n";
        }
        antwort.fehler += kommandozeile_texte::Hinweis;
        antwort.ende = Aufruffehler;
        return antwort;
    }
    if (leser.isSet(hilfe)) {
        antwort.ausgabe = kommandozeile_texte::Hilfe;
        antwort.ende = 0;
    } else if (leser.isSet(version)) {
        antwort.ausgabe = mit(kommandozeile_texte::Version, QStringLiteral(WANDLEX_VERSION));
        antwort.ende = 0;
    }
    antwort.symbolPruefen = leser.isSet(symbol);
    return antwort;
}

QStringList argumenteVon(int argc, char* argv[]) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

std::string symbolBericht(int sichtbar, int gesamt) {
    return texte::utf8(texte::q(kommandozeile_texte::Symbol).arg(sichtbar).arg(gesamt));
}

} // namespace kommandozeile
