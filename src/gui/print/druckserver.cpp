#include "gui/print/druckserver.h"

#ifdef WANDLEX_CUPS
#include <algorithm>
#include <cups/cups.h>
#endif

namespace druckserver {

using Stand = druckauftrag::Auftragsstand;

#ifndef WANDLEX_CUPS

Stand vorher(const std::string&, int& letzter) {
    letzter = 0;
    return {};
}

Stand nachher(const std::string&, const std::string&, int, long long) {
    return {};
}

#else

namespace {

int abbrechen(http_t*, void*) {
    return 0; // a server that has not answered within the timeout is not waited for
}

struct Verbindung {
    explicit Verbindung() {
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            WarteMs, nullptr);
        if (http)
            httpSetTimeout(http, WarteMs / 1000.0, abbrechen, nullptr);
    }
    ~Verbindung() {
        if (http)
            httpClose(http);
    }
    http_t* http = nullptr;
};

std::string uri(const std::string& warteschlange) {
    char text[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, text, sizeof text, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", warteschlange.c_str());
    return text;
}

struct Antwort {
    ipp_t* ipp = nullptr;
    ~Antwort() { ippDelete(ipp); }
};

std::string textVon(ipp_t* ipp, const char* name) {
    ipp_attribute_t* a = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    const char* t = a ? ippGetString(a, 0, nullptr) : nullptr;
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

} // namespace

Stand vorher(const std::string& warteschlange, int& letzter) {
    letzter = 0;
    Verbindung v;
    if (!v.http)
        return mit(Stand::Art::KeineAntwort, warteschlange, cupsLastErrorString());
    const std::string ziel = uri(warteschlange);

    ipp_t* frage = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(frage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    static const char* const merkmale[] = {"printer-state", "printer-is-accepting-jobs",
                                           "printer-state-message"};
    ippAddStrings(frage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  merkmale);
    Antwort drucker{cupsDoRequest(v.http, frage, "/")};
    const ipp_status_t status = cupsLastError();
    if (!drucker.ipp || status > IPP_STATUS_OK_CONFLICTING)
        return mit(keineAntwort(status) && !drucker.ipp ? Stand::Art::KeineAntwort
                                                        : Stand::Art::Fehlgeschlagen,
                   warteschlange, cupsLastErrorString());
    ipp_attribute_t* nimmt =
        ippFindAttribute(drucker.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (nimmt && !ippGetBoolean(nimmt, 0)) {
        std::string grund = textVon(drucker.ipp, "printer-state-message");
        return mit(Stand::Art::Fehlgeschlagen, warteschlange,
                   grund.empty() ? "server-error-not-accepting-jobs" : grund);
    }

    ipp_t* jobs = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-id");
    Antwort liste{cupsDoRequest(v.http, jobs, "/")};
    for (ipp_attribute_t* a = ippFirstAttribute(liste.ipp); a; a = ippNextAttribute(liste.ipp))
        if (ippGetName(a) && std::string(ippGetName(a)) == "job-id")
            letzter = std::max(letzter, ippGetInteger(a, 0));
    return mit(Stand::Art::Angenommen, warteschlange);
}

Stand nachher(const std::string& warteschlange, const std::string& titel, int letzter,
              long long seit) {
    Verbindung v;
    if (!v.http)
        return mit(Stand::Art::OhneBescheid, warteschlange, cupsLastErrorString());
    const std::string ziel = uri(warteschlange);
    ipp_t* jobs = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddBoolean(jobs, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    static const char* const merkmale[] = {"job-id",
                                           "job-name",
                                           "job-state",
                                           "job-printer-state-message",
                                           "job-state-reasons",
                                           "time-at-creation"};
    ippAddStrings(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 6, nullptr,
                  merkmale);
    Antwort liste{cupsDoRequest(v.http, jobs, "/")};
    if (!liste.ipp)
        return mit(Stand::Art::OhneBescheid, warteschlange, cupsLastErrorString());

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
    for (ipp_attribute_t* a = ippFirstAttribute(liste.ipp); a; a = ippNextAttribute(liste.ipp)) {
        if (!ippGetName(a)) {
            nimm();
            continue;
        }
        const std::string name = ippGetName(a);
        if (name == "job-id")
            job.id = ippGetInteger(a, 0);
        else if (name == "job-name" && ippGetString(a, 0, nullptr))
            job.name = ippGetString(a, 0, nullptr);
        else if (name == "job-state")
            job.zustand = ippGetInteger(a, 0);
        else if (name == "time-at-creation")
            job.zeit = ippGetInteger(a, 0);
        else if (name == "job-printer-state-message" && ippGetString(a, 0, nullptr))
            job.grund = ippGetString(a, 0, nullptr);
        else if (name == "job-state-reasons" && job.grund.empty() && ippGetString(a, 0, nullptr) &&
                 std::string(ippGetString(a, 0, nullptr)) != "none")
            job.grund = ippGetString(a, 0, nullptr);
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
        ipp_t* frage = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(frage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
        Antwort drucker{w.http ? cupsDoRequest(w.http, frage, "/")
                               : (ippDelete(frage), static_cast<ipp_t*>(nullptr))};
        ipp_attribute_t* zustand =
            drucker.ipp ? ippFindAttribute(drucker.ipp, "printer-state", IPP_TAG_ENUM) : nullptr;
        if (zustand && ippGetInteger(zustand, 0) == IPP_PSTATE_STOPPED)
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
