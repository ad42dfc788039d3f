/*
 * Drives a button from a touch, one UpdateController at a time. Each pass compares the button's
 * enabled state with the one last recorded, starts or cancels accordingly, and then advances the
 * touch. The pass is run either by this component's Update or by the scheduler, as settled in
 * Start. A touch in use is registered with TouchUsageManager, and useCurrentTouch remembers that
 * it has to be given back.
 */
#include "kits/button/touch_button_controller.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "kits/button/touch_controller_scheduler.h"
#include "kits/button/touch_layer.h"
#include "kits/button/touch_usage_manager.h"

namespace coilrun {

void TouchButtonController::SetTouchSortingOrder(int value) {
    // The exchange stores the new order before the scheduler is told, and an unchanged value
    // triggers no sorting.
    if (std::exchange(touchSortingOrder, value) != value) TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingLayerName(std::string value) {
    if (touchSortingLayerName == value) return;
    touchSortingLayerName = std::move(value);
    // Name and ID describe the same layer, so the other one is brought into step before the
    // scheduler is told.
    AccordTouchLayerIDToName();
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingLayerID(int value) {
    if (std::exchange(touchSortingLayerID, value) == value) return;
    AccordTouchLayerNameToID();
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::AccordTouchLayerIDToName() {
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(touchSortingLayerName);
}

void TouchButtonController::AccordTouchLayerNameToID() {
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(touchSortingLayerID);
}

void TouchButtonController::UpdateController() {
    // A controller without a button counts as enabled.
    const bool enabledNow = !controlledButton || controlledButton->Enabled();
    if (enabledNow && !buttonEnabled) OnButtonEnable();
    if (!enabledNow && buttonEnabled) CancelTouch();
    // The field is read again because either line above may have changed it: a cancel in this pass
    // also skips the touch update. The event below is raised regardless.
    if (buttonEnabled) UpdateTouch();
    afterUpdate.Raise();
}

void TouchButtonController::CancelTouch() {
    StopUseCurrentTouch();
    touched = false;
    CancelButton();
    StopSwipe();
    numberOfClick = 0;
    timeSinceLastClick = 0;
    // With this cleared, the next pass that finds the button enabled goes through OnButtonEnable
    // again, so a cancelled controller resumes by itself.
    buttonEnabled = false;
}

void TouchButtonController::ForceStartTouch(int touchIndex, bool forceSwipe) {
    CancelTouch();
    // When this fails, the previous touch has already been cancelled and stays so.
    if (!TryToGetTheTouchIfDown(touchIndex)) return;
    CancelAllOtherUsedTouches();
    StartTouch();
    if (forceSwipe) StartSwipe();
}

void TouchButtonController::SendSwipeEvent(int touchIndex) {
    // The old index would otherwise stay taken for good.
    const bool wasUsing = useCurrentTouch;
    StopUseCurrentTouch();
    currentTouchInfos.touchIndex = touchIndex;
    if (wasUsing) StartUseCurrentTouch();
    // Raised even though the swiping state has not changed, unlike in SetSwiping.
    onSwipe.Raise(swiping);
}

void TouchButtonController::CancelAllOtherUsedTouches() const {
    TouchUsageManager::CancelOtherUsedTouches(CurrentTouchIndex(), *this, /*onlyLesserPriorities=*/false);
}

void TouchButtonController::CancelOtherUsedTouchesWithLesserPriorities() const {
    TouchUsageManager::CancelOtherUsedTouches(CurrentTouchIndex(), *this, /*onlyLesserPriorities=*/true);
}

void TouchButtonController::Wake() {
    Application::onFocus.Subscribe(this, [this](bool focused) {
        if (!focused) touchInterrupted = true;
    });
}

void TouchButtonController::Start() {
    // The name decides at start: whatever ID was held before is replaced, and this happens before
    // registration.
    AccordTouchLayerIDToName();
    manageByScheduler = TouchControllerScheduler::TryToRegister(this);
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnStart && !touched) TryToTouch_DontNeedATap();
}

void TouchButtonController::Update() {
    // Once the scheduler has accepted this controller, running it here as well would advance the
    // touch twice.
    if (!manageByScheduler) UpdateController();
}

void TouchButtonController::OnDestroy() {
    // A scheduler runs disabled controllers too, and they get no `OnDisable` to let go in.
    StopUseCurrentTouch();
    TouchControllerScheduler::TryToUnregister(this);
}

void TouchButtonController::OnButtonEnable() {
    // A touch already under way is left alone, so enabling does not replace it.
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnEnable && !touched)
        TryToTouch_DontNeedATap();
    buttonEnabled = true;
}

void TouchButtonController::UpdateTouch() {
    ProcessClickCount();
    if (touched) {
        // A touch that starts in this pass takes the other branch, so its hold time first grows in
        // the next pass.
        hold.holdDuration += Time::Delta();
    } else {
        TryToStartTheTouch();
    }
    // Tested afresh, because the attempt above may just have started a touch.
    if (!touched) return;

    // The result is kept until after the swipe update, so the touch's last pass still reaches the
    // swipe before the touch ends.
    const bool goingOn = TryToUpdateCurrentTouchPosition();
    UpdateSwiping();
    // A listener of the swipe may have cancelled the touch already.
    if (!goingOn && touched) EndTouch();
}

void TouchButtonController::StartUseCurrentTouch() {
    TouchUsageManager::StartUseTouch(CurrentTouchIndex(), *this,
                                     touchUsageMode == ETouchUsageMode::UseTouchExclusively);
    useCurrentTouch = true;
}

void TouchButtonController::StopUseCurrentTouch() {
    // Clearing the flag along with the test makes repeated calls harmless: CancelTouch and
    // OnDestroy can both call this, and the touch is given back once.
    if (std::exchange(useCurrentTouch, false)) TouchUsageManager::StopUseTouch(CurrentTouchIndex(), *this);
}

void TouchButtonController::SetSwiping(bool value) {
    if (std::exchange(swiping, value) != value) onSwipe.Raise(value);
}

void TouchButtonController::PressButton() const {
    if (controlledButton) controlledButton->Press();
}

void TouchButtonController::ReleaseButton() const {
    if (controlledButton) controlledButton->Release();
}

void TouchButtonController::CancelButton() const {
    if (controlledButton) controlledButton->Cancel();
}

}  // namespace coilrun
