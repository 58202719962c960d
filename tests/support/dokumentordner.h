#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// While it lives, the user's home is a fresh temporary folder, and the documents folder is
// "Dokumente" in it (the program makes no folder outside the home).
class Dokumentordner {
public:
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
    Dokumentordner(const Dokumentordner&) = delete;
    Dokumentordner& operator=(const Dokumentordner&) = delete;

    const QString& pfad() const { return m_pfad; }

private:
    QTemporaryDir m_ordner;
    QByteArray m_vorher;
    QByteArray m_heimVorher;
    QString m_pfad;
};
