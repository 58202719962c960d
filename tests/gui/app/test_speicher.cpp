// Long use: opening and closing every window a thousand times and building norm lists
// again and again must not let the resident memory grow.
#include "gui/app/programm.h"
#include "gui/print/form4.h"
#include "gui/rate/form3.h"
#include "gui/rate/massstabdialog.h"
#include "gui/sheet/form2.h"
#include "gui/temperature/form5.h"
#include "gui/windchill/form6.h"
#include "support/fenstertest.h"

#include <QAbstractButton>
#include <QTest>
#include <fstream>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MitAdressSanitizer = true; // its quarantine holds freed memory on purpose
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MitAdressSanitizer = true;
#else
constexpr bool MitAdressSanitizer = false;
#endif
#else
constexpr bool MitAdressSanitizer = false;
#endif

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string wort;
    while (status >> wort)
        if (wort == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

void klicke(QWidget* fenster, const char* knopf) {
    if (auto* k = fenster->findChild<QAbstractButton*>(QString::fromLatin1(knopf)))
        QTest::mouseClick(k, Qt::LeftButton);
}

void runde(Programm& p, int i) {
    p.sitzung.Typ = static_cast<std::uint8_t>(i % 2 ? 11 : 23);
    p.form2().oeffneModal();
    if (i % 50 == 0)
        klicke(&p.form2(), "Button4"); // norm list of 500 records
    p.form4().oeffneModal();
    p.form4().close();
    p.form2().close();

    p.form3().Uebernahme = true;
    p.form3().oeffneModal();
    p.form3().close();

    p.sitzung.Typ = static_cast<std::uint8_t>(41 + i % 4);
    p.form5().oeffneModal();
    if (i % 50 == 25)
        klicke(&p.form5(), "Button5"); // norm list of the current scale
    p.form5().close();

    p.sitzung.Typ = 45;
    p.form6().oeffneModal();
    if (i % 50 == 10)
        klicke(&p.form6(), "Button5"); // the chart's 192 records
    p.form6().close();

    p.massstab().oeffneModal();
    p.massstab().close();
    QCoreApplication::processEvents();
}

TEST(Speicher, waechstNichtBeiLangemGebrauch) {
    Programm programm;
    const int runden = MitAdressSanitizer ? 150 : 1000;
    const int einlauf = runden / 10; // caches of fonts and styles fill during the first rounds
    for (int i = 0; i < einlauf; ++i)
        runde(programm, i);
    const long vorher = residentKb();
    for (int i = einlauf; i < runden; ++i)
        runde(programm, i);
    const long nachher = residentKb();
    ASSERT_GT(vorher, 0);
    RecordProperty("RSS_vorher_kB", static_cast<int>(vorher));
    RecordProperty("RSS_nachher_kB", static_cast<int>(nachher));
    if (!MitAdressSanitizer) {
        EXPECT_LT(nachher - vorher, 4096)
            << "grew from " << vorher << " kB to " << nachher << " kB";
    }
}

} // namespace
