/*
 * Looks up the German name of a currency code in a fixed table. A miss gives an empty view, which
 * nameOderCode turns into the code itself, so that a currency missing from the table can still be
 * shown.
 */
#include "core/rate/ezbnamen.h"

#include <array>
#include <utility>

namespace ezbnamen {

namespace {

// Sorted by code for the reader only, as the search does not depend on it. The size is written out
// and has to grow with each new entry, or the initializer no longer compiles.
constexpr std::array<std::pair<std::string_view, std::string_view>, 43> Namen = {{
    {"AUD", "Australischer Dollar"},
    {"BGN", "Bulgarischer Lew"},
    {"BRL", "Brasilianischer Real"},
    {"CAD", "Kanadischer Dollar"},
    {"CHF", "Schweizer Franken"},
    {"CNY", "Chinesischer Renminbi Yuan"},
    {"CYP", "Zypern-Pfund"},
    {"CZK", "Tschechische Krone"},
    {"DKK", "Dänische Krone"},
    {"EEK", "Estnische Krone"},
    {"EUR", "Euro"},
    {"GBP", "Pfund Sterling"},
    {"GRD", "Griechische Drachme"},
    {"HKD", "Hongkong-Dollar"},
    {"HRK", "Kroatische Kuna"},
    {"HUF", "Ungarischer Forint"},
    {"IDR", "Indonesische Rupiah"},
    {"ILS", "Israelischer Schekel"},
    {"INR", "Indische Rupie"},
    {"ISK", "Isländische Krone"},
    {"JPY", "Japanischer Yen"},
    {"KRW", "Südkoreanischer Won"},
    {"LTL", "Litauischer Litas"},
    {"LVL", "Lettischer Lats"},
    {"MTL", "Maltesische Lira"},
    {"MXN", "Mexikanischer Peso"},
    {"MYR", "Malaysischer Ringgit"},
    {"NOK", "Norwegische Krone"},
    {"NZD", "Neuseeland-Dollar"},
    {"PHP", "Philippinischer Peso"},
    {"PLN", "Polnischer Złoty"},
    {"ROL", "Rumänischer Leu (alt)"},
    {"RON", "Rumänischer Leu"},
    {"RUB", "Russischer Rubel"},
    {"SEK", "Schwedische Krone"},
    {"SGD", "Singapur-Dollar"},
    {"SIT", "Slowenischer Tolar"},
    {"SKK", "Slowakische Krone"},
    {"THB", "Thailändischer Baht"},
    {"TRL", "Türkische Lira (alt)"},
    {"TRY", "Türkische Lira"},
    {"USD", "US-Dollar"},
    {"ZAR", "Südafrikanischer Rand"},
}};

} // namespace

// Compares exactly, so "usd" finds nothing. The view points into a string literal and stays valid
// after `code` is gone.
std::string_view name(std::string_view code) {
    for (const auto& [c, n] : Namen)
        if (c == code)
            return n;
    return {};
}

// Returns its own copy, because the fallback would otherwise refer to the caller's characters.
std::string nameOderCode(std::string_view code) {
    const std::string_view n = name(code);
    return std::string(n.empty() ? code : n);
}

} // namespace ezbnamen
