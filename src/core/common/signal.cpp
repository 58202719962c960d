#include "core/common/signal.h"

#ifdef WANDLEX_CANBERRA
#include <canberra.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

bool TonAn = true;

namespace ton {
namespace {

std::function<void()>& ersatzton() {
    static std::function<void()> ersatz;
    return ersatz;
}

#ifdef WANDLEX_CANBERRA
const char* ereignis(std::uint32_t art) {
    switch (art) {
    case Ausrufezeichen:
        return "dialog-warning";
    case Frage:
        return "dialog-question";
    case Information:
        return "dialog-information";
    case Fehler:
        return "dialog-error";
    default:
        return "bell";
    }
}

ca_context* kontext() {
    static ca_context* ctx = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Wandlex", nullptr);
        return c;
    }();
    return ctx;
}
#endif

void plattformTon(std::uint32_t art) {
#ifdef _WIN32
    UINT typ = MB_OK;
    switch (art) {
    case Ausrufezeichen:
        typ = MB_ICONWARNING;
        break;
    case Frage:
        typ = MB_ICONQUESTION;
        break;
    case Information:
        typ = MB_ICONINFORMATION;
        break;
    case Fehler:
        typ = MB_ICONERROR;
        break;
    default:
        break;
    }
    MessageBeep(typ);
#else
#ifdef WANDLEX_CANBERRA
    if (ca_context* c = kontext()) {
        if (ca_context_play(c, 0, CA_PROP_EVENT_ID, ereignis(art), nullptr) == CA_SUCCESS)
            return;
    }
#else
    (void)art;
#endif
    if (ersatzton())
        ersatzton()();
#endif
}

Ausgabe& ausgabe() {
    static Ausgabe a;
    return a;
}

} // namespace

Ausgabe setzeAusgabe(Ausgabe neu) {
    Ausgabe vorher = std::move(ausgabe());
    ausgabe() = std::move(neu);
    return vorher;
}

void setzeErsatzton(std::function<void()> ersatz) {
    ersatzton() = std::move(ersatz);
}

Aufnahme::Aufnahme() {
    m_vorher = setzeAusgabe([this](std::uint32_t art) { m_arten.push_back(art); });
}

Aufnahme::~Aufnahme() {
    setzeAusgabe(std::move(m_vorher));
}

} // namespace ton

void Signal(std::uint32_t Art, bool Immer) {
    if (!Immer && !TonAn)
        return;
    if (ton::ausgabe())
        ton::ausgabe()(Art);
    else
        ton::plattformTon(Art);
}
