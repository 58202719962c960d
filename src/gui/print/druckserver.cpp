/*
 * Asks CUPS over IPP about a queue before a job and about the job afterwards, and turns the
 * answers into a Stand. vorher() checks the queue and notes its highest job id; the caller hands
 * that id to nachher(), which looks for a newer job under the same title and translates its state.
 * No connection is kept between calls. Built without CUPS, or when its library cannot be loaded,
 * the functions ask nothing and return their default answers.
 */
#include "gui/print/druckserver.h"

#ifdef WANDLEX_CUPS
#include "gui/print/cupsanfrage.h"

#include <algorithm>
#endif

namespace druckserver {

using Stand = druckauftrag::Auftragsstand;

#ifndef WANDLEX_CUPS

bool antwortet() {
    return true;
}

Stand vorher(const std::string&, int& letzter) {
    letzter = 0;
    return {};
}

Stand nachher(const std::string&, const std::string&, int, long long) {
    return {};
}

#else

using namespace cupsanfrage;

bool antwortet() {
    if (!cupsbibliothek::cups())
        return true;
    Verbindung v;
    if (!v.http)
        return true; // refused at once: Qt finds no printers as quickly
    // The default printer is asked for merely to get a reply. An error such as "no default
    // printer" also proves that the server is alive, so only a missing reply whose status
    // keineAntwort() recognises gives false.
    Antwort standard{
        cups().cupsDoRequest(v.http, cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/")};
    return standard.ipp || !keineAntwort(cups().cupsLastError());
}

Stand vorher(const std::string& warteschlange, int& letzter) {
    // Set first, so that each early return leaves 0, which as a lower bound in nachher() excludes
    // no job.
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
    // cupsDoRequest() frees the request whether it succeeds or not, so `frage` must not be touched
    // after this.
    Antwort drucker{cups().cupsDoRequest(v.http, frage, "/")};
    // Read at once, because the next CUPS call overwrites the last error.
    const ipp_status_t status = cups().cupsLastError();
    // The plain success codes run from 0 to IPP_STATUS_OK_CONFLICTING (2); anything above is
    // treated as a failure. An unknown queue does get a reply, with a "not found" status, and so
    // becomes Fehlgeschlagen and not KeineAntwort.
    if (!drucker.ipp || status > IPP_STATUS_OK_CONFLICTING)
        return mit(keineAntwort(status) && !drucker.ipp ? Stand::Art::KeineAntwort
                                                        : Stand::Art::Fehlgeschlagen,
                   warteschlange, cups().cupsLastErrorString());
    ipp_attribute_t* nimmt =
        cups().ippFindAttribute(drucker.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A server that leaves the attribute out counts as accepting. A paused queue that still
    // accepts jobs passes too; its pause shows up in nachher().
    if (nimmt && !cups().ippGetBoolean(nimmt, 0)) {
        std::string grund = textVon(drucker.ipp, "printer-state-message");
        return mit(Stand::Art::Fehlgeschlagen, warteschlange,
                   grund.empty() ? "server-error-not-accepting-jobs" : grund);
    }

    ipp_t* jobs = cups().ippNewRequest(IPP_OP_GET_JOBS);
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    // Without "all" the server lists only unfinished jobs, and the highest id could be too low:
    // with job 41 printed and 40 waiting, `letzter` has to be 41. Jobs of other users count as
    // well.
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                        "job-id");
    Antwort liste{cups().cupsDoRequest(v.http, jobs, "/")};
    // Without a list the loop does not run: `letzter` stays 0 and the queue is still reported as
    // Angenommen.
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
    // The job has already been handed over by now, so a server out of reach means an unknown
    // outcome, not a failed job as it would before sending.
    if (!v.http)
        return mit(Stand::Art::OhneBescheid, warteschlange, cups().cupsLastErrorString());
    const std::string ziel = uri(warteschlange);
    ipp_t* jobs = cups().ippNewRequest(IPP_OP_GET_JOBS);
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, ziel.c_str());
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    // "my-jobs" filters by the requesting user, so the user name has to go with it.
    cups().ippAddBoolean(jobs, IPP_TAG_OPERATION, "my-jobs", 1);
    cups().ippAddString(jobs, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    static const char* const merkmale[] = {"job-id",
                                           "job-name",
                                           "job-state",
                                           "job-printer-state-message",
                                           "job-state-reasons",
                                           "time-at-creation"};
    // Unless asked for more, a server returns little beyond the ids of the jobs, and title, state
    // and time would be missing.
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
        // The printer's message wins over the state reason in whichever order they arrive; the
        // reason "none" is ignored.
        std::string grund;
        long long zeit = 0;
    };
    Job bester;
    Job job;
    const auto nimm = [&] {
        // With `letzter` 41 and jobs 40, 42 and 43 all under the title sought, 40 is too old and
        // 43 beats 42, whatever order the server lists them in. A job without a creation time has
        // 0 and matches only when `seit` is not above 0.
        if (job.id > letzter && job.id > bester.id && job.name == titel && job.zeit >= seit)
            bester = job;
        // Emptied for the next group, so that an attribute missing there is not inherited from
        // this job.
        job = {};
    };
    for (ipp_attribute_t* a = cups().ippFirstAttribute(liste.ipp); a;
         a = cups().ippNextAttribute(liste.ipp)) {
        // CUPS separates groups by an attribute without a name. One that comes before the first
        // job does no harm, since the empty job's id 0 is never above `letzter`.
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
    // No separator follows the last group, so its job has to be taken here.
    nimm();
    if (bester.id == 0) {
        // No job arrived: the server refused it. Its reason is the queue's state.
        int egal = 0;
        Stand s = vorher(warteschlange, egal);
        // Even if the queue looks fine or gives no answer now, the job is not in it, so the result
        // stays a failure and keeps whatever reason vorher() found.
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
        // cupsDoRequest() would free the request; without a connection it is never called, so the
        // request is deleted here and the answer is null.
        Antwort drucker{w.http ? cups().cupsDoRequest(w.http, frage, "/")
                               : (cups().ippDelete(frage), static_cast<ipp_t*>(nullptr))};
        ipp_attribute_t* zustand =
            drucker.ipp ? cups().ippFindAttribute(drucker.ipp, "printer-state", IPP_TAG_ENUM)
                        : nullptr;
        // If the queue's state cannot be learned, the job counts as accepted, as its own state
        // says.
        if (zustand && cups().ippGetInteger(zustand, 0) == IPP_PSTATE_STOPPED)
            return mit(Stand::Art::Angehalten, warteschlange,
                       textVon(drucker.ipp, "printer-state-message"));
        return mit(Stand::Art::Angenommen, warteschlange);
    }
    default: // stopped, cancelled, aborted
        // A job whose state was missing from the answer still has 0 and ends here too.
        return mit(Stand::Art::Fehlgeschlagen, warteschlange,
                   bester.grund.empty() ? "job-canceled-by-system" : bester.grund);
    }
}

#endif

} // namespace druckserver
