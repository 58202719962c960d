#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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

// While it lives, the user's documents folder is a fresh temporary one (not yet made). Linux
// reads it from the XDG user folders, with the home in that temporary folder too (the program
// makes no folder outside the home); Windows from the user's shell folder "Personal", which
// this points there and puts back afterwards.
class Dokumentordner {
public:
#ifdef _WIN32
    Dokumentordner() {
        m_pfad = m_ordner.filePath(QStringLiteral("Dokumente"));
        if (RegOpenKeyExW(HKEY_CURRENT_USER, SchluesselName, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                          &m_schluessel) != ERROR_SUCCESS) {
            m_schluessel = nullptr;
            return;
        }
        DWORD art = 0;
        DWORD bytes = 0;
        if (RegQueryValueExW(m_schluessel, L"Personal", nullptr, &art, nullptr, &bytes) ==
                ERROR_SUCCESS &&
            (art == REG_SZ || art == REG_EXPAND_SZ)) {
            std::wstring wert(bytes / sizeof(wchar_t), L'\0');
            RegQueryValueExW(m_schluessel, L"Personal", nullptr, &art,
                             reinterpret_cast<BYTE*>(wert.data()), &bytes);
            wert.resize(wcsnlen(wert.c_str(), wert.size()));
            m_vorherArt = art;
            m_vorherWert = wert;
            m_hatteWert = true;
        }
        setze(REG_SZ, QDir::toNativeSeparators(m_pfad).toStdWString());
    }
    ~Dokumentordner() {
        if (!m_schluessel)
            return;
        if (m_hatteWert)
            setze(m_vorherArt, m_vorherWert);
        else
            RegDeleteValueW(m_schluessel, L"Personal");
        RegCloseKey(m_schluessel);
    }
#else
    Dokumentordner() : m_vorher(qgetenv("XDG_CONFIG_HOME")), m_heimVorher(qgetenv("HOME")) {
        qputenv("HOME", QFile::encodeName(m_ordner.path()));
        m_pfad = m_ordner.filePath(QStringLiteral("Dokumente"));
        const QString konfig = m_ordner.filePath(QStringLiteral("konfig"));
        QDir().mkpath(konfig);
        QFile dirs(konfig + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(m_pfad).toUtf8());
        qputenv("XDG_CONFIG_HOME", konfig.toUtf8());
    }
    ~Dokumentordner() {
        qputenv("HOME", m_heimVorher);
        if (m_vorher.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_vorher);
    }
#endif
    Dokumentordner(const Dokumentordner&) = delete;
    Dokumentordner& operator=(const Dokumentordner&) = delete;

    const QString& pfad() const {
        return m_pfad;
    }

private:
    QTemporaryDir m_ordner;
    QString m_pfad;
#ifdef _WIN32
    static constexpr const wchar_t* SchluesselName =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    void setze(DWORD art, const std::wstring& wert) {
        RegSetValueExW(m_schluessel, L"Personal", 0, art,
                       reinterpret_cast<const BYTE*>(wert.c_str()),
                       static_cast<DWORD>((wert.size() + 1) * sizeof(wchar_t)));
    }
    HKEY m_schluessel = nullptr;
    DWORD m_vorherArt = REG_SZ;
    std::wstring m_vorherWert;
    bool m_hatteWert = false;
#else
    QByteArray m_vorher;
    QByteArray m_heimVorher;
#endif
};

// The PDF name that the euro sheet's title "Wandlex '€uro => Deutsche Mark'" gives, with
// `zusatz` before ".pdf": Windows allows no ">" in a name.
inline QString euroPdfName(const QString& zusatz = {}) {
#ifdef _WIN32
    return QStringLiteral("Wandlex '€uro =_ Deutsche Mark'%1.pdf").arg(zusatz);
#else
    return QStringLiteral("Wandlex '€uro => Deutsche Mark'%1.pdf").arg(zusatz);
#endif
}
