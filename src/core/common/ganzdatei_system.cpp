#include "core/common/ganzdatei_system.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace ganzdatei {

namespace {

#ifdef _WIN32

// The error number, and with it the reason the message gives, for a Windows code of creating.
int errnoVon(DWORD code) {
    switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return EIO;
    }
}

// A writer's temporary file stays open until it has its name, and an open without any
// sharing, which is how left files are cleared away, fails while it is: that is the lock.
// It is shared for writing (fillers such as the PDF writer write it by its name) and for
// deleting, which lets it take its name while still open.
class Echt final : public System {
public:
    int legeAn(const std::filesystem::path& p) override {
        const HANDLE datei = CreateFileW(p.c_str(), GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (datei == INVALID_HANDLE_VALUE)
            return -errnoVon(GetLastError());
        const int h = _open_osfhandle(reinterpret_cast<intptr_t>(datei), _O_WRONLY | _O_BINARY);
        if (h < 0) {
            CloseHandle(datei);
            DeleteFileW(p.c_str());
            return -EMFILE;
        }
        return h;
    }
    int schreibe(int h, std::string_view daten) override {
        const char* p = daten.data();
        std::size_t n = daten.size();
        while (n > 0) {
            const unsigned teil = n > (1u << 30) ? (1u << 30) : static_cast<unsigned>(n);
            const int w = _write(h, p, teil);
            if (w <= 0)
                return errno ? errno : EIO;
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        return 0;
    }
    int sichere(int h) override { return _commit(h) == 0 ? 0 : errno; }
    void schliesse(int h) override { _close(h); }
    int benenne(const std::filesystem::path& von, const std::filesystem::path& nach,
                Vorhanden v) override {
        const DWORD art = MOVEFILE_WRITE_THROUGH |
                          (v == Vorhanden::Ersetzen ? MOVEFILE_REPLACE_EXISTING : DWORD{0});
        if (MoveFileExW(von.c_str(), nach.c_str(), art))
            return 0;
        const DWORD code = GetLastError();
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
            return EEXIST;
        return -static_cast<int>(code);
    }
    // MOVEFILE_WRITE_THROUGH already waits for the new name to reach the disk.
    void sichereOrdner(const std::filesystem::path&) override {}
    void entferne(const std::filesystem::path& p) override { _wunlink(p.c_str()); }
    bool entferneVerwaiste(const std::filesystem::path& p) override {
        // Only a plain file that no one has open: never a folder, never a link.
        const HANDLE datei = CreateFileW(p.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (datei == INVALID_HANDLE_VALUE)
            return false;
        FILE_BASIC_INFO art{};
        FILE_DISPOSITION_INFO weg{};
        weg.DeleteFile = TRUE;
        const bool entfernt =
            GetFileInformationByHandleEx(datei, FileBasicInfo, &art, sizeof art) &&
            (art.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
            SetFileInformationByHandle(datei, FileDispositionInfo, &weg, sizeof weg);
        CloseHandle(datei);
        return entfernt;
    }
    bool platzFast(const std::filesystem::path& ordner) override {
        ULARGE_INTEGER frei;
        return GetDiskFreeSpaceExW(ordner.c_str(), &frei, nullptr, nullptr) &&
               frei.QuadPart < 64 * 1024;
    }
};

#else

bool gleicheDatei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

class Echt final : public System {
public:
    int legeAn(const std::filesystem::path& p) override {
        const int h = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (h < 0)
            return -errno;
        // Another instance that clears away left temporary files may have taken the lock in
        // the moment between creating and locking, and removed the file: then try another name.
        struct stat s {};
        if (::flock(h, LOCK_EX | LOCK_NB) != 0 || ::fstat(h, &s) != 0 || s.st_nlink == 0) {
            ::close(h);
            return -EEXIST;
        }
        return h;
    }
    int schreibe(int h, std::string_view daten) override {
        const char* p = daten.data();
        std::size_t n = daten.size();
        while (n > 0) {
            const ssize_t w = ::write(h, p, n);
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (w == 0)
                return EIO;
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        return 0;
    }
    int sichere(int h) override { return ::fsync(h) == 0 ? 0 : errno; }
    void schliesse(int h) override { ::close(h); }
    // Only the permission bits: a set-user-ID bit must not pass to a file that may have
    // another owner.
    void uebernimmRechte(int h, const std::filesystem::path& ziel) override {
        struct stat alt {};
        struct stat neu {};
        if (::lstat(ziel.c_str(), &alt) != 0 || !S_ISREG(alt.st_mode) || ::fstat(h, &neu) != 0)
            return;
        if ((neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid) &&
            ::fchown(h, alt.st_uid, alt.st_gid) != 0 && neu.st_gid != alt.st_gid)
            (void)::fchown(h, static_cast<uid_t>(-1), alt.st_gid);
        (void)::fchmod(h, alt.st_mode & 0777);
    }
    int benenne(const std::filesystem::path& von, const std::filesystem::path& nach,
                Vorhanden v) override {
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
    void sichereOrdner(const std::filesystem::path& ordner) override {
        const int h = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (h >= 0) {
            ::fsync(h);
            ::close(h);
        }
    }
    void entferne(const std::filesystem::path& p) override {
        ::unlink(p.c_str());
    }
    bool entferneVerwaiste(const std::filesystem::path& p) override {
        const int h = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (h < 0)
            return false;
        bool entfernt = false;
        struct stat offen {};
        struct stat benannt {};
        // Only a file whose lock no one holds, and only while the name is still that file.
        if (::fstat(h, &offen) == 0 && S_ISREG(offen.st_mode) &&
            ::flock(h, LOCK_EX | LOCK_NB) == 0 && ::lstat(p.c_str(), &benannt) == 0 &&
            gleicheDatei(offen, benannt))
            entfernt = ::unlink(p.c_str()) == 0;
        ::close(h);
        return entfernt;
    }
    bool platzFast(const std::filesystem::path& ordner) override {
        struct statvfs s {};
        return ::statvfs(ordner.c_str(), &s) == 0 &&
               static_cast<unsigned long long>(s.f_bavail) * s.f_frsize < 64 * 1024;
    }
};

#endif

} // namespace

System& echtesSystem() {
    static Echt echt;
    return echt;
}

} // namespace ganzdatei
