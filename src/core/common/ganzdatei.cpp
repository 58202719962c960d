#include "core/common/ganzdatei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace ganzdatei {

namespace {

constexpr const char* NichtAngelegt = "Die Datei „%1“ konnte nicht angelegt werden.";
constexpr const char* NichtGeschrieben =
    "Die Datei „%1“ konnte nicht vollständig geschrieben werden.";
constexpr const char* GibtEsSchon = "Die Datei „%1“ gibt es schon; sie wurde nicht überschrieben.";
constexpr const char* NichtGespeichert = "Die Datei „%1“ konnte nicht gespeichert werden.";
constexpr const char* Grund = "Grund: ";
constexpr const char* Ordner = "Ordner: ";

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

// A hidden name beside the target that no one else picks: ".<name>.<random>.teil".
std::filesystem::path tempName(const std::filesystem::path& ziel) {
    thread_local std::mt19937_64 zufall{std::random_device{}()};
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string rest;
    for (int i = 0; i < 10; ++i)
        rest.push_back(zeichen[zufall() % (sizeof(zeichen) - 1)]);
    std::u8string name = u8".";
    const std::u8string stamm = ziel.filename().u8string();
    name += stamm.substr(0, 180); // leaves room in a 255-byte name
    name += u8".";
    name += std::u8string(rest.begin(), rest.end());
    name += u8".teil";
    return ziel.parent_path() / name;
}

std::filesystem::path ordnerVon(const std::filesystem::path& ziel) {
    const std::filesystem::path o = ziel.parent_path();
    return o.empty() ? std::filesystem::path(".") : o;
}

#ifdef _WIN32

int oeffneNeu(const std::filesystem::path& p) {
    return _wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
int schreibeAlles(int fd, const char* daten, std::size_t n) {
    while (n > 0) {
        const unsigned teil = n > (1u << 30) ? (1u << 30) : static_cast<unsigned>(n);
        const int w = _write(fd, daten, teil);
        if (w <= 0)
            return errno ? errno : EIO;
        daten += w;
        n -= static_cast<std::size_t>(w);
    }
    return 0;
}
int sichere(int fd) {
    return _commit(fd) == 0 ? 0 : errno;
}
void schliesse(int fd) {
    _close(fd);
}
void entferne(const std::filesystem::path& p) {
    _wunlink(p.c_str());
}
int oeffneZumSichern(const std::filesystem::path& p) {
    return _wopen(p.c_str(), _O_RDWR | _O_BINARY);
}
// Gives the final name; 0 or the error (negated Windows code).
int benenne(const std::filesystem::path& von, const std::filesystem::path& nach, Vorhanden v) {
    const DWORD art =
        MOVEFILE_WRITE_THROUGH | (v == Vorhanden::Ersetzen ? MOVEFILE_REPLACE_EXISTING : DWORD{0});
    if (MoveFileExW(von.c_str(), nach.c_str(), art))
        return 0;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return EEXIST;
    return -static_cast<int>(code);
}
bool platzFast(const std::filesystem::path& ordner) {
    ULARGE_INTEGER frei;
    return GetDiskFreeSpaceExW(ordner.c_str(), &frei, nullptr, nullptr) &&
           frei.QuadPart < 64 * 1024;
}
void sichereOrdner(const std::filesystem::path&) {}

#else

int oeffneNeu(const std::filesystem::path& p) {
    return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
int schreibeAlles(int fd, const char* daten, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, daten, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (w == 0)
            return EIO;
        daten += w;
        n -= static_cast<std::size_t>(w);
    }
    return 0;
}
int sichere(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}
void schliesse(int fd) {
    ::close(fd);
}
void entferne(const std::filesystem::path& p) {
    ::unlink(p.c_str());
}
int oeffneZumSichern(const std::filesystem::path& p) {
    return ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}
int benenne(const std::filesystem::path& von, const std::filesystem::path& nach, Vorhanden v) {
    // rename() replaces a link itself and never follows it; it refuses to replace a folder.
    if (v == Vorhanden::Ersetzen)
        return ::rename(von.c_str(), nach.c_str()) == 0 ? 0 : errno;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
#endif
    // Without a no-replace rename: a hard link never replaces either.
    if (::link(von.c_str(), nach.c_str()) != 0)
        return errno;
    ::unlink(von.c_str());
    return 0;
}
bool platzFast(const std::filesystem::path& ordner) {
    struct statvfs s {};
    return ::statvfs(ordner.c_str(), &s) == 0 &&
           static_cast<unsigned long long>(s.f_bavail) * s.f_frsize < 64 * 1024;
}
void sichereOrdner(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

// Flushes the file to the disk and gives it the final name.
Ergebnis festschreiben(const std::filesystem::path& temp, const std::filesystem::path& ziel,
                       Vorhanden vorhanden) {
    const int fd = oeffneZumSichern(temp);
    if (fd < 0) {
        const int f = errno;
        entferne(temp);
        return fehlschlag(NichtGeschrieben, ziel, f);
    }
    const int f = sichere(fd);
    schliesse(fd);
    if (f != 0) {
        entferne(temp);
        return fehlschlag(NichtGeschrieben, ziel, f);
    }
    const int r = benenne(temp, ziel, vorhanden);
    if (r != 0) {
        entferne(temp);
        const bool belegt = r == EEXIST && vorhanden == Vorhanden::Behalten;
        return fehlschlag(belegt ? GibtEsSchon : NichtGespeichert, ziel, r);
    }
    sichereOrdner(ordnerVon(ziel));
    return gelungen();
}

} // namespace

std::string ordnerText(const std::filesystem::path& ziel) {
    std::error_code fehler;
    const std::filesystem::path o = std::filesystem::absolute(ordnerVon(ziel), fehler);
    return utf8(fehler ? ordnerVon(ziel) : o.lexically_normal());
}

Ergebnis schreibe(const std::filesystem::path& ziel, std::string_view inhalt, Vorhanden vorhanden) {
    Entwurf e(ziel, vorhanden);
    if (!e.angelegt())
        return e.anlage();
        // Reopen the file we created: it is ours, made exclusively a moment ago.
#ifdef _WIN32
    const int fd = _wopen(e.pfad().c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
#else
    const int fd = ::open(e.pfad().c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
#endif
    if (fd < 0)
        return fehlschlag(NichtGeschrieben, ziel, errno);
    const int f = schreibeAlles(fd, inhalt.data(), inhalt.size());
    schliesse(fd);
    if (f != 0)
        return fehlschlag(NichtGeschrieben, ziel, f);
    return e.uebernimm();
}

Entwurf::Entwurf(std::filesystem::path ziel, Vorhanden vorhanden)
    : m_ziel(std::move(ziel)), m_vorhanden(vorhanden) {
    int fehler = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::filesystem::path p = tempName(m_ziel);
        const int fd = oeffneNeu(p);
        if (fd >= 0) {
            schliesse(fd);
            m_pfad = p;
            m_offen = true;
            m_anlage = gelungen();
            return;
        }
        fehler = errno;
        if (fehler != EEXIST)
            break;
    }
    m_anlage = fehlschlag(NichtAngelegt, m_ziel, fehler);
}

Entwurf::~Entwurf() {
    verwirf();
}

void Entwurf::verwirf() {
    if (m_offen)
        entferne(m_pfad);
    m_offen = false;
}

Ergebnis Entwurf::uebernimm(const Pruefung& vollstaendig) {
    if (!m_offen)
        return m_anlage.ok ? fehlschlag(NichtGespeichert, m_ziel, EINVAL) : m_anlage;
    m_offen = false;
    if (vollstaendig && !vollstaendig(m_pfad)) {
        // The filler does not tell why; a full disk is the usual reason.
        const int f = platzFast(ordnerVon(m_ziel)) ? ENOSPC : EIO;
        entferne(m_pfad);
        return fehlschlag(NichtGeschrieben, m_ziel, f);
    }
    return festschreiben(m_pfad, m_ziel, m_vorhanden);
}

} // namespace ganzdatei
