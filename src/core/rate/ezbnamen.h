#pragma once

#include <string>
#include <string_view>

// German names of the currencies the bank has quoted against the euro since 1999.
namespace ezbnamen {

// The German name of an ISO code; empty for a code the table does not know.
std::string_view name(std::string_view code);
// The name, or the code alone where the table has none.
std::string nameOderCode(std::string_view code);

} // namespace ezbnamen
