/*
 * Turns a message kind into a sound. Signal applies the mute switch, then passes the kind to the
 * output set by setzeAusgabe or, when that is empty, to the platform: MessageBeep on Windows,
 * elsewhere libcanberra where it is built in, with the replacement sound as the last resort.
 * Output and replacement are shared by the whole process, and Aufnahme borrows the output for its
 * lifetime.
 */
#include "core/common/signal.h"

#ifdef WANDLEX_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

bool TonAn = true;

namespace ton {
namespace {

// A static inside the function exists from the first call on, so it can be set even while other
// globals are still being initialized.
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

// libcanberra is loaded at the first sound, not at start-up. Its ALSA backend prints
// every complaint of the sound library on the terminal (a machine without a sound device
// gets several lines per sound); the program goes on without sound either way, so ALSA's
// messages are silenced before the first sound.
void still(const char*, int, const char*, int, const char*, ...) {}

void alsaStill() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using Setze = int (*)(Handler);
    if (auto setze = reinterpret_cast<Setze>(::dlsym(alsa, "snd_lib_error_set_handler")))
        setze(&still);
    // Stays loaded: the backend that canberra loads uses this very library.
}

// A non-null ctx is the one sign that sound is usable; spiele may be set even when creating the
// context failed.
struct Canberra {
    using Erzeuge = int (*)(ca_context**);
    using Eigenschaften = int (*)(ca_context*, ...);
    using Spiele = int (*)(ca_context*, std::uint32_t, ...);
    Spiele spiele = nullptr;
    ca_context* ctx = nullptr;
};

const Canberra& canberra() {
    // Runs once, and a failure is kept as well: later sounds go straight to the replacement
    // without trying to load again.
    static const Canberra c = [] {
        Canberra k;
        alsaStill();
        void* bibliothek = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!bibliothek)
            return k;
        auto erzeuge =
            reinterpret_cast<Canberra::Erzeuge>(::dlsym(bibliothek, "ca_context_create"));
        auto eigenschaften = reinterpret_cast<Canberra::Eigenschaften>(
            ::dlsym(bibliothek, "ca_context_change_props"));
        k.spiele = reinterpret_cast<Canberra::Spiele>(::dlsym(bibliothek, "ca_context_play"));
        // The order matters: erzeuge is called only after all three functions were found.
        if (!erzeuge || !eigenschaften || !k.spiele || erzeuge(&k.ctx) != CA_SUCCESS) {
            k.ctx = nullptr;
            return k;
        }
        eigenschaften(k.ctx, CA_PROP_APPLICATION_NAME, "Wandlex", nullptr);
        return k;
    }();
    return c;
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
    if (const Canberra& c = canberra(); c.ctx) {
        if (c.spiele(c.ctx, 0, CA_PROP_EVENT_ID, ereignis(art), nullptr) == CA_SUCCESS)
            return;
    }
#else
    (void)art;
#endif
    // Reached when canberra is not built in, has no context or refuses the sound. Calling an empty
    // function would throw, hence the test.
    if (ersatzton())
        ersatzton()();
#endif
}

Ausgabe& ausgabe() {
    static Ausgabe a;
    return a;
}

} // namespace

// The caller keeps the returned output to put it back later, as Aufnahme does.
Ausgabe setzeAusgabe(Ausgabe neu) {
    Ausgabe vorher = std::move(ausgabe());
    ausgabe() = std::move(neu);
    return vorher;
}

void setzeErsatzton(std::function<void()> ersatz) {
    ersatzton() = std::move(ersatz);
}

// The stored function points to this object, which is why Aufnahme cannot be copied.
Aufnahme::Aufnahme() {
    m_vorher = setzeAusgabe([this](std::uint32_t art) { m_arten.push_back(art); });
}

// Takes the function pointing here out of use before the members go. Nested recordings must
// therefore end in reverse order.
Aufnahme::~Aufnahme() {
    setzeAusgabe(std::move(m_vorher));
}

} // namespace ton

void Signal(std::uint32_t Art, bool Immer) {
    // Holds for a replaced output too: with TonAn false, an Aufnahme records only calls with Immer
    // set.
    if (!Immer && !TonAn)
        return;
    if (ton::ausgabe())
        ton::ausgabe()(Art);
    else
        ton::plattformTon(Art);
}
