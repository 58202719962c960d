#pragma once

#include "core/print/druckauftrag.h"
#include "gui/print/cupsbibliothek.h"

#include <string>

// What every question to the print server needs: a connection that waits at most
// druckserver::WarteMs, the queue's address, the answer freed after use.
namespace cupsanfrage {

// Reached only once cupsbibliothek::cups() found the library.
const cupsbibliothek::Cups& cups();

struct Verbindung {
    Verbindung();
    ~Verbindung();
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;
    http_t* http = nullptr;
};

// "ipp://localhost/printers/<queue>".
std::string uri(const std::string& warteschlange);

struct Antwort {
    ipp_t* ipp = nullptr;
    ~Antwort() { cups().ippDelete(ipp); }
};

// The first text of an attribute, empty when there is none.
std::string textVon(ipp_t* ipp, const char* name);

// Whether an error means the server gave no answer, rather than its own refusal.
bool keineAntwort(ipp_status_t status);

inline druckauftrag::Auftragsstand mit(druckauftrag::Auftragsstand::Art art,
                                       const std::string& warteschlange, std::string grund = {}) {
    return {art, warteschlange, std::move(grund)};
}

} // namespace cupsanfrage
