#pragma once

#include <cstdint>
#include <string>

// The message text that a window builds before it shows a message.
extern std::string Meldung;

std::int32_t Maximum(std::int32_t a, std::int32_t b);
