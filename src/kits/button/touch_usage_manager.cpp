/*
 * Maps each touch index to the controllers using it, with a second map for exclusive use.
 * Controllers add themselves when a touch starts and remove themselves when it stops, and searches
 * consult the exclusive map before taking a touch. Cancelling walks a copy, because each cancelled
 * controller edits the maps.
 */
#include "kits/button/touch_usage_manager.h"

#include "kits/button/touch_button_controller.h"

namespace coilrun {

bool TouchUsageManager::IsTouchUsedExclusively(int touchIndex) {
    return Instance() && Instance()->usedExclusivelyTouches.ContainsKey(touchIndex);
}

void TouchUsageManager::StartUseTouch(int touchIndex, TouchButtonController& controller, bool exclusively) {
    if (!Instance()) return;
    Instance()->usedTouches.Add(touchIndex, controller);
    if (exclusively) Instance()->usedExclusivelyTouches.Add(touchIndex, controller);
}

void TouchUsageManager::StopUseTouch(int touchIndex, TouchButtonController& controller) {
    if (!Instance()) return;
    Instance()->usedTouches.Remove(touchIndex, controller);
    Instance()->usedExclusivelyTouches.Remove(touchIndex, controller);
}

void TouchUsageManager::CancelOtherUsedTouches(int touchIndex, const TouchButtonController& caller,
                                               bool onlyLesserPriorities) {
    if (!Instance()) return;
    // A cancelled controller leaves the set, so a copy is walked.
    const auto& users = *Instance()->usedTouches.GetValues(touchIndex, true);
    auto& stack = Instance()->toCancel;
    const std::size_t first = stack.size();
    stack.insert(stack.end(), users.begin(), users.end());
    // Indexed, since a nested call may grow the vector and move its elements.
    for (std::size_t i = first; i < stack.size(); ++i) {
        TouchButtonController* user = stack[i];
        if (!user || user == &caller) continue;
        // For a caller with order 3, a user with order 5 is cancelled and one with order 3 is
        // kept.
        if (!onlyLesserPriorities || user->TouchSortingOrder() > caller.TouchSortingOrder())
            user->CancelTouch();
    }
    // Drops only this call's entries, so an outer call still finds its own.
    stack.resize(first);
}

}  // namespace coilrun
