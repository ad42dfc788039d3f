#pragma once

#include "engine/ui/pointer_target.h"
#include "kits/button/button.h"

namespace coilrun {

class UIButton;

/// Replays a logical button's presses on a button of a canvas, as if a pointer had made them.
class ControlUIButtonWithUniButton : public Component {
public:
    Ref<Button> button;
    Ref<UIButton> uiButton;

    const PointerEvent& EventData() const { return eventData; }

private:
    void Wake() override;
    void OnDown();
    void OnUp() { Deliver(&PointerTarget::onUp); }
    void OnClick() { Deliver(&PointerTarget::onClick); }
    void Deliver(Event<const PointerEvent&> PointerTarget::*event);

    PointerEvent eventData;
};

/// Holds the animator on a canvas button's object in its disabled state while the button is not interactable.
class EnforceDeactivateStateWhenButtonNotInteractable : public Component {
public:
    Ref<UIButton> uiButton;
    /// Each names a trigger of the animator and the state that it leads to.
    Symbol normalTrigger = "Normal";
    Symbol disabledTrigger = "Disabled";

    void UpdateState();

private:
    void LateUpdate() override { UpdateState(); }
};

}  // namespace coilrun
