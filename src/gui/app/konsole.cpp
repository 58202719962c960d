#include "gui/app/konsole.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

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

// A stream that is there but refuses the text is a failure; no stream at all is a program
// started from Explorer, which gets the box.
bool schreibe(DWORD strom, const std::string& text, UINT symbol) {
    if (text.empty())
        return true;
    if (eigeneKonsole())
        FreeConsole();
    const HANDLE ziel = GetStdHandle(strom);
    if (schreibeAuf(ziel, text))
        return true;
    if (ziel != nullptr && ziel != INVALID_HANDLE_VALUE && GetFileType(ziel) != FILE_TYPE_UNKNOWN)
        return false;
    if (schreibeAuf(elternkonsole(), text))
        return true;
    MessageBoxW(nullptr, breit(text).c_str(), L"Wandlex", MB_OK | symbol);
    return true;
}

} // namespace

bool schreibe(const std::string& ausgabe, const std::string& fehler, std::string* grund) {
    const bool aus = schreibe(STD_OUTPUT_HANDLE, ausgabe, MB_ICONINFORMATION);
    const bool err = schreibe(STD_ERROR_HANDLE, fehler, MB_ICONERROR);
    if (!(aus && err) && grund)
        *grund = std::system_category().message(static_cast<int>(GetLastError()));
    return aus && err;
}

void loese() {
    FreeConsole();
}
#else
bool schreibe(const std::string& ausgabe, const std::string& fehler, std::string* grund) {
    errno = 0;
    bool ok =
        ausgabe.empty() || (std::fputs(ausgabe.c_str(), stdout) >= 0 && std::fflush(stdout) == 0);
    int fehlernummer = ok ? 0 : errno;
    if (!fehler.empty() && (std::fputs(fehler.c_str(), stderr) < 0 || std::fflush(stderr) != 0)) {
        if (ok)
            fehlernummer = errno;
        ok = false;
    }
    if (!ok && grund)
        *grund = std::strerror(fehlernummer ? fehlernummer : EIO);
    return ok;
}

void loese() {}
#endif

} // namespace konsole
