#pragma once

#include <string>
#include <string_view>
#include <vector>

// The result lists as text for other programs: the clipboard (fields between tabs) and CSV
// files as German spreadsheets open them (semicolons, UTF-8 with byte-order mark, CRLF).
// Values keep the decimal separator the lists show; the blanks that align them are dropped.
namespace tabellentext {

struct Tabelle {
    std::vector<std::string> kopf;                // the unit symbols, one per list
    std::vector<std::vector<std::string>> zeilen; // the records, each the lines of all lists
};

// A list line without the blanks around it.
std::string feld(std::string_view zeile);

// One record for the clipboard: its fields between tabs, no line end.
std::string datensatz(const std::vector<std::string>& felder);

// The header line, then every record, each line ended by a line feed.
std::string alle(const Tabelle& tabelle);

// The same table as a CSV file's bytes. A field holding a semicolon, a quote or a line
// break is quoted. A field that a spreadsheet would take for a formula (it starts with
// "=", "+", "@", a tab, a carriage return, or "-" without being a negative number) gets an
// apostrophe in front, so that it is read as text.
std::string csv(const Tabelle& tabelle);

inline constexpr std::string_view Bom = "\xEF\xBB\xBF";

} // namespace tabellentext
