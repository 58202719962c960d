#pragma once

#include "core/sitzung/satzliste.h"

#include <QCollator>

// The order of the result lists: German, case-insensitive. The sorted list boxes and the
// session's records sort by the same.
namespace sortierung {

QCollator listen();
Satzliste::Sortierung fuerSaetze();

} // namespace sortierung
