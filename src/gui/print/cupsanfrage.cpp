/*
 * Wraps the steps that requests to the CUPS server share: opening and closing a connection,
 * building a queue's address and reading answers. The calls go through the function table of the
 * loaded library, so that must have been found first.
 */
#include "gui/print/cupsanfrage.h"

#include "gui/print/druckserver.h"

namespace cupsanfrage {

namespace {

int abbrechen(http_t*, void*) {
    return 0; // a server that has not answered within the timeout is not waited for
}

} // namespace

const cupsbibliothek::Cups& cups() {
    return *cupsbibliothek::cups();
}

Verbindung::Verbindung() {
    // Leaves `http` null when no connection is made, so users must check it.
    http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                               cups().cupsEncryption(), 1, druckserver::WarteMs, nullptr);
    // This call takes seconds, the one above milliseconds: 2500 would become 2.5.
    if (http)
        cups().httpSetTimeout(http, druckserver::WarteMs / 1000.0, abbrechen, nullptr);
}

Verbindung::~Verbindung() {
    if (http)
        cups().httpClose(http);
}

std::string uri(const std::string& warteschlange) {
    char text[HTTP_MAX_URI];
    // Encodes characters a URI can't hold, so a space in the queue's name becomes %20; port 0
    // leaves the port out.
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, text, sizeof text, "ipp", nullptr, "localhost", 0,
                            "/printers/%s", warteschlange.c_str());
    return text;
}

std::string textVon(ipp_t* ipp, const char* name) {
    // IPP_TAG_ZERO accepts an attribute of any type. The text is returned as a copy, so it
    // outlives the answer.
    ipp_attribute_t* a = cups().ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    const char* t = a ? cups().ippGetString(a, 0, nullptr) : nullptr;
    return t ? t : "";
}

bool keineAntwort(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL ||
           status == IPP_STATUS_ERROR_TIMEOUT;
}

} // namespace cupsanfrage
