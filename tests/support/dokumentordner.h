#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// While it lives, the user's documents folder is a fresh temporary one.
class Dokumentordner {
public:
    Dokumentordner() : m_vorher(qgetenv("XDG_CONFIG_HOME")) {
        m_pfad = m_ordner.filePath(QStringLiteral("Dokumente"));
        const QString konfig = m_ordner.filePath(QStringLiteral("konfig"));
        QDir().mkpath(konfig);
        QFile dirs(konfig + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(m_pfad).toUtf8());
        qputenv("XDG_CONFIG_HOME", konfig.toUtf8());
    }
    ~Dokumentordner() {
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
    QString m_pfad;
};
