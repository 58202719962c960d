/*
 * Loads a whole archive into memory and unpacks it. lies finds the end record, walks the central
 * directory it points to, and follows each entry to its local header and data, which entpacke
 * turns into content. hat checks a range before zahl or substr reads it, and the first failed
 * check ends the reading without a result.
 */
#include "core/common/zipteile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace zipteile {

namespace {

// Sizes of the fixed fields only; names, extra fields and comments follow them with lengths of
// their own.
constexpr std::size_t EndeLaenge = 22;
constexpr std::size_t VerzeichnisLaenge = 46;
constexpr std::size_t KopfLaenge = 30;

// Lowest byte first: the bytes 34 12 (hex) give 0x1234. The caller must have checked the range,
// and more than four bytes would not fit. The cast to unsigned char keeps bytes from 0x80 up from
// being sign-extended.
std::uint32_t zahl(const std::string& d, std::size_t pos, int bytes) {
    std::uint32_t z = 0;
    for (int i = bytes - 1; i >= 0; --i)
        z = (z << 8) | static_cast<unsigned char>(d[pos + static_cast<std::size_t>(i)]);
    return z;
}

bool hat(const std::string& d, std::size_t pos, std::size_t laenge) {
    // Subtracting instead of adding pos and laenge avoids a sum that wraps around.
    return pos <= d.size() && laenge <= d.size() - pos;
}

// A stored or deflated part, exactly `laenge` bytes once unpacked.
std::optional<std::string> entpacke(const std::string& roh, unsigned methode, std::size_t laenge) {
    if (methode == 0)
        return roh.size() == laenge ? std::optional<std::string>(roh) : std::nullopt;
    if (methode != 8)
        return std::nullopt;
    std::string aus(laenge, '\0');
    z_stream s{};
    // Negative window bits mean raw deflate data, since zip parts carry no zlib header.
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.data()));
    s.avail_in = static_cast<uInt>(roh.size());
    s.next_out = reinterpret_cast<Bytef*>(aus.data());
    s.avail_out = static_cast<uInt>(aus.size());
    // One call is enough, because the output already has its full expected size.
    const int r = inflate(&s, Z_FINISH);
    // The stream must end and also fill the buffer; a part that unpacks to less than laenge is
    // refused.
    const bool ganz = r == Z_STREAM_END && s.total_out == laenge;
    inflateEnd(&s);
    return ganz ? std::optional<std::string>(std::move(aus)) : std::nullopt;
}

} // namespace

std::optional<std::map<std::string, std::string>> lies(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    if (!f)
        return std::nullopt;
    const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad() || d.size() < EndeLaenge)
        return std::nullopt;
    // Searched from the back, because the end record closes the archive.
    const std::size_t ende = d.rfind(std::string("PK\x05\x06", 4));
    if (ende == std::string::npos || !hat(d, ende, EndeLaenge))
        return std::nullopt;
    const std::uint32_t anzahl = zahl(d, ende + 10, 2);
    std::size_t pos = zahl(d, ende + 16, 4);
    std::map<std::string, std::string> teile;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        if (!hat(d, pos, VerzeichnisLaenge) || d.compare(pos, 4, "PK\x01\x02", 4) != 0)
            return std::nullopt;
        const unsigned methode = zahl(d, pos + 10, 2);
        const std::uint32_t pruefsumme = zahl(d, pos + 16, 4);
        const std::size_t gepackt = zahl(d, pos + 20, 4);
        const std::size_t laenge = zahl(d, pos + 24, 4);
        const std::size_t namenLaenge = zahl(d, pos + 28, 2);
        // The distance to the next entry: fixed fields, name, extra field and comment.
        const std::size_t weiter =
            VerzeichnisLaenge + namenLaenge + zahl(d, pos + 30, 2) + zahl(d, pos + 32, 2);
        const std::size_t kopf = zahl(d, pos + 42, 4);
        if (!hat(d, pos, weiter) || !hat(d, kopf, KopfLaenge) ||
            d.compare(kopf, 4, "PK\x03\x04", 4) != 0)
            return std::nullopt;
        const std::string name = d.substr(pos + VerzeichnisLaenge, namenLaenge);
        // The local header's own name and extra lengths count here, as its extra field may differ
        // from the directory's.
        const std::size_t daten = kopf + KopfLaenge + zahl(d, kopf + 26, 2) + zahl(d, kopf + 28, 2);
        if (!hat(d, daten, gepackt))
            return std::nullopt;
        std::optional<std::string> inhalt = entpacke(d.substr(daten, gepackt), methode, laenge);
        // The test for content must come first, since the checksum reads it. A name that occurs
        // twice makes emplace fail and refuses the archive.
        if (!inhalt ||
            crc32(0L, reinterpret_cast<const Bytef*>(inhalt->data()),
                  static_cast<uInt>(inhalt->size())) != pruefsumme ||
            !teile.emplace(name, std::move(*inhalt)).second)
            return std::nullopt;
        pos += weiter;
    }
    return teile;
}

} // namespace zipteile
