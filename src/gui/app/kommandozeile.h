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

// `argumente` as the program got them, the program's own name first.
Antwort beantworte(const QStringList& argumente);

// The same for main's argc and argv; needs no application object.
QStringList argumenteVon(int argc, char* argv[]);

// The text of the icon check, and whether it passed.
std::string symbolBericht(int sichtbar, int gesamt);

} // namespace kommandozeile
