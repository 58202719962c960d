#pragma once

#include "core/common/ganzdatei.h"
#include "core/rate/ezbdatei.h"

#include <filesystem>
#include <string_view>

// The last valid daily file that arrived, kept for use without a connection.
namespace ezbablage {

inline constexpr const char* Dateiname = "ezb-referenzkurse.xml";

// The kept file in `ordner`, read back with the checks of an answer; a missing, unreadable
// or refused file gives no rates and the reason.
ezbdatei::Lesung lies(const std::filesystem::path& ordner, const Datum& heute);

// Keeps `datei` (already checked) as the file in `ordner`, written whole over the old one;
// the folder is made when missing.
ganzdatei::Ergebnis behalte(const std::filesystem::path& ordner, std::string_view datei);

} // namespace ezbablage
