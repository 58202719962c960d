#pragma once

class QWidget;

// The names that screen readers read for the controls of the two-unit sheet, beside those
// that the sheet frame gives.
namespace form2_namen {

// Once, when the window is built: the fixed names and the labels that name the fields.
void richteEin(QWidget* fenster);

} // namespace form2_namen
