#pragma once

#include <string>

class QWidget;

// The names that screen readers read for the controls of "Kursanpassung".
namespace form3_namen {

void richteEin(QWidget* fenster);

// Names the rate field after the two units, as far as they have names.
void nenneKurs(QWidget* fenster, const std::string& name1, const std::string& name2);

} // namespace form3_namen
