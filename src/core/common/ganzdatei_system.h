#pragma once

#include <filesystem>
#include <string_view>

// The few system calls behind the file writer (ganzdatei.h). Tests put their own in its place
// to see the order of the calls, or to make one of them fail.
namespace ganzdatei {

// What happens to a file that already bears the target's name.
enum class Vorhanden {
    Behalten, // it stays; the new file is refused ("… gibt es schon …")
    Ersetzen, // only for a name the user confirmed, or a file of the program's own (the kept
              // rates in the cache folder): the new file replaces it in one rename;
              // a symbolic link is replaced itself, never followed; a folder is never replaced
};

// Error numbers are errno values; a Windows error code is passed negated.
class System {
public:
    virtual ~System() = default;

    // Creates the file exclusively, never through a link, and holds an advisory lock on it
    // while it is open: a handle >= 0, or the negated error number.
    virtual int legeAn(const std::filesystem::path& datei) = 0;
    // Writes all bytes: 0 or the error number.
    virtual int schreibe(int handle, std::string_view daten) = 0;
    // Flushes the file's data to the disk: 0 or the error number.
    virtual int sichere(int handle) = 0;
    virtual void schliesse(int handle) = 0;
    // Before a confirmed replacement: the new file, open as `handle`, takes the mode of the
    // plain file `ziel` it replaces, and its owner and group as far as the process may set
    // them. Nothing when `ziel` is no plain file.
    virtual void uebernimmRechte(int handle, const std::filesystem::path& ziel) {
        (void)handle;
        (void)ziel;
    }
    // Gives `von` the name `nach`, replacing only as `vorhanden` allows: 0 or the error number
    // (EEXIST when the name is taken and must stay).
    virtual int benenne(const std::filesystem::path& von, const std::filesystem::path& nach,
                        Vorhanden vorhanden) = 0;
    // Flushes the folder's entries (the new name) to the disk, as far as its file system can.
    virtual void sichereOrdner(const std::filesystem::path& ordner) = 0;
    virtual void entferne(const std::filesystem::path& datei) = 0;
    // Removes a temporary file that a writer left behind, unless a writer still holds its
    // lock; true when it was removed.
    virtual bool entferneVerwaiste(const std::filesystem::path& datei) = 0;
    // Whether the folder's file system has almost no room left.
    virtual bool platzFast(const std::filesystem::path& ordner) = 0;
};

// The system's own calls.
System& echtesSystem();

} // namespace ganzdatei
