/*
 * Runs a button's state: every change goes through `GoDown` or `GoUp`, which set the state and
 * raise the events. `Update` advances the pressed time, then the hold, then the repeat. A repeat
 * is a full release and press, so a click button clicks each time.
 */
#include "kits/button/button.h"

#include "engine/core/time.h"

namespace coilrun {

void Button::Press() {
    if (!pressed || IsToggle()) Toggle();
}

void Button::Release() {
    if (pressed && !IsToggle()) Toggle(false);
}

void Button::Cancel() {
    if (pressed) GoUp(/*canceled=*/true);
}

void Button::Toggle(bool down) {
    if (down) {
        GoDown(/*repeated=*/false);
    } else {
        GoUp(/*canceled=*/false);
    }
}

void Button::Update() {
    if (!pressed) return;
    pressedTime += Time::Delta();
    UpdateHold();
    // The hold may have cancelled the press, and a repeat would bring it back.
    if (pressed) UpdateRepeat();
}

void Button::OnDisable() {
    if (cancel.onDisable) Cancel();
}

void Button::GoDown(bool repeated) {
    pressed = true;
    pressedTime = 0;
    hold.holdDuration = 0;
    repeat.repeating = repeated;
    repeat.pressedTimeRemainingBeforeNextRepeat =
        repeated ? repeat.repeatButtonPeriod : repeat.firstRepeatButtonDelay;
    onDown.Raise();
    if (IsToggle()) onToggle.Raise(true);
    onStateChange.Raise(*this, false);
}

void Button::GoUp(bool canceled) {
    // The click comes before the state is cleared, so its listeners can still read `Pressed` and
    // `IsHeld`.
    if (!canceled && !IsToggle()) onClick.Raise();
    pressed = false;
    hold.held = false;
    hold.holdDuration = 0;
    onUp.Raise();
    if (IsToggle()) onToggle.Raise(false);
    onStateChange.Raise(*this, canceled);
}

void Button::UpdateHold() {
    hold.holdDuration += Time::Delta();
    if (hold.held || hold.holdDuration < hold.holdDelay) return;
    hold.held = true;
    // With this option `onUp` comes before `onHold`, and `held` is already false again when
    // `onHold` is raised.
    if (cancel.onHold) Cancel();
    onHold.Raise();
}

void Button::UpdateRepeat() {
    repeat.repeating = false;
    if (!repeat.repeatButton) return;
    repeat.pressedTimeRemainingBeforeNextRepeat -= Time::Delta();
    if (repeat.pressedTimeRemainingBeforeNextRepeat > 0) return;
    repeat.repeating = true;
    GoUp(/*canceled=*/false);
    // This restarts the hold too: by default the first repeat is due at 0.25 seconds, before the
    // 0.5 that a hold needs, so `onHold` isn't reached unless one frame lasts that long.
    GoDown(/*repeated=*/true);
}

}  // namespace coilrun
