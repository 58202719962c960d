/*
 * Downloads the rates file over https and reports how it went through fertig(). starte() checks
 * the address and certificates, sends the request and starts the clock; the reply's signals then
 * collect data or lead to a failure. Success, failure, timeout and stopping all end in beende(),
 * which lets only the first of them through. m_antwort marks the current reply: it is cleared
 * before a reply is aborted, so that late signals of an old one are ignored.
 */
#include "gui/rate/kursabruf.h"

#include "core/rate/ezbdatei.h"
#include "gui/ui/texte.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>

#ifndef WANDLEX_VERSION
#define WANDLEX_VERSION "0"
#endif

namespace {

constexpr const char* Bankadresse = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
constexpr int MaxUmleitungen = 5;

std::string u8(const QString& s) {
    return texte::utf8(s);
}

// Shared by all downloads, but copied when one starts, so a change does not affect one already
// running.
std::chrono::milliseconds geltendesZeitlimit = Kursabruf::Zeitlimit;

} // namespace

Kursabruf::Kursabruf(QObject* parent) : QObject(parent), m_netz(new QNetworkAccessManager(this)) {
    m_uhr.setSingleShot(true);
    connect(&m_uhr, &QTimer::timeout, this, [this] {
        // Whole seconds: the usual 15000 ms are reported as "15 s".
        scheitere(ezbstand::Fehler::Zeitlimit, std::to_string(m_zeitlimit.count() / 1000) + " s");
    });
}

// Remembers the limit it replaces, so nested objects restore the outer limits in reverse order.
Kursabruf::Testzeitlimit::Testzeitlimit(std::chrono::milliseconds limit)
    : m_vorher(geltendesZeitlimit) {
    geltendesZeitlimit = limit;
}

Kursabruf::Testzeitlimit::~Testzeitlimit() {
    geltendesZeitlimit = m_vorher;
}

Kursabruf::~Kursabruf() {
    // abort() emits finished() at once. With the flag set and m_antwort cleared, no report goes
    // out from an object being destroyed.
    m_beendet = true;
    if (QNetworkReply* antwort = m_antwort) {
        m_antwort = nullptr;
        antwort->abort();
    }
}

QString Kursabruf::adresse() {
    const QString eigene = qEnvironmentVariable("WANDLEX_KURSQUELLE");
    return eigene.isEmpty() ? QString::fromLatin1(Bankadresse) : eigene;
}

void Kursabruf::starte() {
    // The replaced download sends no report: its finished() no longer matches m_antwort and only
    // deletes the reply.
    if (QNetworkReply* alt = m_antwort) {
        m_antwort = nullptr;
        alt->abort();
    }
    m_beendet = false;
    const unsigned lauf = ++m_lauf;
    m_daten.clear();
    m_sslFehler.clear();
    m_zeitlimit = geltendesZeitlimit;
    m_url = QUrl(adresse(), QUrl::StrictMode);
    // Reports an early failure from the event loop, because fertig() must not come before starte()
    // returns. If another download has started by then, lauf no longer equals m_lauf and the
    // report is dropped.
    auto spaeter = [this, lauf](ezbstand::Fehler f, std::string detail) {
        QTimer::singleShot(0, this, [this, lauf, f, detail] {
            if (lauf == m_lauf)
                scheitere(f, detail);
        });
    };
    if (!m_url.isValid() || m_url.scheme() != QLatin1String("https") || m_url.host().isEmpty()) {
        spaeter(ezbstand::Fehler::NurHttps, "WANDLEX_KURSQUELLE");
        return;
    }
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    const QString caDatei = qEnvironmentVariable("WANDLEX_KURSQUELLE_CA");
    if (!caDatei.isEmpty()) {
        const QList<QSslCertificate> eigene = QSslCertificate::fromPath(
            caDatei, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        // A file that yields no certificate ends the download, rather than going on with the
        // system's authorities alone.
        if (eigene.isEmpty()) {
            spaeter(ezbstand::Fehler::Zertifikatsdatei, u8(caDatei));
            return;
        }
        ssl.addCaCertificates(eigene);
    }
    QNetworkRequest anfrage(m_url);
    anfrage.setSslConfiguration(ssl);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Wandlex/" WANDLEX_VERSION));
    // Under this policy Qt waits at a redirect until redirectAllowed() is emitted, which leaves
    // the decision to the handler below.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(MaxUmleitungen);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_antwort = m_netz->get(anfrage);
    // The reply buffers at most 64 KiB until it is read, so a large answer cannot pile up outside
    // the count in liesDaten().
    m_antwort->setReadBufferSize(64 * 1024);
    QNetworkReply* antwort = m_antwort;
    connect(antwort, &QNetworkReply::redirected, this, [this, antwort](const QUrl& ziel) {
        if (antwort != m_antwort)
            return;
        // m_url stays the starting address, so later redirects are also measured against the first
        // host.
        const QUrl neu = m_url.resolved(ziel);
        if (neu.scheme() == QLatin1String("https") &&
            neu.host().compare(m_url.host(), Qt::CaseInsensitive) == 0) {
            emit antwort->redirectAllowed();
            return;
        }
        scheitere(ezbstand::Fehler::Umleitung, u8(neu.toDisplayString()));
    });
    // Only collects the messages. The errors are not ignored, so the handshake fails and
    // angekommen() reports these texts.
    connect(antwort, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& fehler) {
        for (const QSslError& f : fehler)
            m_sslFehler += (m_sslFehler.empty() ? "" : "; ") + u8(f.errorString());
    });
    connect(antwort, &QNetworkReply::metaDataChanged, this, [this, antwort] {
        if (antwort != m_antwort)
            return;
        // Turns away an announced excess before the body is read. Without the header, the count in
        // liesDaten() decides.
        const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
        if (laenge.isValid() && laenge.toLongLong() > static_cast<qint64>(ezbdatei::MaxGroesse))
            scheitere(ezbstand::Fehler::ZuGross, {});
    });
    connect(antwort, &QNetworkReply::readyRead, this, [this, antwort] {
        if (antwort == m_antwort)
            liesDaten();
    });
    connect(antwort, &QNetworkReply::finished, this, [this, antwort] {
        if (antwort == m_antwort)
            angekommen();
        antwort->deleteLater();
    });
    // Runs once for the whole download; arriving data does not extend it.
    m_uhr.start(m_zeitlimit);
}

void Kursabruf::brichAb() {
    if (laeuft())
        scheitere(ezbstand::Fehler::Abgebrochen, {});
}

void Kursabruf::liesDaten() {
    // Asks for one byte more than is allowed, to tell full from too large: with a limit of 100 and
    // 90 bytes held it reads up to 11, and 101 means too large.
    const qint64 rest = static_cast<qint64>(ezbdatei::MaxGroesse) - m_daten.size() + 1;
    m_daten += m_antwort->read(rest);
    if (m_daten.size() > static_cast<qsizetype>(ezbdatei::MaxGroesse))
        scheitere(ezbstand::Fehler::ZuGross, {});
}

void Kursabruf::angekommen() {
    QNetworkReply* antwort = m_antwort;
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError fehler = antwort->error();
    // Comes before the error code, since Qt also sets an error for a status such as 404. Zero
    // means no HTTP answer came.
    if (status != 0 && status != 200) {
        const QString grund =
            antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        scheitere(ezbstand::Fehler::HttpStatus,
                  std::to_string(status) + (grund.isEmpty() ? "" : " " + u8(grund)));
        return;
    }
    if (fehler != QNetworkReply::NoError) {
        using E = ezbstand::Fehler;
        E art = E::Netz;
        switch (fehler) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
            art = E::KeineVerbindung;
            break;
        case QNetworkReply::HostNotFoundError:
            art = E::NameUnbekannt;
            break;
        case QNetworkReply::SslHandshakeFailedError:
            art = E::Zertifikat;
            break;
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::TooManyRedirectsError:
            art = E::Umleitung;
            break;
        default:
            break;
        }
        scheitere(art, art == E::Zertifikat && !m_sslFehler.empty() ? m_sslFehler
                                                                    : u8(antwort->errorString()));
        return;
    }
    // Fetches what is still buffered. If that exceeds the limit, the failure is already reported
    // and m_antwort is null.
    liesDaten();
    if (!m_antwort)
        return;
    Ergebnis e;
    e.ok = true;
    e.daten = m_daten;
    e.adresse = u8(m_url.toDisplayString());
    beende(std::move(e));
}

void Kursabruf::scheitere(ezbstand::Fehler fehler, const std::string& detail) {
    Ergebnis e;
    e.fehler = fehler;
    e.detail = detail;
    e.adresse = u8(m_url.isValid() ? m_url.toDisplayString() : adresse());
    beende(std::move(e));
}

void Kursabruf::beende(Ergebnis ergebnis) {
    if (m_beendet)
        return;
    // The state is settled before fertig() is emitted, so a receiver may start the next download
    // from its slot.
    m_beendet = true;
    m_uhr.stop();
    if (QNetworkReply* antwort = m_antwort) {
        m_antwort = nullptr;
        antwort->abort();
    }
    m_daten.clear();
    emit fertig(ergebnis);
}
