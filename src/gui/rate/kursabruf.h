#pragma once

#include "core/rate/ezbstand.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <string>

class QNetworkAccessManager;

// One download of the bank's daily file, only when asked: https only, the system's
// certificate authorities and those of WANDLEX_KURSQUELLE_CA, redirects only to https on
// the same host, a time limit and a size limit. WANDLEX_KURSQUELLE replaces the address;
// both are read when a download starts.
class Kursabruf : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Zeitlimit{15000};

    struct Ergebnis {
        bool ok = false;
        QByteArray daten;
        ezbstand::Fehler fehler = ezbstand::Fehler::Netz;
        std::string detail;
        std::string adresse;
    };

    explicit Kursabruf(QObject* parent = nullptr);
    ~Kursabruf() override;

    // The address a download starts with now.
    static QString adresse();

    // Starts a download; one still running is stopped first. fertig() follows, never
    // before this returns.
    void starte();
    // Stops a running download; fertig() reports it as stopped.
    void brichAb();
    bool laeuft() const { return !m_beendet; }

    // While it lives, downloads that start have another time limit (tests).
    class Testzeitlimit {
    public:
        explicit Testzeitlimit(std::chrono::milliseconds limit);
        ~Testzeitlimit();
        Testzeitlimit(const Testzeitlimit&) = delete;
        Testzeitlimit& operator=(const Testzeitlimit&) = delete;

    private:
        std::chrono::milliseconds m_vorher;
    };

signals:
    void fertig(const Kursabruf::Ergebnis& ergebnis);

private:
    void scheitere(ezbstand::Fehler fehler, const std::string& detail);
    void beende(Ergebnis ergebnis);
    void liesDaten();
    void angekommen();

    QNetworkAccessManager* m_netz;
    QPointer<QNetworkReply> m_antwort;
    QTimer m_uhr;
    QUrl m_url;
    QByteArray m_daten;
    std::string m_sslFehler;
    std::chrono::milliseconds m_zeitlimit = Zeitlimit;
    bool m_beendet = true;
    unsigned m_lauf = 0; // counts the downloads started, so that a late report of one is dropped
};
