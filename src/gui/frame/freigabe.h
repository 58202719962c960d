#pragma once

#include <QWidget>
#include <vector>

namespace freigabe {

// Enables or disables a window's controls. A disabled control would hand its focus on along
// the Tab chain, maybe into a field whose entry changes the current input; the focus is taken
// away instead and comes back by the window's own rule when work resumes.
void setze(const std::vector<QWidget*>& steuer, bool an);

} // namespace freigabe
