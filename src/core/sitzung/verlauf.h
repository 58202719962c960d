#pragma once

#include "core/sitzung/satzliste.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What else the lines of a sheet depend on, where it has such: the rate, the decimals, the
// texts of the units (and the rate's origin) they were made with, and whole numbers a sheet
// derives them from, such as a scale.
struct Listenbezug {
    long double kurs = 0.0L;
    std::int32_t nachkomma = 0;
    std::vector<std::string> texte;
    std::vector<std::int64_t> zahlen;
    friend bool operator==(const Listenbezug&, const Listenbezug&) = default;
};

// What a sheet's lists held at one moment: the lines of every column as they stood, the
// selected record, whether they held a table that the user made, and what they were made
// with.
struct Listenstand {
    std::vector<std::vector<std::string>> spalten;
    int auswahl = -1;
    bool tabelle = false;
    std::optional<Listenbezug> bezug{};

    int anzahl() const { return spalten.empty() ? 0 : static_cast<int>(spalten[0].size()); }
    friend bool operator==(const Listenstand&, const Listenstand&) = default;
};

namespace listenstand {
// The records as they stand, with the selected one.
Listenstand von(const Satzliste& saetze, int auswahl, bool tabelle,
                std::optional<Listenbezug> bezug = std::nullopt);
} // namespace listenstand

// The states of a sheet's lists before each change that replaced or removed records, the
// latest last. It keeps the latest MaxSchritte states as long as together they hold no more
// than MaxSaetze records; older ones are let go first.
class Verlauf {
public:
    static constexpr std::size_t MaxSchritte = 100;
    static constexpr std::size_t MaxSaetze = 100000;

    // Keeps the state the lists had before a change; one equal to the latest kept is not
    // kept twice.
    void merke(Listenstand stand);
    // Takes off the latest state whose lines, or what they were made with, differ from what
    // the lists hold now (the others would change nothing the user sees) and returns it; none
    // when there is none.
    std::optional<Listenstand> zurueck(const Listenstand& jetzt);

    bool leer() const { return m_staende.empty(); }
    std::size_t schritte() const { return m_staende.size(); }

private:
    std::deque<Listenstand> m_staende;
    std::size_t m_saetze = 0;
};

// The histories of every variant by its conversion code, for the whole run: a sheet that
// opens again finds what it had when it closed.
class Verlaeufe {
public:
    Verlauf& fuer(std::uint8_t typ) { return m_verlaeufe[typ]; }

private:
    std::map<std::uint8_t, Verlauf> m_verlaeufe;
};
