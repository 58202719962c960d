#pragma once

#include <filesystem>

// The user's cache folder for what the program keeps between runs without being asked to
// save it: $XDG_CACHE_HOME/wandlex, else ~/.cache/wandlex; on Windows the local application
// data folder's "wandlex". Empty when no home is known.
namespace zwischenspeicher {

std::filesystem::path ordner();

} // namespace zwischenspeicher
