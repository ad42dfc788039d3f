/*
 * Carries logical button events over to a canvas button, and brings a canvas button's animator in
 * line with its interactable state. The first is driven by events subscribed to in `Wake`, the
 * second by a check in each `LateUpdate`.
 */
#include "kits/button/listeners/ui_button_bridges.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_button.h"

namespace coilrun {

void ControlUIButtonWithUniButton::Wake() {
    if (!button) return;
    button->onDown.Subscribe(this, &ControlUIButtonWithUniButton::OnDown);
    button->onUp.Subscribe(this, &ControlUIButtonWithUniButton::OnUp);
    button->onClick.Subscribe(this, &ControlUIButtonWithUniButton::OnClick);
}

void ControlUIButtonWithUniButton::OnDown() {
    // The enter event goes first, so listeners see the pointer arrive before it presses.
    Deliver(&PointerTarget::onEnter);
    Deliver(&PointerTarget::onDown);
}

void ControlUIButtonWithUniButton::Deliver(Event<const PointerEvent&> PointerTarget::*event) {
    if (uiButton) (PointerTarget::On(uiButton->Object()).*event).Raise(eventData);
}

void EnforceDeactivateStateWhenButtonNotInteractable::UpdateState() {
    Animator* animator = uiButton ? uiButton->Object().Get<Animator>() : nullptr;
    if (!animator) return;
    const bool interactable = uiButton->Interactable();
    // Nothing is triggered while the animator is already in the expected state, so the trigger is
    // not set again on each frame.
    if (animator->CurrentState() == (interactable ? normalTrigger : disabledTrigger)) return;
    if (!interactable) animator->SetTrigger(disabledTrigger);
    animator->Evaluate();
}

}  // namespace coilrun
