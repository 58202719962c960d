/*
 * Builds the XML text of a rate file with one day, into which a caller can put its own day and its
 * own rate elements.
 */
#pragma once

#include <string>

// A daily file in the bank's form: the attributes in single quotes, as the bank writes them.
inline std::string ezbBeispiel(const std::string& tag = "2026-12-18",
                               const std::string& kurse = "<Cube currency='USD' rate='1.0876'/>"
                                                          "<Cube currency='JPY' rate='157.23'/>"
                                                          "<Cube currency='CNY' rate='7.8934'/>") {
    // Both arguments go in unescaped, so a test can pass broken values too. Tests also search this
    // text for exact pieces, tabs and line breaks included, so a change of layout here can break
    // them.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>Die Bank</gesmes:name>\n\t</gesmes:Sender>\n"
           "\t<Cube>\n\t\t<Cube time='" +
           tag + "'>\n\t\t\t" + kurse + "\n\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}
