/*
 * Keeps the daily rate file under one fixed name in a folder and reads it back through
 * ezbdatei::lies, so a kept file has to pass the same checks as a fresh one. Failures come back as
 * a reason or message in the result.
 */
#include "core/rate/ezbablage.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace ezbablage {

ezbdatei::Lesung lies(const std::filesystem::path& ordner, const Datum& heute) {
    ezbdatei::Lesung l;
    std::ifstream ein(ordner / Dateiname, std::ios::binary);
    if (!ein) {
        l.grund = "keine gespeicherte Datei";
        return l;
    }
    // One byte more than allowed, so that an oversized file still arrives too long and is refused
    // by the size check in ezbdatei::lies.
    std::string inhalt(ezbdatei::MaxGroesse + 1, '\0');
    ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // A file shorter than the buffer sets eof and fail but not bad, so the usual short read goes
    // on.
    if (ein.bad()) {
        l.grund = "die gespeicherte Datei ist nicht lesbar";
        return l;
    }
    inhalt.resize(static_cast<std::size_t>(ein.gcount()));
    return ezbdatei::lies(inhalt, heute);
}

ganzdatei::Ergebnis behalte(const std::filesystem::path& ordner, std::string_view datei) {
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) {
        ganzdatei::Ergebnis e;
        e.fehler = fehler.value();
        e.meldung =
            "Der Ordner für die Kurse konnte nicht angelegt werden.\rGrund: " + fehler.message() +
            "\rOrdner: " + ganzdatei::ordnerText(ordner / Dateiname);
        return e;
    }
    return ganzdatei::schreibe(ordner / Dateiname, datei, ganzdatei::Vorhanden::Ersetzen);
}

} // namespace ezbablage
