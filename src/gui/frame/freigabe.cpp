/*
 * Clears the focus in a full pass before disabling; the pointers must not be null.
 */
#include "gui/frame/freigabe.h"

namespace freigabe {

void setze(const std::vector<QWidget*>& steuer, bool an) {
    if (!an)
        for (QWidget* w : steuer)
            if (w->hasFocus())
                w->clearFocus();
    for (QWidget* w : steuer)
        w->setEnabled(an);
}

} // namespace freigabe
