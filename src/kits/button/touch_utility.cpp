/*
 * Looks up fingers in the current input and lets a switch turn multi-touch off on top of the
 * input's own setting.
 */
#include "kits/button/touch_utility.h"

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

LaunchState<bool> deactivateMultiTouch;

}  // namespace

bool TouchUtility::DeactivateMultiTouch() {
    return *deactivateMultiTouch;
}

void TouchUtility::SetDeactivateMultiTouch(bool value) {
    *deactivateMultiTouch = value;
}

bool TouchUtility::MultiTouchEnabled() {
    return Input::MultiTouchEnabled() && !DeactivateMultiTouch();
}

// The phase is not checked, so callers test IsDown themselves.
std::optional<Touch> TouchUtility::TryGetTouchByFingerId(int fingerId) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == fingerId) return touch;
    }
    return std::nullopt;
}

}  // namespace coilrun
