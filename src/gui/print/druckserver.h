#pragma once

#include "core/print/druckauftrag.h"

#include <string>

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

// After the job was handed over: the newest job of this user in the queue after `letzter`
// under `titel`, made at `seit` or later (seconds since 1970; 0: any time), and its state.
druckauftrag::Auftragsstand nachher(const std::string& warteschlange, const std::string& titel,
                                    int letzter, long long seit = 0);

} // namespace druckserver
