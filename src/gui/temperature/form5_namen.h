#pragma once

class QWidget;

// The names that screen readers read for the controls of the temperature sheet, beside
// those that the sheet frame gives.
namespace form5_namen {

void richteEin(QWidget* fenster);

} // namespace form5_namen
