#pragma once

#include "core/rate/ezbdatei.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a row of the bank's rates puts into the rate dialog's fields.
namespace ezbwahl {

constexpr long double DmJeEuro = 1.95583L;

// Does the variant offer the bank's rates? The dollar variant and the free currency variant.
bool bietetKurse(std::uint8_t typ);
// The dollar variant takes only the US dollar; it has no base choice.
bool nimmtNurDollar(std::uint8_t typ);
// Can the row of `code` be taken in the variant?
bool nehmbar(std::uint8_t typ, std::string_view code);

// The texts for the dialog's fields, as a user would type them.
struct Wahl {
    long double wert = 0.0L; // the rate before it is fitted into the field
    std::string kurs;
    bool mitNamen = false;
    std::string name1, kurz1, name2, kurz2;
};

// `basis` is empty for the euro, else the code of the base currency (the free variant only).
std::optional<Wahl> waehle(std::uint8_t typ, const ezbdatei::Tageskurse& kurse,
                           std::string_view code, std::string_view basis = {});

// A rate in at most the rate field's 11 characters, rounded kaufmännisch to fit, with the
// user's decimal separator and without trailing zeros.
std::string feldtext(long double kurs);
// The file's digits where they fit into the field, else the value rounded to fit.
std::string feldtext(const ezbdatei::Kurs& kurs);

// "EZB-Referenzkurs vom 18.12.2026": the origin that travels with a taken rate.
std::string herkunft(const Datum& tag);

} // namespace ezbwahl
