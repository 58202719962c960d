#pragma once

#include "core/common/ganzdatei_system.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Files the program writes are written whole or not at all:
// - the bytes go to a new temporary file in the target's own folder (created exclusively,
//   never through a link), are flushed to the disk, and only then get the final name;
// - the final name is given without replacing: an existing file, folder or symbolic link of
//   that name (even one pointing nowhere) is never overwritten or followed; only when the
//   user confirmed the name in a file dialog (Vorhanden::Ersetzen) does the complete new file
//   take the old one's place, in one step, so the old file stays whole until then; it keeps
//   the old file's permission bits, and its owner and group where the process may set them.
//   Another hard link of the old file keeps the old content: whole-or-nothing needs the
//   rename, and writing into the shared file in place could leave it half written;
// - the temporary file ".<name>.<random>.teil" is locked while it is written; one that a
//   killed run left behind is removed the next time a file is written into that folder;
// - on any failure the temporary file is removed, the target is untouched, and the result
//   says what failed, the system's reason and the folder.
namespace ganzdatei {

struct Ergebnis {
    bool ok = false;
    int fehler = 0;      // the system's error number of the step that failed; 0 when ok
    std::string meldung; // German, for a message box: what, why, where; empty when ok
    explicit operator bool() const { return ok; }
};

// (a) Writes `inhalt` as the new file `ziel`.
Ergebnis schreibe(const std::filesystem::path& ziel, std::string_view inhalt,
                  Vorhanden vorhanden = Vorhanden::Behalten, System& system = echtesSystem());

// Tells whether a filled temporary file is complete (e.g. a PDF that ends with %%EOF).
using Pruefung = std::function<bool(const std::filesystem::path& datei)>;

// A name the program chose itself: when it is taken meanwhile, this gives the next one to try.
using Ausweichname = std::function<std::filesystem::path()>;

// (b) A temporary file that someone else fills by its path, then checked and given the
// final name by uebernimm(). Removed by the destructor unless it became `ziel`.
//
//     ganzdatei::Entwurf e(ziel);
//     if (!e.angelegt()) return e.anlage();       // folder missing, not writable, ...
//     schreibeDurchAndere(e.pfad());
//     ganzdatei::Ergebnis r = e.uebernimm(istGanzesPdf);
class Entwurf {
public:
    explicit Entwurf(std::filesystem::path ziel, Vorhanden vorhanden = Vorhanden::Behalten,
                     System& system = echtesSystem());
    ~Entwurf();
    Entwurf(const Entwurf&) = delete;
    Entwurf& operator=(const Entwurf&) = delete;

    bool angelegt() const { return m_anlage.ok; }
    // The outcome of creating the temporary file.
    const Ergebnis& anlage() const { return m_anlage; }
    // The temporary file to fill; empty when it could not be created.
    const std::filesystem::path& pfad() const { return m_pfad; }
    const std::filesystem::path& ziel() const { return m_ziel; }
    // The temporary file as it is open here, -1 when it is not.
    int handle() const { return m_handle; }

    // Checks the file (when `vollstaendig` is given), flushes it and renames it to the
    // target (replacing only as the constructor allowed). With `ausweichen`, a taken name
    // gives way to the next one it names, and ziel() tells the name the file got.
    // May be called once.
    Ergebnis uebernimm(const Pruefung& vollstaendig = {}, const Ausweichname& ausweichen = {});
    // Removes the temporary file now.
    void verwirf();

private:
    friend Ergebnis schreibe(const std::filesystem::path&, std::string_view, Vorhanden, System&);
    void schliesse();

    System& m_system;
    std::filesystem::path m_ziel;
    std::filesystem::path m_pfad;
    Ergebnis m_anlage;
    Vorhanden m_vorhanden;
    int m_handle = -1;
    bool m_offen = false;
};

// The folder a result message names for `ziel`.
std::string ordnerText(const std::filesystem::path& ziel);

// The name of a temporary file for `ziel`: at most 255 bytes, cut between whole characters.
std::filesystem::path tempName(const std::filesystem::path& ziel);
// Whether a file name is one that tempName() gives.
bool istTempName(const std::filesystem::path& name);

} // namespace ganzdatei
