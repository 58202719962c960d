// What the main window does not need comes into the process when it is first needed: the
// print server's library at the first question to the server, the Excel library with the
// first workbook, the sound library at the first sound. Each would cost the start its time.
#include "core/common/signal.h"
#include "gui/app/form1.h"
#include "gui/app/programm.h"
#include "gui/print/druckserver.h"
#include "support/fenstertest.h"
#include "support/tempordner.h"

#ifdef WANDLEX_XLSX
#include "core/common/xlsxtabelle.h"
#endif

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

#ifdef WANDLEX_XLSX
TEST(ErstBeiBedarf, excelBibliothekMitDerErstenMappe) {
    Programm programm;
    programm.form1().show();
    fenstertest::verarbeite();
    ASSERT_FALSE(geladen("libxlsxwriter.so.4"));
    Tempordner ordner;
    tabellentext::Tabelle tabelle;
    tabelle.kopf = {"DM"};
    tabelle.zeilen = {{"1,00"}};
    EXPECT_TRUE(xlsxtabelle::schreibe(ordner.pfad() / "Liste.xlsx", tabelle));
    EXPECT_TRUE(geladen("libxlsxwriter.so.4"));
}
#endif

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
