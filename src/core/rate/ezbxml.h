#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The small part of XML that the bank's daily file uses, read strictly: an optional
// declaration in UTF-8, comments, elements with quoted attributes, text with the five
// predefined entities. A document type, CDATA, processing instructions, numeric character
// references and anything malformed end the reading with a reason.
namespace ezbxml {

struct Attribut {
    std::string name, wert;
};

struct Ereignisse {
    // An element starts (`leer` for <a/>); false stops the reading with the reason set.
    std::function<bool(const std::string& name, const std::vector<Attribut>& attribute, bool leer)>
        anfang;
    std::function<bool(const std::string& name)> ende;
    std::function<bool(const std::string& text)> text; // never empty, whitespace included
};

// True when the whole document was read and every handler agreed; else `grund` says why.
bool lies(std::string_view dokument, const Ereignisse& ereignisse, std::string& grund);

} // namespace ezbxml
