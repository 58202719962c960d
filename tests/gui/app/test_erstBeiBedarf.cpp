// What the main window does not need comes into the process when it is first needed: the
// print server's library at the first question to the server, the sound library at the
// first sound. Either would cost the start its time.
#include "core/common/signal.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/print/druckserver.h"
#include "support/fenstertest.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <dlfcn.h>

namespace {

bool geladen(const char* bibliothek) {
    void* h = ::dlopen(bibliothek, RTLD_NOW | RTLD_NOLOAD);
    if (h)
        ::dlclose(h);
    return h != nullptr;
}

TEST(ErstBeiBedarf, druckserverBibliothekMitDerErstenFrage) {
    Programm programm;
    programm.form1().show();
    fenstertest::verarbeite();
    ASSERT_FALSE(geladen("libcups.so.2"));
    int letzter = 0;
    druckserver::vorher("Wandlex-Test", letzter);
    EXPECT_TRUE(geladen("libcups.so.2"));
}

TEST(ErstBeiBedarf, tonbibliothekMitDemErstenTon) {
    Programm programm;
    programm.form1().show();
    fenstertest::verarbeite();
    ASSERT_FALSE(geladen("libcanberra.so.0"));
    Signal(ton::Information, true);
    EXPECT_TRUE(geladen("libcanberra.so.0"));
}

} // namespace
#endif
