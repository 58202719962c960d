#pragma once

#include "core/common/datum.h"
#include "core/print/druckflaeche.h"
#include "core/print/drucklayout.h"

#include <string>

// The small lines under the top line of every printed page: the day it was printed, on
// the left, and where the sheet's rate came from, on the right.
namespace druckvermerk {

// "Gedruckt am 19.12.2026".
std::string druckdatum(const Datum& heute);

void zeichne(Druckflaeche& drucker, const Drucklayout& layout, const std::string& druckdatum,
             const std::string& herkunft);

} // namespace druckvermerk
