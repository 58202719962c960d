#pragma once

class QAbstractItemView;

// The context menu of a list (its actions()) opens by keyboard too: the Menu key and
// Shift+F10 open it at the selected row, or at the top of the list when none is selected.
namespace kontextmenue {

void perTaste(QAbstractItemView* liste);

} // namespace kontextmenue
