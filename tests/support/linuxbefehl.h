#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cstdio>
#include <sys/wait.h>
#endif

// Commands of the Linux shell for readers that no one here wrote (openpyxl, ssconvert). A
// Windows test program reaches them under Wine only: scripts/windows.sh puts "linux.exe" on
// Wine's PATH, which runs a shell script, writes its output into a file and, as Wine cannot
// wait for a Linux program, leaves "<output>.fertig" when it has ended. On Windows itself
// there is no Linux shell: `gelaufen` stays false, and the tests skip.
namespace linuxbefehl {

struct Lauf {
    bool gelaufen = false;
    // Ended with 0.
    bool ok = false;
    // stdout and stderr.
    std::string aus;
};

inline std::string lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

#ifdef _WIN32
// The name under which a Linux program finds `datei`; empty outside Wine.
inline std::string name(const std::filesystem::path& datei) {
    using Umwandlung = char* (*)(const wchar_t*);
    const auto umwandeln = reinterpret_cast<Umwandlung>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!umwandeln)
        return {};
    char* pfad = umwandeln(std::filesystem::absolute(datei).wstring().c_str());
    if (!pfad)
        return {};
    // In the Unix character set, which scripts/windows.sh makes UTF-8.
    std::string ergebnis(pfad);
    HeapFree(GetProcessHeap(), 0, pfad);
    return ergebnis;
}

inline Lauf fuehreAus(const std::string& befehl) {
    Lauf lauf;
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() /
        ("wandlex-befehl-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(GetTickCount64()));
    std::filesystem::create_directories(ordner);
    const std::filesystem::path skript = ordner / "befehl.sh";
    const std::filesystem::path aus = ordner / "aus.txt";
    std::ofstream(skript, std::ios::binary) << befehl << "\n";
    const std::string skriptName = name(skript);
    const std::string ausName = name(aus);
    if (skriptName.empty() || ausName.empty())
        return lauf;
    std::wstring zeile = L"linux.exe \"" + std::filesystem::path(skriptName).wstring() + L"\" \"" +
                         std::filesystem::path(ausName).wstring() + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION prozess{};
    if (CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                       &prozess)) {
        CloseHandle(prozess.hThread);
        CloseHandle(prozess.hProcess);
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::filesystem::path fertig = aus;
        fertig += ".fertig";
        while (!std::filesystem::exists(fertig) && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::filesystem::exists(fertig)) {
            std::filesystem::path code = aus;
            code += ".code";
            lauf.gelaufen = true;
            lauf.aus = lies(aus);
            lauf.ok = lies(code).rfind("0", 0) == 0;
        }
    }
    std::error_code egal;
    std::filesystem::remove_all(ordner, egal);
    return lauf;
}
#else
inline std::string name(const std::filesystem::path& datei) {
    return datei.string();
}

inline Lauf fuehreAus(const std::string& befehl) {
    Lauf lauf;
    FILE* p = ::popen(befehl.c_str(), "r");
    if (!p)
        return lauf;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
        lauf.aus.append(puffer, n);
    const int status = ::pclose(p);
    lauf.gelaufen = true;
    lauf.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return lauf;
}
#endif

} // namespace linuxbefehl
