#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// What a test finds on disk: a file's bytes, and the names in a folder.
namespace dateiinhalt {

inline std::string lies(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The names in a folder, links included, sorted; as bytes (UTF-8 on Windows).
inline std::vector<std::string> namen(const std::filesystem::path& ordner) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        const std::u8string n = e.path().filename().u8string();
        r.emplace_back(n.begin(), n.end());
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace dateiinhalt
