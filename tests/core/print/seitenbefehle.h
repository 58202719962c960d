#pragma once

#include "core/print/druckaufnahme.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// Reading a recorded page back: its frames, texts and table rows.
namespace seitenbefehle {

using Befehl = Druckaufnahme::Befehl;

struct Rahmen {
    int x;
    int unten;
    friend bool operator==(const Rahmen&, const Rahmen&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rahmen& r) {
    return os << "(" << r.x << ", " << r.unten << ")";
}

// Frames of column groups: an inner rectangle drawn from (x, 450) down and right, `breite` wide.
inline std::vector<Rahmen> rahmen(const std::vector<Befehl>& befehle, int breite) {
    using Art = Druckaufnahme::Art;
    std::vector<Rahmen> r;
    for (std::size_t k = 0; k + 2 < befehle.size(); ++k) {
        const Befehl& a = befehle[k];
        const Befehl& b = befehle[k + 1];
        const Befehl& c = befehle[k + 2];
        if (a.art == Art::BewegeZu && a.y == 450 && b.art == Art::LinieZu && b.x == a.x &&
            c.art == Art::LinieZu && c.y == b.y && c.x == a.x + breite)
            r.push_back({a.x, b.y});
    }
    return r;
}

inline std::vector<Befehl> texteMit(const std::vector<Befehl>& befehle, const std::string& text) {
    std::vector<Befehl> r;
    for (const Befehl& b : befehle)
        if (b.art == Druckaufnahme::Art::Text && b.text == text)
            r.push_back(b);
    return r;
}

// The texts below the header rule: the table's rows.
inline std::vector<Befehl> zeilenTexte(const std::vector<Befehl>& befehle) {
    std::vector<Befehl> r;
    for (const Befehl& b : befehle)
        if (b.art == Druckaufnahme::Art::Text && b.y > 450)
            r.push_back(b);
    return r;
}

} // namespace seitenbefehle
