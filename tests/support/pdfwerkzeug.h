#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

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
            // In the Unix character set, which scripts/windows.sh makes UTF-8.
            const QString ergebnis = QString::fromUtf8(pfad);
            HeapFree(GetProcessHeap(), 0, pfad);
            return ergebnis;
        }
    }
#endif
    return datei;
}

// What a run of one of poppler's tools gave: whether it ran to its end, and what it wrote to
// stdout (when no output file was named).
struct Werkzeuglauf {
    bool beendet = false;
    QByteArray ausgabe;
};

// Runs `werkzeug` with `optionen` on `pdf`, writing to `ausgabe` (a file or a stem), or to
// stdout when that is empty, and waits for its end.
inline Werkzeuglauf fuehreAus(const QString& werkzeug, const QStringList& optionen,
                              const QString& pdf, const QString& ausgabe = {}) {
    Werkzeuglauf lauf;
    const bool unterWine = fuerPdfWerkzeug(QStringLiteral("C:\\")) != QStringLiteral("C:\\");
    if (unterWine) {
        // Wine cannot wait for a Linux program, nor hand it a pipe: the tool writes into a file
        // and, once it has ended, leaves "<output>.fertig" beside it (scripts/windows.sh).
        const QString datei =
            ausgabe.isEmpty() ? QDir::temp().filePath(QStringLiteral("wandlex-werkzeug-%1.txt")
                                                          .arg(QCoreApplication::applicationPid()))
                              : ausgabe;
        const QString fertig = datei + QStringLiteral(".fertig");
        QFile::remove(fertig);
        QProcess::startDetached(werkzeug, QStringList(optionen)
                                              << fuerPdfWerkzeug(pdf) << fuerPdfWerkzeug(datei));
        QDeadlineTimer frist(30000);
        while (!QFile::exists(fertig) && !frist.hasExpired())
            QThread::msleep(20);
        lauf.beendet = QFile::remove(fertig);
        if (ausgabe.isEmpty()) {
            QFile f(datei);
            if (f.open(QIODevice::ReadOnly))
                lauf.ausgabe = f.readAll();
            f.close();
            QFile::remove(datei);
        }
        return lauf;
    }
    QProcess p;
    p.start(werkzeug, QStringList(optionen)
                          << pdf << (ausgabe.isEmpty() ? QStringLiteral("-") : ausgabe));
    lauf.beendet = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
    lauf.ausgabe = p.readAllStandardOutput();
    return lauf;
}
