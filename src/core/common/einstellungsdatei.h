#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The settings file's text: "[gruppe]" lines, then "name=wert" lines, read and written as
// Qt's INI settings have them, so that a file of an earlier version is read as it was. Keys
// are "gruppe/name". Values are bytes: a path that is no UTF-8 keeps its own.
namespace einstellungsdatei {

using Werte = std::map<std::string, std::string>;

Werte lies(std::string_view inhalt);
std::string schreibe(const Werte& werte);

// The settings file below the configuration folder: XDG_CONFIG_HOME when it is an absolute
// path, else ".config" in the home `heim`; empty without either.
std::filesystem::path ort(const std::filesystem::path& heim);

} // namespace einstellungsdatei
