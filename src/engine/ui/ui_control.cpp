/*
 * Turns pointer events into a pressed flag and into clicks, which reach `OnClick` only while the
 * control is interactable, active and enabled.
 */
#include "engine/ui/ui_control.h"

#include "engine/ui/pointer_target.h"

namespace coilrun {

void UIControl::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Cleared directly, not through `SetPressed`, so switching off a held control raises
    // `onStateChange` once instead of twice.
    pressed = false;
    onStateChange.Raise();
}

void UIControl::Wake() {
    PointerTarget& target = PointerTarget::On(Object());
    target.onDown.Subscribe(this, [this] { SetPressed(interactable && IsActiveAndEnabled()); });
    target.onUp.Subscribe(this, [this] { SetPressed(false); });
    target.onClick.Subscribe(this, [this] {
        if (interactable && IsActiveAndEnabled()) OnClick();
    });
}

void UIControl::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) onStateChange.Raise();
}

}  // namespace coilrun
