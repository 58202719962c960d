#pragma once

class QWidget;

// The names that screen readers read for the controls of "Kursanpassung".
namespace form3_namen {

void richteEin(QWidget* fenster);

} // namespace form3_namen
