#pragma once

#include <cups/cups.h>

// The print server's library, loaded at the first question to the server rather than with
// the program: with it come TLS, Kerberos and mDNS, all before the main window could show.
namespace cupsbibliothek {

// The functions the program asks the server with, by their own names.
struct Cups {
    decltype(&::cupsDoFileRequest) cupsDoFileRequest;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::cupsEncodeOptions2) cupsEncodeOptions2;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsUser) cupsUser;
    decltype(&::httpAssembleURIf) httpAssembleURIf;
    decltype(&::httpClose) httpClose;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::ippAddBoolean) ippAddBoolean;
    decltype(&::ippAddInteger) ippAddInteger;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippGetBoolean) ippGetBoolean;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippGetName) ippGetName;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippPort) ippPort;
};

// The library's functions, loaded once, from any thread; nullptr where it cannot be loaded.
const Cups* cups();

} // namespace cupsbibliothek
