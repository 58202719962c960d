#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Message sounds are on; set at start and never cleared.
extern bool TonAn;

namespace ton {
constexpr std::uint32_t Ausrufezeichen = 2;
constexpr std::uint32_t Frage = 3;
constexpr std::uint32_t Information = 4;
constexpr std::uint32_t Fehler = 5;

// Plays the sound of a message kind; what the sound system answers is not looked at.
using Ausgabe = std::function<void(std::uint32_t art)>;

// Replaces where sounds go; returns the previous output. An empty function restores
// the platform's sounds.
Ausgabe setzeAusgabe(Ausgabe ausgabe);

// What plays when the desktop's sound theme cannot (set by the window layer).
void setzeErsatzton(std::function<void()> ersatz);

// Records the kinds played while it lives, instead of sounding them.
class Aufnahme {
public:
    Aufnahme();
    ~Aufnahme();
    Aufnahme(const Aufnahme&) = delete;
    Aufnahme& operator=(const Aufnahme&) = delete;

    const std::vector<std::uint32_t>& arten() const { return m_arten; }
    void leeren() { m_arten.clear(); }

private:
    std::vector<std::uint32_t> m_arten;
    Ausgabe m_vorher;
};
} // namespace ton

void Signal(std::uint32_t Art, bool Immer);
