#include "gui/app/konsole.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace konsole {

#ifdef _WIN32
namespace {

std::wstring breit(const std::string& text) {
    const int laenge = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring breit(std::size_t(laenge), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), breit.data(), laenge);
    return breit;
}

// A console takes UTF-16, whatever its code page; a file or pipe takes the UTF-8 bytes.
bool schreibeAuf(HANDLE ziel, const std::string& text) {
    if (ziel == nullptr || ziel == INVALID_HANDLE_VALUE)
        return false;
    DWORD modus = 0;
    DWORD geschrieben = 0;
    if (GetConsoleMode(ziel, &modus)) {
        const std::wstring zeichen = breit(text);
        return WriteConsoleW(ziel, zeichen.data(), DWORD(zeichen.size()), &geschrieben, nullptr);
    }
    if (GetFileType(ziel) == FILE_TYPE_UNKNOWN)
        return false;
    return WriteFile(ziel, text.data(), DWORD(text.size()), &geschrieben, nullptr);
}

// The console of the program that started this one, for instance cmd.exe or PowerShell.
HANDLE elternkonsole() {
    static HANDLE konsole = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return INVALID_HANDLE_VALUE;
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }();
    return konsole;
}

// A console that Windows made for this program alone closes with it: a text there is lost.
bool eigeneKonsole() {
    DWORD prozesse[2];
    return GetConsoleWindow() != nullptr && GetConsoleProcessList(prozesse, 2) == 1;
}

void schreibe(DWORD strom, const std::string& text, UINT symbol) {
    if (text.empty())
        return;
    if (eigeneKonsole())
        FreeConsole();
    if (schreibeAuf(GetStdHandle(strom), text) || schreibeAuf(elternkonsole(), text))
        return;
    MessageBoxW(nullptr, breit(text).c_str(), L"Wandlex", MB_OK | symbol);
}

} // namespace

void schreibe(const std::string& ausgabe, const std::string& fehler) {
    schreibe(STD_OUTPUT_HANDLE, ausgabe, MB_ICONINFORMATION);
    schreibe(STD_ERROR_HANDLE, fehler, MB_ICONERROR);
}

void loese() {
    FreeConsole();
}
#else
void schreibe(const std::string& ausgabe, const std::string& fehler) {
    std::fputs(ausgabe.c_str(), stdout);
    std::fputs(fehler.c_str(), stderr);
    std::fflush(stdout);
}

void loese() {}
#endif

} // namespace konsole
