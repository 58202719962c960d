#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8. A "character" is one code point; a byte that starts no valid
// sequence counts as one character of its own, so any byte string has a defined length.
namespace text {

// Length in bytes of the character that starts at byte pos (pos < s.size()).
std::size_t zeichenLaenge(std::string_view s, std::size_t pos);

std::size_t zeichenAnzahl(std::string_view s);

// The code point of the character that starts at byte pos; a byte that starts no valid
// sequence gives U+FFFD.
char32_t zeichenAn(std::string_view s, std::size_t pos);

// The first n characters of s: how short texts of fixed capacity are cut on assignment.
// The cut falls between two whole characters as the user sees them: where the first
// character left out would belong to the last one kept (a combining mark to its base, the
// parts of an emoji joined together or given a skin tone, the second half of a flag), that
// whole character is left out as well.
std::string kappen(std::string_view s, std::size_t n);

} // namespace text

// A text of fixed capacity in characters, cut on assignment.
template <std::size_t Kapazitaet> class Kurztext {
public:
    Kurztext() = default;
    Kurztext(std::string_view s) : m_text(text::kappen(s, Kapazitaet)) {}
    Kurztext(const char* s) : Kurztext(std::string_view(s)) {}
    Kurztext(const std::string& s) : Kurztext(std::string_view(s)) {}

    const std::string& str() const { return m_text; }
    operator const std::string&() const { return m_text; }
    bool empty() const { return m_text.empty(); }

    friend bool operator==(const Kurztext& a, const Kurztext& b) = default;

private:
    std::string m_text;
};
