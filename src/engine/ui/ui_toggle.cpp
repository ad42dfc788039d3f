/*
 * Flips a toggle and keeps at most one selected per group.
 */
#include "engine/ui/ui_toggle.h"

#include <utility>

namespace coilrun {

void UIToggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (on && group) {
        UIToggle* previous = std::exchange(group->selected, this);
        // `previous` can be this toggle, since switching off leaves `selected` as it was.
        if (previous && previous != this) previous->SetOn(false);
    }
    onStateChange.Raise();
    onValueChange.Raise(value);
}

}  // namespace coilrun
