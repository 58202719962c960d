#pragma once

#include "core/common/ganzdatei.h"
#include "core/common/tabellentext.h"

#include <cstddef>
#include <filesystem>

// The result lists as an Excel workbook (.xlsx): one sheet, a header row of the unit
// symbols as text, then one row per record. A field that reads as a number (the list's
// fixed-point text, with the decimal separator the lists show) is stored as a number with
// its own count of decimals as the number format, unless it has more significant digits
// than a spreadsheet's number holds exactly (15): then it is stored as the text the list
// shows, right-aligned, rather than falsified. Anything else is stored as text, so a symbol
// never becomes a formula. The columns are as wide as their widest text.
//
// Only built where libxlsxwriter is found (WANDLEX_XLSX is defined then).
namespace xlsxtabelle {

// Writes the workbook as the file `ziel`, whole or not at all; an existing file of that name
// is replaced only as `vorhanden` allows (see ganzdatei).
ganzdatei::Ergebnis schreibe(const std::filesystem::path& ziel,
                             const tabellentext::Tabelle& tabelle,
                             ganzdatei::Vorhanden vorhanden = ganzdatei::Vorhanden::Behalten);

// Whether `datei` reads back as a whole workbook of this kind: every part present, unpacked
// to the length and checksum its directory gives and ending as XML does, and the sheet
// holding `zellen` cells.
bool istGanz(const std::filesystem::path& datei, std::size_t zellen);

} // namespace xlsxtabelle
