#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

/// What buttons, toggles and text fields share: they listen to their object's pointer target and can be
/// switched off.
class UIControl : public Component {
public:
    /// Raised when anything changes that the control's look may depend on.
    Event<> onStateChange;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool Pressed() const { return pressed; }

protected:
    void Wake() override;
    void OnDisable() override { SetPressed(false); }
    virtual void OnClick() = 0;

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
};

}  // namespace coilrun
