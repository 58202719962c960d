/*
 * Hands a finished PDF to a CUPS queue as one Print-Job request and turns the server's reply into
 * a Stand. sende() reads the cancel flag twice: before sending, when nothing has left yet, and
 * after the reply, when an accepted job has to be withdrawn by its id. The hook of VorDemSenden
 * sits in one static variable, from which jetzt() hands out copies.
 */
#include "gui/print/druckserver.h"

#ifdef WANDLEX_CUPS
#include "gui/print/cupsanfrage.h"

#include <chrono>
#endif

// Handing a job to its queue.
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
    // Leaves no hook at all, not an earlier one, so two of these objects should not overlap.
    testhook() = nullptr;
}

std::function<void()> VorDemSenden::jetzt() {
    return testhook();
}

#ifndef WANDLEX_CUPS

bool sendetSelbst() {
    return false;
}

Stand sende(const Sendung&, const std::atomic<bool>&, int& job) {
    job = 0;
    return {};
}

#else

using namespace cupsanfrage;

namespace {

// A job half handed over may still reach the queue once the server goes on: after a cancel
// its answer is waited for all the same, to withdraw the job it names.
int weiterWarten(http_t*, void* ende) {
    // CUPS calls this whenever the connection has been silent for the timeout: nonzero keeps
    // waiting, 0 gives up. The steady clock keeps changes of the system time out of the limit.
    return std::chrono::steady_clock::now() <
           *static_cast<const std::chrono::steady_clock::time_point*>(ende);
}

void ziehZurueck(const std::string& warteschlange, int job) {
    // A connection of its own is not bound by the deadline that sende() set on the other one,
    // which may be nearly used up.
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
    // Stays 0 on each return before the server has named a job.
    job = 0;
    if (!cupsbibliothek::cups())
        return {};
    Verbindung v;
    if (!v.http)
        return mit(Stand::Art::KeineAntwort, s.warteschlange, cups().cupsLastErrorString());
    // Runs before the flag is read, so a hook that sets it stops the job before anything is sent.
    if (s.vorDemSenden)
        s.vorDemSenden();
    if (aufhoeren)
        return mit(Stand::Art::KeineAntwort, s.warteschlange);
    // The limit covers the whole transfer and its reply. It is checked after each silent second,
    // so the wait can run slightly past 30 s.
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
    // Only pointers into `s.optionen` are stored, so those strings have to stay unchanged until
    // the options are encoded.
    for (const auto& [name, wert] : s.optionen)
        optionen.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(wert.c_str())});
    const int anzahl = static_cast<int>(optionen.size());
    // Each pass adds just the options that belong to its group, "copies" for example to the job
    // group. IPP wants the groups in this order.
    for (const ipp_tag_t gruppe : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups().cupsEncodeOptions2(auftrag, anzahl, optionen.data(), gruppe);
    const std::string ort = "/printers/" + s.warteschlange;
    Antwort antwort{cups().cupsDoFileRequest(v.http, auftrag, ort.c_str(), s.datei.c_str())};
    const ipp_status_t status = cups().cupsLastError();
    // The file may have reached the server although no reply came, so this must not be reported as
    // a failure: the user might print twice.
    if (!antwort.ipp && keineAntwort(status))
        return mit(Stand::Art::OhneBescheid, s.warteschlange);
    if (!antwort.ipp || status > IPP_STATUS_OK_CONFLICTING)
        return mit(Stand::Art::Fehlgeschlagen, s.warteschlange, cups().cupsLastErrorString());
    ipp_attribute_t* id = cups().ippFindAttribute(antwort.ipp, "job-id", IPP_TAG_INTEGER);
    job = id ? cups().ippGetInteger(id, 0) : 0;
    // The flag may have been set during the transfer. Without an id there is nothing to withdraw;
    // otherwise `job` keeps the id of the withdrawn job.
    if (aufhoeren) {
        if (job > 0)
            ziehZurueck(s.warteschlange, job);
        return mit(Stand::Art::Fehlgeschlagen, s.warteschlange, "job-canceled-by-user");
    }
    return mit(Stand::Art::Angenommen, s.warteschlange);
}

#endif

} // namespace druckserver
