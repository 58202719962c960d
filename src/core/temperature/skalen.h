#pragma once

#include "core/temperature/temperatur.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Which scales a variant of the temperature sheet shows, and what they are called: in the
// print options, printed headings, copied tables and file names.
namespace temperatur {

// The scales a variant shows, in the sheet's order.
std::vector<Skala> gezeigteSkalen(std::uint8_t typ);
std::string_view name(Skala skala);
std::string_view zeichen(Skala skala);
// "Kelvin <-> Celsius": the shown scales by name.
std::string skalenzeile(std::uint8_t typ);

} // namespace temperatur
