/*
 * Swaps Qt's message handler for the life of one guard: a fatal message prints the prepared line
 * and ends the process, others are gathered and written to stderr by the destructor.
 */
#include "gui/app/startwache.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

struct Zustand {
    std::string zeile;
    QString gesammelt;
    QtMessageHandler vorher = nullptr;
};

Zustand*& zustand() {
    static Zustand* z = nullptr;
    return z;
}

void bearbeite(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    Zustand* z = zustand();
    if (art == QtFatalMsg) {
        std::fputs(z->zeile.c_str(), stderr);
        std::fflush(stderr);
        // Runs no destructors or exit handlers, hence the flush before it.
        std::_Exit(1);
    }
    z->gesammelt += qFormatLogMessage(art, ort, text) + u'\n';
}

} // namespace

Startwache::Startwache(std::string zeile) {
    // The state must stand before the handler goes in, because bearbeite() uses the pointer
    // unchecked.
    zustand() = new Zustand{std::move(zeile), {}, nullptr};
    zustand()->vorher = qInstallMessageHandler(bearbeite);
}

Startwache::~Startwache() {
    // The old handler returns first, so that no message reaches the state once it is deleted.
    qInstallMessageHandler(zustand()->vorher);
    std::fputs(zustand()->gesammelt.toLocal8Bit().constData(), stderr);
    delete zustand();
    zustand() = nullptr;
}
