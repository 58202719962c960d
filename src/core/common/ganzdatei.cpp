/*
 * Writes files through a temporary one that takes the target's name only when complete. An Entwurf
 * creates the file, its content is filled in, and uebernimm checks, flushes and renames it;
 * verwirf undoes everything up to the rename. schreibe runs this whole path for content held in
 * memory. The file steps go through a System object, and fehlschlag turns its error numbers into
 * messages. m_offen tells whether a temporary file still has to be removed, m_handle whether it is
 * open here.
 */
#include "core/common/ganzdatei.h"

#include "core/common/text.h"

#include <cerrno>
#include <random>
#include <system_error>

namespace ganzdatei {

namespace {

constexpr const char* NichtAngelegt = "Die Datei „%1“ konnte nicht angelegt werden.";
constexpr const char* NichtGeschrieben =
    "Die Datei „%1“ konnte nicht vollständig geschrieben werden.";
constexpr const char* GibtEsSchon = "Die Datei „%1“ gibt es schon; sie wurde nicht überschrieben.";
constexpr const char* NichtGespeichert = "Die Datei „%1“ konnte nicht gespeichert werden.";
constexpr const char* Grund = "Grund: ";
constexpr const char* Ordner = "Ordner: ";

constexpr std::size_t MaxNamenBytes = 255;
constexpr std::size_t ZufallsZeichen = 10;
constexpr std::string_view Endung = ".teil";

std::string utf8(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string grundText(int fehler) {
#ifdef _WIN32
    if (fehler < 0) // a Windows error code, negated
        return std::system_category().message(-fehler);
#endif
    return std::generic_category().message(fehler);
}

// was must contain "%1": without it, find() gives npos and replace() throws. The message has three
// parts separated by '\r': what failed, the reason and the folder.
Ergebnis fehlschlag(const char* was, const std::filesystem::path& ziel, int fehler) {
    std::string satz = was;
    const std::string name = utf8(ziel.filename());
    satz.replace(satz.find("%1"), 2, name);
    Ergebnis e;
    e.fehler = fehler;
    e.meldung = satz + "\r" + Grund + grundText(fehler) + "\r" + Ordner + ordnerText(ziel);
    return e;
}

Ergebnis gelungen() {
    Ergebnis e;
    e.ok = true;
    return e;
}

// A bare file name has no parent path; "." makes the current folder usable for listing and
// flushing.
std::filesystem::path ordnerVon(const std::filesystem::path& ziel) {
    const std::filesystem::path o = ziel.parent_path();
    return o.empty() ? std::filesystem::path(".") : o;
}

bool istZufallszeichen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Removes the temporary files that killed runs left in the folder; a running writer's stay.
void raeumeAuf(const std::filesystem::path& ordner, System& system) {
    std::error_code fehler;
    // Errors go to the error code instead of being thrown: a folder that cannot be listed just
    // ends the cleanup, and creating the file goes on.
    std::filesystem::directory_iterator it(ordner, fehler);
    for (; !fehler && it != std::filesystem::directory_iterator(); it.increment(fehler))
        if (istTempName(it->path().filename()))
            system.entferneVerwaiste(it->path());
}

} // namespace

std::string ordnerText(const std::filesystem::path& ziel) {
    std::error_code fehler;
    const std::filesystem::path o = std::filesystem::absolute(ordnerVon(ziel), fehler);
    // If the absolute path cannot be found, the message names the folder as it was given.
    return utf8(fehler ? ordnerVon(ziel) : o.lexically_normal());
}

// ".<name>.<random>.teil", the name cut between whole characters so that all fits in 255 bytes.
std::filesystem::path tempName(const std::filesystem::path& ziel) {
    // Each thread has its own generator, so no lock is needed.
    thread_local std::mt19937_64 zufall{std::random_device{}()};
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".";
    std::string stamm = utf8(ziel.filename());
    // 255 - 2 dots - 10 random characters - 5 for the ending leaves 238 bytes for the name.
    const std::size_t platz = MaxNamenBytes - 2 - ZufallsZeichen - Endung.size();
    if (stamm.size() > platz) {
        std::size_t ende = 0;
        // A character that would cross the limit is left out whole, so the cut name stays readable
        // text.
        while (ende < stamm.size() && ende + text::zeichenLaenge(stamm, ende) <= platz)
            ende += text::zeichenLaenge(stamm, ende);
        stamm.resize(ende);
    }
    name += stamm;
    name += '.';
    for (std::size_t i = 0; i < ZufallsZeichen; ++i)
        name.push_back(zeichen[zufall() % (sizeof(zeichen) - 1)]);
    name += Endung;
    return ziel.parent_path() / std::u8string(name.begin(), name.end());
}

bool istTempName(const std::filesystem::path& name) {
    std::string n;
    try {
        n = utf8(name);
    } catch (...) { // a name that is no text on this system is not ours
        return false;
    }
    // At least 17 bytes: two dots, ten random characters and the ending. This also keeps the index
    // arithmetic below from going under zero.
    const std::size_t kuerzest = 1 + 1 + ZufallsZeichen + Endung.size();
    if (n.size() < kuerzest || n.front() != '.' || !n.ends_with(Endung))
        return false;
    const std::size_t zufall = n.size() - Endung.size() - ZufallsZeichen;
    if (n[zufall - 1] != '.')
        return false;
    for (std::size_t i = zufall; i < zufall + ZufallsZeichen; ++i)
        if (!istZufallszeichen(n[i]))
            return false;
    return true;
}

Ergebnis schreibe(const std::filesystem::path& ziel, std::string_view inhalt, Vorhanden vorhanden,
                  System& system) {
    Entwurf e(ziel, vorhanden, system);
    if (!e.angelegt())
        return e.anlage();
    // Writes through the handle that the Entwurf already holds, which is why this function is its
    // friend.
    if (const int f = system.schreibe(e.m_handle, inhalt); f != 0) {
        e.verwirf();
        return fehlschlag(NichtGeschrieben, ziel, f);
    }
    return e.uebernimm();
}

// Clears leftovers first, then tries up to 100 random names. Only EEXIST, a name already taken,
// leads to another try; other errors, such as a missing folder, would recur and end the loop. The
// constructor does not report failure itself: callers have to ask angelegt().
Entwurf::Entwurf(std::filesystem::path ziel, Vorhanden vorhanden, System& system)
    : m_system(system), m_ziel(std::move(ziel)), m_vorhanden(vorhanden) {
    raeumeAuf(ordnerVon(m_ziel), m_system);
    int fehler = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::filesystem::path p = tempName(m_ziel);
        const int h = m_system.legeAn(p);
        if (h >= 0) {
            m_handle = h;
            m_pfad = p;
            m_offen = true;
            m_anlage = gelungen();
            return;
        }
        // legeAn() returns a handle from 0 up, or the error number negated.
        fehler = -h;
        if (fehler != EEXIST)
            break;
    }
    m_anlage = fehlschlag(NichtAngelegt, m_ziel, fehler);
}

Entwurf::~Entwurf() {
    verwirf();
}

void Entwurf::schliesse() {
    if (m_handle >= 0)
        m_system.schliesse(m_handle);
    m_handle = -1;
}

// Removed before its handle closes: until then no other instance takes it for left behind.
// On Windows an open file keeps its name until it is closed, and there the open file is the
// lock itself.
void Entwurf::verwirf() {
#ifdef _WIN32
    schliesse();
#endif
    if (m_offen)
        m_system.entferne(m_pfad);
    // With the flag cleared and the handle set to -1, a second call, such as the destructor's,
    // finds nothing left to do.
    m_offen = false;
    schliesse();
}

Ergebnis Entwurf::uebernimm(const Pruefung& vollstaendig, const Ausweichname& ausweichen) {
    // Without a temporary file there are two cases: creation failed and its reason is returned
    // again, or the file was already renamed or discarded and the call is refused with EINVAL.
    if (!m_offen)
        return m_anlage.ok ? fehlschlag(NichtGespeichert, m_ziel, EINVAL) : m_anlage;
    if (vollstaendig && !vollstaendig(m_pfad)) {
        // The filler does not tell why; a full disk is the usual reason.
        const int f = m_system.platzFast(ordnerVon(m_ziel)) ? ENOSPC : EIO;
        // Comes after the look at the free space, because removing the file gives back the space
        // it took.
        verwirf();
        return fehlschlag(NichtGeschrieben, m_ziel, f);
    }
    // Done before the rename, so that the file already has the old one's rights when it appears
    // under the target name.
    if (m_vorhanden == Vorhanden::Ersetzen)
        m_system.uebernimmRechte(m_handle, m_ziel);
    // The flush has to precede the rename; otherwise a crash could leave the final name on
    // incomplete content.
    if (const int f = m_system.sichere(m_handle); f != 0) {
        verwirf();
        return fehlschlag(NichtGeschrieben, m_ziel, f);
    }
    int r = m_system.benenne(m_pfad, m_ziel, m_vorhanden);
    // Only a taken name asks for another, at most 1000 times. m_ziel follows each try, so ziel()
    // and the error message name the last one.
    for (int versuch = 0; r == EEXIST && ausweichen && versuch < 1000; ++versuch) {
        m_ziel = ausweichen();
        r = m_system.benenne(m_pfad, m_ziel, m_vorhanden);
    }
    if (r != 0) {
        verwirf();
        // The message that the file was not overwritten fits only when replacing was not allowed;
        // other failures get the general text.
        const bool belegt = r == EEXIST && m_vorhanden == Vorhanden::Behalten;
        return fehlschlag(belegt ? GibtEsSchon : NichtGespeichert, m_ziel, r);
    }
    // The temporary name is gone now. Clearing the flag keeps the destructor from trying to remove
    // it, and flushing the folder afterwards no longer affects the result.
    m_offen = false;
    m_system.sichereOrdner(ordnerVon(m_ziel));
    schliesse();
    return gelungen();
}

} // namespace ganzdatei
