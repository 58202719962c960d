#pragma once

class QWidget;

// The names that screen readers read for the controls of "Daten ausdrucken".
namespace form4_namen {

void richteEin(QWidget* fenster);

} // namespace form4_namen
