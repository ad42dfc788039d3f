// How a `TouchButtonController` finds a touch, follows it and ends it.

#include <algorithm>

#include "engine/core/time.h"
#include "kits/button/touch_button_controller.h"
#include "kits/button/touch_usage_manager.h"
#include "kits/button/touch_utility.h"
#include "kits/button/zones/touch_zone_base.h"

namespace coilrun {
namespace {

Switch MouseState(int button) {
    return Input::Mouse(static_cast<MouseButton>(button));
}

// A finger that is still listed but no longer down counts as absent, just like an unknown id.
std::optional<Vec2> FingerIfDown(int fingerId) {
    const std::optional<Touch> touch = TouchUtility::TryGetTouchByFingerId(fingerId);
    return touch && touch->IsDown() ? std::optional(touch->position) : std::nullopt;
}

std::optional<Vec2> MouseIfDown(int button) {
    return MouseState(button).held ? std::optional(Input::MousePosition()) : std::nullopt;
}

}  // namespace

// On failure the last position seen while down is kept, and EndTouch judges the release by it.
bool TouchButtonController::TouchInfos::TryToUpdateTouchPosition() {
    const std::optional<Vec2> position =
        touchInstigator == ETouchInstigator::Finger ? FingerIfDown(touchIndex) : MouseIfDown(touchIndex);
    if (position) touchPosition = *position;
    return position.has_value();
}

// The count is cleared one call after the time runs out. With a duration of 0.1 and frames of
// 0.04, three calls bring the time to 0.12 and the fourth resets the count.
void TouchButtonController::ProcessClickCount() {
    if (timeSinceLastClick >= clickCountRules.clickRemanenceDuration) {
        numberOfClick = 0;
    } else {
        timeSinceLastClick += Time::Delta();
    }
}

// The three tap modes are treated alike here.
bool TouchButtonController::TryToStartTheTouch() {
    return touchStartMode == ETouchStartMode::DontNeedToTap ? TryToTouch_DontNeedATap()
                                                            : TryToTouch_NeedATap();
}

// Fingers are tried before mouse buttons, and the search stops at the first one accepted, which is
// already stored in currentTouchInfos by then. Held leaves out a finger in its Began phase, so
// such a finger can be found that way only once its phase has moved on.
bool TouchButtonController::TryToFind(Wanted wanted) {
    const bool beginning = wanted == Wanted::Beginning;
    const auto takeFinger = [&](const Touch& touch) {
        return touch.IsDown() && (touch.phase == TouchPhase::Began) == beginning &&
               TryToGetTheTouchIfInTheZone(ETouchInstigator::Finger, touch.fingerId, touch.position);
    };
    const auto takeMouse = [&](int button) {
        return (beginning ? MouseState(button).wentDown : MouseState(button).held) &&
               TryToGetTheTouchIfInTheZone(ETouchInstigator::Mouse, button, Input::MousePosition());
    };
    return (TouchUtility::MultiTouchEnabled() && std::ranges::any_of(Input::Touches(), takeFinger)) ||
           std::ranges::any_of(clickFilter.mouseButtons, takeMouse);
}

bool TouchButtonController::TryToGetTheTouchIfInTheZone(ETouchInstigator instigator, int index,
                                                        Vec2 position) {
    if (!IsInTheTouchZone(position) || !CanTheTouchBeUsed(index)) return false;
    currentTouchInfos.StartTouch(instigator, index, position);
    return true;
}

// Skips the zone and exclusivity tests that a normal search makes. If a finger and a mouse button
// share the index, the finger wins; a mouse button must also be listed in the click filter.
bool TouchButtonController::TryToGetTheTouchIfDown(int index) {
    if (const auto finger = FingerIfDown(index); finger && TouchUtility::MultiTouchEnabled()) {
        currentTouchInfos.StartTouch(ETouchInstigator::Finger, index, *finger);
        return true;
    }
    const auto mouse = MouseIfDown(index);
    if (!mouse || std::ranges::count(clickFilter.mouseButtons, index) == 0) return false;
    currentTouchInfos.StartTouch(ETouchInstigator::Mouse, index, *mouse);
    return true;
}

bool TouchButtonController::CanTheTouchBeUsed(int index) {
    return !TouchUsageManager::IsTouchUsedExclusively(index);
}

bool TouchButtonController::IsInTheTouchZone(Vec2 position) const {
    return IsInTheTouchZone(position, touchZones, true) &&
           !IsInTheTouchZone(position, touchZonesExcluded, false);
}

// The value for an empty list depends on its role: no included zones must accept every point,
// while no excluded zones must reject none.
bool TouchButtonController::IsInTheTouchZone(Vec2 position, std::span<const Ref<TouchZoneBase>> zones,
                                             bool whenEmpty) {
    if (zones.empty()) return whenEmpty;
    return std::ranges::any_of(zones, [position](const TouchZoneBase* zone) {
        return !zone || zone->ContainsScreenPoint(position);
    });
}

void TouchButtonController::AddClick() {
    numberOfClick = SaturatingAdd(numberOfClick, 1);
    timeSinceLastClick = 0;
}

// With two clicks needed, the first tap raises the count to 1 and presses nothing, though its
// position is already recorded. A second one before the count is cleared makes it 2 and starts the
// touch.
bool TouchButtonController::StartTouchIfEnoughClick() {
    AddClick();
    if (!EnoughClick()) return false;
    StartTouch();
    return true;
}

void TouchButtonController::StartTouch() {
    StartUseCurrentTouch();
    hold.holdDuration = 0;
    touched = true;
    touchHasBeenCanceled = false;
    touchInterrupted = false;
    // Pressed last, so that anything reacting to the button finds the new touch fully set up.
    PressButton();
}

// Returns true while the touch goes on. A lifted finger returns early without setting the cancel
// flag, which leaves the outcome to IsTouchASuccess. The end type starts at Release each time, and
// the checks below replace it only for a swipe or a hold.
bool TouchButtonController::TryToUpdateCurrentTouchPosition() {
    touchEndType = ETouchEndType::Release;
    if (touchInterrupted || !currentTouchInfos.TryToUpdateTouchPosition()) return false;
    touchHasBeenCanceled = !IsTouchStillValidOnTouched();
    return !touchHasBeenCanceled && !HasTouchEnded();
}

bool TouchButtonController::IsTouchStillValidOnTouched() {
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenSwiped && swiping) {
        // Marking this as a swipe also stops EndTouch from moving on to another finger. Leaving
        // the zone keeps Release, so a transfer stays possible there.
        touchEndType = ETouchEndType::Swipe;
        return false;
    }
    return touchCancelationMode != ETouchCancelationMode::CancelWhenCursorOutOfZone ||
           IsInTheTouchZone(CurrentTouchPosition());
}

// Lifting is handled before this is reached, so only a hold or a swipe can end the touch here.
// EndOnHold ignores swipes.
bool TouchButtonController::HasTouchEnded() {
    if (touchEndMode == ETouchEndMode::EndOnHold) {
        if (HasHeldTheCurrentTouchLongEnough()) touchEndType = ETouchEndType::Hold;
    } else if (touchEndMode != ETouchEndMode::EndOnRelease && swiping) {
        touchEndType = ETouchEndType::Swipe;
    }
    return touchEndType != ETouchEndType::Release;
}

void TouchButtonController::EndTouch() {
    // The touch is given up before the search below, as the exclusivity test does not ask who
    // holds an index and would also turn down this controller's own.
    StopUseCurrentTouch();
    touched = false;
    // A search for another finger moves the position, so the outcome is settled first.
    const bool succeeded = !touchHasBeenCanceled && IsTouchASuccess();
    // After a successful transfer the button is neither released nor cancelled, so it stays down
    // across the change of finger. The adopted touch counts as a click and must still satisfy the
    // click rule.
    if (CanTransfertCurrentTouch() && TryToTouch_DontNeedATap()) return;

    if (succeeded) {
        if (touchUsageMode == ETouchUsageMode::CancelOtherTouchOnRelease) {
            CancelOtherUsedTouchesWithLesserPriorities();
        }
        ReleaseButton();
    } else {
        CancelButton();
    }
    StopSwipe();
}

bool TouchButtonController::CanTransfertCurrentTouch() const {
    return touchTransfertMode == ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd &&
           touchEndType == ETouchEndType::Release && !touchInterrupted;
}

// A plain release fails under EndOnSwipe, and so does lifting too early under EndOnHold. In the
// other two modes even a swipe fails if it ends outside the zone under CancelWhenReleaseOutOfZone.
bool TouchButtonController::IsTouchASuccess() const {
    if (touchEndMode == ETouchEndMode::EndOnSwipe) return touchEndType == ETouchEndType::Swipe;
    if (touchEndMode == ETouchEndMode::EndOnHold) return touchEndType == ETouchEndType::Hold;
    return touchCancelationMode != ETouchCancelationMode::CancelWhenReleaseOutOfZone ||
           IsInTheTouchZone(CurrentTouchPosition());
}

}  // namespace coilrun
