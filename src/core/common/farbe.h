#pragma once

#include <cstdint>

// Colour codes: RGB as 0x00BBGGRR, or 0x80000000 + a system colour index (see ui/farben.h).
std::uint32_t Farbe(std::int32_t index);

namespace farbcode {
constexpr std::uint32_t SystemFlag = 0x80000000u;
constexpr bool istSystemfarbe(std::uint32_t code) {
    return (code & SystemFlag) != 0;
}
constexpr int systemIndex(std::uint32_t code) {
    return static_cast<int>(code & 0xFFu);
}
constexpr int rot(std::uint32_t c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int gruen(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blau(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

// Indices of the table that the windows use.
constexpr std::int32_t Rot = 4;
constexpr std::int32_t Weiss = 15;
constexpr std::int32_t Fensterhintergrund = 20;
constexpr std::int32_t Schaltflaeche = 30;
} // namespace farbcode
