/*
 * Maps an index to a colour code, repeating every 40: remainders 0 to 15 pick a fixed colour, 16
 * to 39 become system colours 1 to 24, and negative indices give black.
 */
#include "core/common/farbe.h"

#include <array>

namespace {
// Red goes into the lowest byte: rgb(255, 0, 0) is 0x000000FF.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}

constexpr std::array<std::uint32_t, 16> Grundfarben = {
    rgb(0, 0, 0),       rgb(0, 0, 255),   rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(255, 0, 0),     rgb(255, 0, 255), rgb(128, 0, 0),   rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 255, 255), rgb(0, 255, 0),   rgb(128, 128, 0),
    rgb(0, 0, 128),     rgb(128, 0, 128), rgb(255, 255, 0), rgb(255, 255, 255),
};
} // namespace

std::uint32_t Farbe(std::int32_t index) {
    const std::int32_t r = index % 40; // truncating: negative indices give -39..0
    if (r < 0)
        return 0;
    if (r < 16)
        return Grundfarben[static_cast<std::size_t>(r)];
    // Index 20 gives 0x80000005, and so does 60.
    return farbcode::SystemFlag + static_cast<std::uint32_t>(r - 15);
}
