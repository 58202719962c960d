#pragma once

#include <QDir>
#include <QString>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <string>
#include <windows.h>
#endif

// The name under which poppler's tools (pdftotext, pdftoppm) find `datei`. Under Wine they are
// Linux's own (scripts/windows.sh puts them on Wine's PATH) and know Unix names only; on
// Windows itself and on Linux the name stays as it is.
inline QString fuerPdfWerkzeug(const QString& datei) {
#ifdef _WIN32
    using Umwandlung = char* (*)(const wchar_t*);
    const auto umwandeln = reinterpret_cast<Umwandlung>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (umwandeln) {
        const std::wstring name = QDir::toNativeSeparators(datei).toStdWString();
        if (char* pfad = umwandeln(name.c_str())) {
            const QString ergebnis = QString::fromLocal8Bit(pfad);
            HeapFree(GetProcessHeap(), 0, pfad);
            return ergebnis;
        }
    }
#endif
    return datei;
}
