#pragma once

#include "core/print/druckauftrag.h"

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the print server (CUPS) says of a queue and of the job the program handed it. Every
// question waits at most 30 s for the server. Without CUPS (Windows) nothing is asked and
// every answer is KeinServer.
namespace druckserver {

inline constexpr int WarteMs = 30000;

// Whether Qt's own questions to the print server (its printers, when the print options open
// or Qt's print dialog does) come back: false only for a server that takes the connection
// and does not answer within WarteMs. A server that is not there at all, or no CUPS, is
// quickly told: true.
bool antwortet();

// Before a job: whether the queue is there, reachable and takes jobs. `letzter` gets the
// highest job id the server knows of the queue, so that the job after it is found.
druckauftrag::Auftragsstand vorher(const std::string& warteschlange, int& letzter);

// Whether the program hands jobs to queues itself (sende): where the print server is CUPS.
bool sendetSelbst();

// A job for a queue: a PDF file, its title and the options of the printer (name, value), as
// CUPS takes them.
struct Sendung {
    std::string warteschlange;
    std::string titel;
    std::string datei;
    std::vector<std::pair<std::string, std::string>> optionen;
    std::function<void()> vorDemSenden; // the tests' hook (VorDemSenden), taken when made
};

// Hands the job to its queue and gives the server's answer: Angenommen with the job's id in
// `job`, or why not; OhneBescheid when the server has not answered within WarteMs (it may
// have taken the job). Once `aufhoeren` is set, nothing more is sent, and a job the server
// takes after that is withdrawn (Fehlgeschlagen).
druckauftrag::Auftragsstand sende(const Sendung& sendung, const std::atomic<bool>& aufhoeren,
                                  int& job);

// For the tests: while it lives, each Sendung made (warteschlangendruck::von) runs `hook`
// on the sending thread just before its job is handed over.
class VorDemSenden {
public:
    explicit VorDemSenden(std::function<void()> hook);
    ~VorDemSenden();
    VorDemSenden(const VorDemSenden&) = delete;
    VorDemSenden& operator=(const VorDemSenden&) = delete;
    static std::function<void()> jetzt();
};

// After the job was handed over: the newest job of this user in the queue after `letzter`
// under `titel`, made at `seit` or later (seconds since 1970; 0: any time), and its state.
// The job handed over by sende() is the one of id `letzter` + 1 and after.
druckauftrag::Auftragsstand nachher(const std::string& warteschlange, const std::string& titel,
                                    int letzter, long long seit = 0);

} // namespace druckserver
