/*
 * Writes a file under a temporary name, flushes and closes it, and only then gives it the final
 * name. The first error is kept through the later steps, the temporary file is removed, and the
 * error number becomes a German message with the path.
 */
#include "common/csvdatei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/fs.h>
#include <sys/syscall.h>
#endif

namespace csvdatei {

namespace {

std::string grund(int fehler) {
    switch (fehler) {
    case ENOSPC:
        return "Auf dem Datenträger ist kein Platz mehr.";
    case EEXIST:
        return "Eine Datei dieses Namens gibt es schon; sie bleibt unverändert.";
    case EACCES:
    case EPERM:
        return "In diesen Ordner darf nicht geschrieben werden.";
    case ENOENT:
    case ENOTDIR:
        return "Den Ordner gibt es nicht.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    default:
        return std::string("Systemfehler: ") + std::strerror(fehler);
    }
}

std::string meldung(int fehler, const std::filesystem::path& datei) {
    const std::u8string pfad = datei.u8string();
    return grund(fehler) + "\r" + std::string(pfad.begin(), pfad.end());
}

// Rename that fails with EEXIST instead of replacing.
int umbenennen(const char* von, const char* nach) {
#if defined(__linux__) && defined(SYS_renameat2)
    if (syscall(SYS_renameat2, AT_FDCWD, von, AT_FDCWD, nach, RENAME_NOREPLACE) == 0)
        return 0;
    // These two mean that the kernel or file system lacks the no-replace rename, so the link below
    // is tried; other errors are final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // Without renameat2: link never replaces; the temporary name goes afterwards.
    if (::link(von, nach) != 0)
        return errno;
    ::unlink(von);
    return 0;
}

} // namespace

std::string schreibe(const std::filesystem::path& datei, const std::string& inhalt) {
    const std::string ziel = datei.string();
    // In the target's own folder, because neither rename nor link works across file systems.
    // mkstemp replaces the X characters in place, so vorlage then holds the real name.
    std::string vorlage =
        (datei.parent_path() / ("." + datei.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0)
        return meldung(errno, datei);
    int fehler = 0;
    std::size_t geschrieben = 0;
    // write may take fewer bytes than offered or be interrupted by a signal, so it goes on from
    // the count reached.
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fehler = errno;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // Flushed before renaming, so that the final name does not appear on data that failed to reach
    // the disk.
    if (fehler == 0 && ::fsync(fd) != 0)
        fehler = errno;
    // Closed after a failure too, without overwriting the earlier error.
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    if (fehler == 0)
        fehler = umbenennen(vorlage.c_str(), ziel.c_str());
    if (fehler != 0) {
        ::unlink(vorlage.c_str());
        return meldung(fehler, datei);
    }
    return {};
}

} // namespace csvdatei
