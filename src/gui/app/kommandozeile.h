#pragma once

#include <QStringList>
#include <optional>
#include <string>

// The program's few options. They are answered before any window is made, so that they
// work over SSH and in a terminal without a display.
namespace kommandozeile {

struct Antwort {
    // Set when the program ends here with this exit code.
    std::optional<int> ende;
    // For stdout and stderr, UTF-8.
    std::string ausgabe;
    std::string fehler;
    // The hidden option --symbol-pruefen: report whether the window icon has pixels, then end.
    bool symbolPruefen = false;
};

// Exit code of a wrong call, as most command line programs use it.
inline constexpr int Aufruffehler = 2;

// `argumente` as the program got them, the program's own name first. Qt's own options
// (-platform, -style, -reverse, … with their values) are left to Qt.
Antwort beantworte(const QStringList& argumente);

// The arguments without Qt's own options and their values.
QStringList ohneQtOptionen(const QStringList& argumente);
// The value of Qt's option -platform (or --platform), empty without it.
QString plattform(const QStringList& argumente);

// Why the windows cannot start, before Qt is asked: no display named at all (Linux), or a
// HOME that is no absolute path. Empty when nothing speaks against it.
std::string startHindernis(const QStringList& argumente);

// The line for a display that was named but did not answer (Qt failed to start).
std::string anzeigeFehlt(const QStringList& argumente);

// The line for a failed write of the answer, with the system's reason.
std::string schreibfehler(const std::string& grund);

// The same for main's argc and argv; needs no application object.
QStringList argumenteVon(int argc, char* argv[]);

// The text of the icon check, and whether it passed.
std::string symbolBericht(int sichtbar, int gesamt);

} // namespace kommandozeile
