/*
 * Decides from the arguments and the environment what the program answers before any window
 * appears. ohneQtOptionen first takes out what belongs to Qt, and beantworte parses the rest into
 * an output, an error or the request for the icon check. startHindernis looks for reasons not to
 * start at all, while anzeigeFehlt words the message for a display that could not be opened. The
 * functions only return texts and values; printing and ending are left to the caller.
 */
#include "gui/app/kommandozeile.h"

#include "gui/app/kommandozeile_texte.h"
#include "gui/ui/texte.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

namespace kommandozeile {

namespace {

std::string mit(std::string_view muster, const QString& wert) {
    return texte::utf8(texte::q(muster).arg(wert));
}

// Qt's options, as QGuiApplication and QApplication read them (with one dash or two).
const QStringList MitWert = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "visual"};
// These stand alone: the argument after them is kept, unlike the one after a name in MitWert.
const QStringList OhneWertOptionen = {"reverse", "widgetcount", "testability",
                                      "nograb",  "dograb",      "sync"};
// Here the value sits in the same argument, as in "-style=fusion", so only that one argument is
// dropped.
const QStringList MitGleich = {"style=", "stylesheet=", "qmljsdebugger="};

// Strips one dash or two, so "-platform" and "--platform" both give "platform". A plain word gives
// an empty name, and so does a lone "-"; ohneQtOptionen keeps both for that reason.
QString qtName(const QString& arg) {
    if (arg.startsWith(QStringLiteral("--")))
        return arg.mid(2);
    return arg.startsWith(u'-') ? arg.mid(1) : QString();
}

// The first of our options given a value ("--help=foo").
QString mitWert(const QStringList& argumente) {
    for (const QString& a : argumente) {
        if (!a.startsWith(QStringLiteral("--")) || !a.contains(u'='))
            continue;
        // In "--help=foo" the "=" is at position 6, so 6 - 2 = 4 characters from position 2 give
        // "help".
        const QString name = a.mid(2, a.indexOf(u'=') - 2);
        if (name == QLatin1String("help") || name == QLatin1String("version") ||
            name == QLatin1String("symbol-pruefen"))
            return QStringLiteral("--") + name;
    }
    return {};
}

// An unset variable and an empty one both come back as an empty string, so the checks below treat
// them alike.
QString umgebung(const char* name) {
    return qEnvironmentVariable(name);
}

} // namespace

// Turns "wandlex -platform xcb --help" into "wandlex --help". The first argument stays whatever it
// is, because the parser takes it for the program's name. An option that lacks its value at the
// end just ends the loop.
QStringList ohneQtOptionen(const QStringList& argumente) {
    QStringList uebrig;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (i == 0) {
            uebrig << a;
            continue;
        }
        if (a == QLatin1String("--")) { // after it nothing is an option
            uebrig << argumente.mid(i);
            break;
        }
        const QString name = qtName(a);
        if (name.isEmpty()) {
            uebrig << a;
        } else if (MitWert.contains(name)) {
            ++i; // and its value
        } else if (!OhneWertOptionen.contains(name) &&
                   std::none_of(MitGleich.begin(), MitGleich.end(),
                                [&](const QString& g) { return name.startsWith(g); })) {
            uebrig << a;
        }
    }
    return uebrig;
}

QString plattform(const QStringList& argumente) {
    // The bound i + 1 keeps a "-platform" in last place, which has no value, from reading past the
    // list.
    for (qsizetype i = 1; i + 1 < argumente.size(); ++i)
        if (qtName(argumente[i]) == QLatin1String("platform"))
            return argumente[i + 1];
    return {};
}

// An empty result means that nothing stands in the way. The display check applies only while no
// platform is chosen, so "-platform offscreen" passes without any display.
std::string startHindernis(const QStringList& argumente) {
#ifndef _WIN32
    // An unset or empty HOME passes; a relative one such as "tmp" is refused and quoted in the
    // message.
    if (const QByteArray heim = qgetenv("HOME"); !heim.isEmpty() && !heim.startsWith('/'))
        return mit(kommandozeile_texte::HeimRelativ, QString::fromLocal8Bit(heim));
#endif
#if !defined(_WIN32) && !defined(__APPLE__)
    if (plattform(argumente).isEmpty() && umgebung("QT_QPA_PLATFORM").isEmpty() &&
        umgebung("DISPLAY").isEmpty() && umgebung("WAYLAND_DISPLAY").isEmpty())
        return std::string(kommandozeile_texte::KeinDisplay);
#else
    (void)argumente;
#endif
    return {};
}

std::string anzeigeFehlt(const QStringList& argumente) {
    QString p = plattform(argumente);
    if (p.isEmpty())
        p = umgebung("QT_QPA_PLATFORM");
    const auto display = [](const char* name) {
        // Both values go into one arg() call, so a "%1" inside the variable's content is not taken
        // for a placeholder.
        return texte::utf8(texte::q(kommandozeile_texte::DisplayOhneServer)
                               .arg(QLatin1String(name), umgebung(name)));
    };
    // The option outranks QT_QPA_PLATFORM. With no platform chosen and both variables set, DISPLAY
    // is the one named; a platform such as "offscreen" falls through to the last message.
    if ((p.isEmpty() || p.startsWith(QLatin1String("xcb"))) && !umgebung("DISPLAY").isEmpty())
        return display("DISPLAY");
    if ((p.isEmpty() || p.startsWith(QLatin1String("wayland"))) &&
        !umgebung("WAYLAND_DISPLAY").isEmpty())
        return display("WAYLAND_DISPLAY");
    if (p.isEmpty())
        return std::string(kommandozeile_texte::KeinDisplay);
    return mit(kommandozeile_texte::PlattformFehlt, p);
}

std::string schreibfehler(const std::string& grund) {
    return mit(kommandozeile_texte::Schreibfehler, texte::q(grund));
}

Antwort beantworte(const QStringList& argumente) {
    QCommandLineParser leser;
    // "-hv" is -h and -v, as with most programs; Qt's own options are Qt's.
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineOption symbol(QStringLiteral("symbol-pruefen"));
    symbol.setFlags(QCommandLineOption::HiddenFromHelp);
    leser.addOptions({hilfe, version, symbol});

    Antwort antwort;
    const QStringList eigene = ohneQtOptionen(argumente);
    // parse() only reports, whereas process() would print and end the program by itself.
    const bool gelesen = leser.parse(eigene);
    if (!gelesen || !leser.positionalArguments().isEmpty()) {
        // The order decides which complaint wins: for "--foo bar" the unknown "--foo" is named,
        // not the surplus "bar".
        const QStringList unbekannt = leser.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            const QString& name = unbekannt.constFirst();
            antwort.fehler =
                mit(kommandozeile_texte::UnbekannteOption,
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        } else if (!leser.positionalArguments().isEmpty()) {
            antwort.fehler = mit(kommandozeile_texte::UeberzaehligesArgument,
                                 leser.positionalArguments().constFirst());
        } else if (const QString option = mitWert(eigene); !option.isEmpty()) {
            antwort.fehler = mit(kommandozeile_texte::OhneWert, option);
        } else {
            // Qt's parser speaks English; its other complaints cannot arise with these options.
            antwort.fehler = std::string(kommandozeile_texte::Fehlerhaft);
        }
        antwort.fehler += kommandozeile_texte::Hinweis;
        antwort.ende = Aufruffehler;
        return antwort;
    }
    // With both options given, help wins and the version is not printed.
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

// Reads argv directly, so it works before an application object exists.
QStringList argumenteVon(int argc, char* argv[]) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

std::string symbolBericht(int sichtbar, int gesamt) {
    // Chained arg() calls suffice here: the first number is all digits and cannot bring in a
    // placeholder for the second.
    return texte::utf8(texte::q(kommandozeile_texte::Symbol).arg(sichtbar).arg(gesamt));
}

} // namespace kommandozeile
