/*
 * Hands out a table of libxlsxwriter's functions. With WANDLEX_XLSX_LADEN defined, the first call
 * of xlsx loads the shared library and looks up each function by name; otherwise the table holds
 * the addresses of the linked functions. Callers go through the same pointers either way.
 */
#include "core/common/xlsxbibliothek.h"

#ifdef WANDLEX_XLSX_LADEN
#include "core/common/nachladen.h"

#include <dlfcn.h>
#endif

namespace xlsxbibliothek {

#ifdef WANDLEX_XLSX_LADEN

namespace {

struct Geladen {
    Xlsx funktionen{};
    bool ok = false;
    std::string grund;
};

Geladen lade() {
    Geladen g;
    // The name of Debian's libxlsxwriter4, which the program's package depends on.
    void* bibliothek = ::dlopen("libxlsxwriter.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) {
        // dlerror may return null; the library's name then serves as the reason.
        const char* fehler = ::dlerror();
        g.grund = fehler ? fehler : "libxlsxwriter.so.4";
        return g;
    }
    Xlsx& x = g.funktionen;
#define WANDLEX_HOLE(name) nachladen::hole(bibliothek, x.name, #name)
    g.ok = WANDLEX_HOLE(workbook_new_opt) && WANDLEX_HOLE(workbook_add_worksheet) &&
           WANDLEX_HOLE(workbook_add_format) && WANDLEX_HOLE(workbook_close) &&
           WANDLEX_HOLE(format_set_align) && WANDLEX_HOLE(format_set_num_format) &&
           WANDLEX_HOLE(worksheet_write_number) && WANDLEX_HOLE(worksheet_write_string) &&
           WANDLEX_HOLE(worksheet_set_column);
#undef WANDLEX_HOLE
    if (!g.ok)
        g.grund = "libxlsxwriter.so.4 lacks a function this program needs";
    // The library stays open, since the pointers in g lead into it.
    return g;
}

} // namespace

const Xlsx* xlsx(std::string* grund) {
    // A failure is kept as well: later calls give the same reason without another attempt.
    static const Geladen g = lade();
    if (!g.ok && grund)
        *grund = g.grund;
    return g.ok ? &g.funktionen : nullptr;
}

#else

const Xlsx* xlsx(std::string*) {
    // The order must match the members of Xlsx.
    static const Xlsx x{
        &::workbook_new_opt,       &::workbook_add_worksheet, &::workbook_add_format,
        &::workbook_close,         &::format_set_align,       &::format_set_num_format,
        &::worksheet_write_number, &::worksheet_write_string, &::worksheet_set_column};
    return &x;
}

#endif

} // namespace xlsxbibliothek
