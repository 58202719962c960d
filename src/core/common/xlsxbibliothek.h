#pragma once

#include <string>
#include <xlsxwriter.h>

// libxlsxwriter where the system has it as a shared library (Linux): loaded with the first
// workbook rather than with the program, whose start does without it. The Windows build
// links its static one.
namespace xlsxbibliothek {

// The functions a workbook is written with, by their own names.
struct Xlsx {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_set_column) worksheet_set_column;
};

// The library's functions, loaded once; nullptr where it cannot be loaded, and then `grund`
// (where given) gets the loader's reason.
const Xlsx* xlsx(std::string* grund = nullptr);

} // namespace xlsxbibliothek
