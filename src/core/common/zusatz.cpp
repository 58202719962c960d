/*
 * Defines the shared message text and a signed 32-bit maximum.
 */
#include "core/common/zusatz.h"

std::string Meldung;

std::int32_t Maximum(std::int32_t a, std::int32_t b) {
    return b < a ? a : b;
}
