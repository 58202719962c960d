#pragma once

struct TDatenblatt;
class QWidget;

// The names that screen readers read for the controls of the two-unit sheet.
namespace form2_namen {

// Once, when the window is built: the fixed names and the labels that name the fields.
void richteEin(QWidget* fenster);
// Whenever the data sheet changes: the names that carry the units.
void folge(QWidget* fenster, const TDatenblatt& blatt);

} // namespace form2_namen
