/*
 * Loads the CUPS library at run time and fills a table with the addresses of its functions. The
 * first call of cups() does the work, and later calls return the same result, a failure included,
 * so a library installed meanwhile is not noticed until the program restarts.
 */
#include "gui/print/cupsbibliothek.h"

#include "core/common/nachladen.h"

#include <dlfcn.h>

namespace cupsbibliothek {
namespace {

const Cups* lade() {
    // The name of Debian's libcups2, which the program's package depends on.
    void* bibliothek = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek)
        return nullptr;
    // Static, because the returned pointer is used long after this function ends; the library
    // stays open for the same reason.
    static Cups c;
// Uses the name twice, as member and as symbol: cupsUser fills c.cupsUser from "cupsUser".
#define WANDLEX_HOLE(name) nachladen::hole(bibliothek, c.name, #name)
    // One missing function makes the whole load fail, so callers need not test single pointers. A
    // new member of Cups must be added here too, or it stays null.
    const bool alle =
        WANDLEX_HOLE(cupsDoFileRequest) && WANDLEX_HOLE(cupsDoRequest) &&
        WANDLEX_HOLE(cupsEncodeOptions2) && WANDLEX_HOLE(cupsEncryption) &&
        WANDLEX_HOLE(cupsLastError) && WANDLEX_HOLE(cupsLastErrorString) &&
        WANDLEX_HOLE(cupsServer) && WANDLEX_HOLE(cupsUser) && WANDLEX_HOLE(httpAssembleURIf) &&
        WANDLEX_HOLE(httpClose) && WANDLEX_HOLE(httpConnect2) && WANDLEX_HOLE(httpSetTimeout) &&
        WANDLEX_HOLE(ippAddBoolean) && WANDLEX_HOLE(ippAddInteger) && WANDLEX_HOLE(ippAddString) &&
        WANDLEX_HOLE(ippAddStrings) && WANDLEX_HOLE(ippDelete) && WANDLEX_HOLE(ippFindAttribute) &&
        WANDLEX_HOLE(ippFirstAttribute) && WANDLEX_HOLE(ippGetBoolean) &&
        WANDLEX_HOLE(ippGetInteger) && WANDLEX_HOLE(ippGetName) && WANDLEX_HOLE(ippGetString) &&
        WANDLEX_HOLE(ippNewRequest) && WANDLEX_HOLE(ippNextAttribute) && WANDLEX_HOLE(ippPort);
#undef WANDLEX_HOLE
    return alle ? &c : nullptr;
}

} // namespace

const Cups* cups() {
    // The language runs this initialisation once, even when several threads arrive together.
    static const Cups* const geladen = lade();
    return geladen;
}

} // namespace cupsbibliothek
