/*
 * Keeps the registered controllers in one list and, each frame, drops emptied entries, sorts again
 * if needed and updates the active ones from front to back. Controllers come in through the static
 * methods, which do nothing without an instance. Registering or a sorting change only marks the
 * list dirty, so a walk in progress is never reordered.
 */
#include "kits/button/touch_controller_scheduler.h"

#include <algorithm>
#include <utility>

#include "kits/button/touch_button_controller.h"

namespace coilrun {

bool TouchControllerScheduler::TryToRegister(TouchButtonController* controller) {
    if (!Instance() || !controller) return false;
    Instance()->Register(*controller);
    return true;
}

bool TouchControllerScheduler::TryToUnregister(const TouchButtonController* controller) {
    if (!Instance() || !controller) return false;
    Instance()->Unregister(*controller);
    return true;
}

void TouchControllerScheduler::OnUpdateSorting(const TouchButtonController* controller) {
    if (Instance() && controller) Instance()->SetSortingDirty();
}

// The operands are swapped for a descending order: layer 2, order 0 against layer 1, order 9
// compares (1, 9) with (2, 0), which is less, so layer 2 goes first.
std::strong_ordering TouchControllerScheduler::CompareTouchController(const TouchButtonController& a,
                                                                      const TouchButtonController& b) {
    return std::pair(b.TouchSortingLayerID(), b.TouchSortingOrder()) <=>
           std::pair(a.TouchSortingLayerID(), a.TouchSortingOrder());
}

void TouchControllerScheduler::Update() {
    // Must come before the sort, whose comparison dereferences the entries.
    std::erase(touchControllersSortedByPriorities, nullptr);
    if (std::exchange(isSortingDirty, false)) SortTouchControllers();
    UpdateControllers();
}

void TouchControllerScheduler::Register(TouchButtonController& controller) {
    touchControllersSortedByPriorities.emplace_back(controller);
    SetSortingDirty();
}

void TouchControllerScheduler::Unregister(const TouchButtonController& controller) {
    // Only emptied: the list may be in the middle of a walk.
    for (auto& entry : touchControllersSortedByPriorities) {
        if (entry == &controller) entry = nullptr;
    }
}

void TouchControllerScheduler::SortTouchControllers() {
    std::ranges::stable_sort(touchControllersSortedByPriorities, [](const auto& a, const auto& b) {
        return std::is_lt(CompareTouchController(*a, *b));
    });
}

void TouchControllerScheduler::UpdateControllers() {
    // The walk uses an index and the starting size because an update may register a controller:
    // the vector may then reallocate, and the newcomer waits for the next frame.
    const std::size_t count = touchControllersSortedByPriorities.size();
    for (std::size_t i = 0; i < count; ++i) {
        TouchButtonController* controller = touchControllersSortedByPriorities[i];
        if (controller && controller->Object().ActiveInHierarchy()) controller->UpdateController();
    }
}

}  // namespace coilrun
