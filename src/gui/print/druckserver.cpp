#include "gui/print/druckserver.h"

#ifdef WANDLEX_CUPS
#include "gui/print/cupsbibliothek.h"

#include <algorithm>
#include <chrono>
#endif

namespace druckserver {

using Stand = druckauftrag::Auftragsstand;

namespace {
std::function<void()>& testhook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

VorDemSenden::VorDemSenden(std::function<void()> hook) {
    testhook() = std::move(hook);
}

VorDemSenden::~VorDemSenden() {
    testhook() = nullptr;
}

std::function<void()> VorDemSenden::jetzt() {
    return testhook();
}

#ifndef WANDLEX_CUPS

bool antwortet() {
    return true;
}

bool sendetSelbst() {
    return false;
}

Stand sende(const Sendung&, const std::atomic<bool>&, int& job) {
    job = 0;
    return {};
}

Stand vorher(const std::string&, int& letzter) {
    letzter = 0;
    return {};
}

Stand nachher(const std::string&, const std::string&, int, long long) {
    return {};
}

#else

namespace {

// Reached only after antwortet(), vorher() or nachher() found the library.
const cupsbibliothek::Cups& cups() {
    return *cupsbibliothek::cups();
}

int abbrechen(http_t*, void*) {
    return 0; // a server that has not answered within the timeout is not waited for
}

struct Verbindung {
    explicit Verbindung() {
        http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                   cups().cupsEncryption(), 1, WarteMs, nullptr);
        if (http)
            cups().httpSetTimeout(http, WarteMs / 1000.0, abbrechen, nullptr);
    }
    ~Verbindung() {
        if (http)
            cups().httpClose(http);
    }
    http_t* http = nullptr;
};

std::string uri(const std::string& warteschlange) {
    char text[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, text, sizeof text, "ipp", nullptr, "localhost", 0,
                            "/printers/%s", warteschlange.c_str());
    return text;
}

struct Antwort {
    ipp_t* ipp = nullptr;
    ~Antwort() { cups().ippDelete(ipp); }
};

std::string textVon(ipp_t* ipp, const char* name) {
    ipp_attribute_t* a = cups().ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    const char* t = a ? cups().ippGetString(a, 0, nullptr) : nullptr;
    return t ? t : "";
}

// A server's error as it says it; "no answer" when there was none.
bool keineAntwort(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL ||
           status == IPP_STATUS_ERROR_TIMEOUT;
}

Stand mit(Stand::Art art, const std::string& warteschlange, std::string grund = {}) {
    return {art, warteschlange, std::move(grund)};
}

// A job half handed over may still reach the queue once the server goes on: after a cancel
// its answer is waited for all the same, to withdraw the job it names.
int weiterWarten(http_t*, void* ende) {
    return std::chrono::steady_clock::now() <
           *static_cast<const std::chrono::steady_clock::time_point*>(ende);
}

void ziehZurueck(const std::string& warteschlange, int job) {
    Verbindung v;
    if (!v.http)
        return;
    ipp_t* frage = cups().ippNewRequest(IPP_OP_CANCEL_JOB);
    const std::string ziel = uri(warteschlange);
    cups().ippAddString(frage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        ziel.c_str());
    cups().ippAddInteger(frage, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    cups().ippAddString(frage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    Antwort{cups().cupsDoRequest(v.http, frage, "/")};
}

} // namespace

bool sendetSelbst() {
    return true;
}

Stand sende(const Sendung& s, const std::atomic<bool>& aufhoeren, int& job) {
    job = 0;
    if (!cupsbibliothek::cups())
        return {};
    Verbindung v;
    if (!v.http)
        return mit(Stand::Art::KeineAntwort, s.warteschlange, cups().cupsLastErrorString());
    if (s.vorDemSenden)
        s.vorDemSenden();
    if (aufhoeren)
        return mit(Stand::Art::KeineAntwort, s.warteschlange);
    auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(WarteMs);
    cups().httpSetTimeout(v.http, 1.0, weiterWarten, &ende);

    ipp_t* auftrag = cups().ippNewRequest(IPP_OP_PRINT_JOB);
    const std::string ziel = uri(s.warteschlange);
    cups().ippAddString(auftrag, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        ziel.c_str());
    cups().ippAddString(auftrag, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    cups().ippAddString(auftrag, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                        s.titel.c_str());
    cups().ippAddString(auftrag, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                        "application/pdf");
    std::vector<cups_option_t> optionen;
    for (const auto& [name, wert] : s.optionen)
        optionen.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(wert.c_str())});
    const int anzahl = static_cast<int>(optionen.size());
    for (const ipp_tag_t gruppe : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups().cupsEncodeOptions2(auftrag, anzahl, optionen.data(), gruppe);
    const std::string ort = "/printers/" + s.warteschlange;
    Antwort antwort{cups().cupsDoFileRequest(v.http, auftrag, ort.c_str(), s.datei.c_str())};
    const ipp_status_t status = cups().cupsLastError();
    if (!antwort.ipp && keineAntwort(status))
        return mit(Stand::Art::OhneBescheid, s.warteschlange);
    if (!antwort.ipp || status > IPP_STATUS_OK_CONFLICTING)
        return mit(Stand::Art::Fehlgeschlagen, s.warteschlange, cups().cupsLastErrorString());
    ipp_attribute_t* id = cups().ippFindAttribute(antwort.ipp, "job-id", IPP_TAG_INTEGER);
    job = id ? cups().ippGetInteger(id, 0) : 0;
    if (aufhoeren) {
        if (job > 0)
            ziehZurueck(s.warteschlange, job);
        return mit(Stand::Art::Fehlgeschlagen, s.warteschlange, "job-canceled-by-user");
    }
    return mit(Stand::Art::Angenommen, s.warteschlange);
}

bool antwortet() {
    if (!cupsbibliothek::cups())
        return true;
    Verbindung v;
    if (!v.http)
        return true; // refused at once: Qt finds no printers as quickly
    Antwort standard{
        cups().cupsDoRequest(v.http, cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/")};
    return standard.ipp || !keineAntwort(cups().cupsLastError());
}

Stand vorher(const std::string& warteschlange, int& letzter) {
    letzter = 0;
    // Without the library there is no print server to ask, nor printers (Qt's come from it).
    if (!cupsbibliothek::cups())
        return {};
    Verbindung v;
    if (!v.http)
        return mit(Stand::Art::KeineAntwort, warteschlange, cups().cupsLastErrorString());
    const std::string ziel = uri(warteschlange);

    ipp_t* frage = cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().ippAddString(frage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        ziel.c_str());
    static const char* const merkmale[] = {"printer-state", "printer-is-accepting-jobs",
                                           "printer-state-message"};
    cups().ippAddStrings(frage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3,
                         nullptr, merkmale);
    Antwort drucker{cups().cupsDoRequest(v.http, frage, "/")};
    const ipp_status_t status = cups().cupsLastError();
    if (!drucker.ipp || status > IPP_STATUS_OK_CONFLICTING)
        return mit(keineAntwort(status) && !drucker.ipp ? Stand::Art::KeineAntwort
                                                        : Stand::Art::Fehlgeschlagen,
                   warteschlange, cups().cupsLastErrorString());
    ipp_attribute_t* nimmt =
        cups().ippFindAttribute(drucker.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (nimmt && !cups().ippGetBoolean(nimmt, 0)) {
        std::string grund = textVon(drucker.ipp, "printer-state-message");
        return mit(Stand::Art::Fehlgeschlagen, warteschlange,
                   grund.empty() ? "server-error-not-accepting-jobs" : grund);
    }

    ipp_t* jobs = cups().ippNewRequest(IPP_OP_GET_JOBS);
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                        "job-id");
    Antwort liste{cups().cupsDoRequest(v.http, jobs, "/")};
    for (ipp_attribute_t* a = cups().ippFirstAttribute(liste.ipp); a;
         a = cups().ippNextAttribute(liste.ipp))
        if (cups().ippGetName(a) && std::string(cups().ippGetName(a)) == "job-id")
            letzter = std::max(letzter, cups().ippGetInteger(a, 0));
    return mit(Stand::Art::Angenommen, warteschlange);
}

Stand nachher(const std::string& warteschlange, const std::string& titel, int letzter,
              long long seit) {
    if (!cupsbibliothek::cups())
        return {};
    Verbindung v;
    if (!v.http)
        return mit(Stand::Art::OhneBescheid, warteschlange, cups().cupsLastErrorString());
    const std::string ziel = uri(warteschlange);
    ipp_t* jobs = cups().ippNewRequest(IPP_OP_GET_JOBS);
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    cups().ippAddBoolean(jobs, IPP_TAG_OPERATION, "my-jobs", 1);
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    static const char* const merkmale[] = {"job-id",
                                           "job-name",
                                           "job-state",
                                           "job-printer-state-message",
                                           "job-state-reasons",
                                           "time-at-creation"};
    cups().ippAddStrings(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 6,
                         nullptr, merkmale);
    Antwort liste{cups().cupsDoRequest(v.http, jobs, "/")};
    if (!liste.ipp)
        return mit(Stand::Art::OhneBescheid, warteschlange, cups().cupsLastErrorString());

    // The answer lists the jobs one after the other, each a group of attributes.
    struct Job {
        int id = 0;
        std::string name;
        int zustand = 0;
        std::string grund;
        long long zeit = 0;
    };
    Job bester;
    Job job;
    const auto nimm = [&] {
        if (job.id > letzter && job.id > bester.id && job.name == titel && job.zeit >= seit)
            bester = job;
        job = {};
    };
    for (ipp_attribute_t* a = cups().ippFirstAttribute(liste.ipp); a;
         a = cups().ippNextAttribute(liste.ipp)) {
        if (!cups().ippGetName(a)) {
            nimm();
            continue;
        }
        const std::string name = cups().ippGetName(a);
        if (name == "job-id")
            job.id = cups().ippGetInteger(a, 0);
        else if (name == "job-name" && cups().ippGetString(a, 0, nullptr))
            job.name = cups().ippGetString(a, 0, nullptr);
        else if (name == "job-state")
            job.zustand = cups().ippGetInteger(a, 0);
        else if (name == "time-at-creation")
            job.zeit = cups().ippGetInteger(a, 0);
        else if (name == "job-printer-state-message" && cups().ippGetString(a, 0, nullptr))
            job.grund = cups().ippGetString(a, 0, nullptr);
        else if (name == "job-state-reasons" && job.grund.empty() &&
                 cups().ippGetString(a, 0, nullptr) &&
                 std::string(cups().ippGetString(a, 0, nullptr)) != "none")
            job.grund = cups().ippGetString(a, 0, nullptr);
    }
    nimm();
    if (bester.id == 0) {
        // No job arrived: the server refused it. Its reason is the queue's state.
        int egal = 0;
        Stand s = vorher(warteschlange, egal);
        if (s.art != Stand::Art::Fehlgeschlagen)
            s = mit(Stand::Art::Fehlgeschlagen, warteschlange, s.grund);
        return s;
    }
    switch (bester.zustand) {
    case IPP_JSTATE_COMPLETED:
        return mit(Stand::Art::Gedruckt, warteschlange);
    case IPP_JSTATE_HELD:
        return mit(Stand::Art::Angehalten, warteschlange, bester.grund);
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_PROCESSING: {
        // Pending in a paused queue waits until someone resumes it.
        Verbindung w;
        ipp_t* frage = cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        cups().ippAddString(frage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                            ziel.c_str());
        Antwort drucker{w.http ? cups().cupsDoRequest(w.http, frage, "/")
                               : (cups().ippDelete(frage), static_cast<ipp_t*>(nullptr))};
        ipp_attribute_t* zustand =
            drucker.ipp ? cups().ippFindAttribute(drucker.ipp, "printer-state", IPP_TAG_ENUM)
                        : nullptr;
        if (zustand && cups().ippGetInteger(zustand, 0) == IPP_PSTATE_STOPPED)
            return mit(Stand::Art::Angehalten, warteschlange,
                       textVon(drucker.ipp, "printer-state-message"));
        return mit(Stand::Art::Angenommen, warteschlange);
    }
    default: // stopped, cancelled, aborted
        return mit(Stand::Art::Fehlgeschlagen, warteschlange,
                   bester.grund.empty() ? "job-canceled-by-system" : bester.grund);
    }
}

#endif

} // namespace druckserver
