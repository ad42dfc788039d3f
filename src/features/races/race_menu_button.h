#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"

namespace coilrun {

/// A race's button in the menu: it slides in from the right, shines, and nudges for attention. Its own object
/// holds the place in the layout, and `button` moves inside that. It does nothing while the menu is hidden.
class RaceMenuButton : public Component {
public:
    Ref<UIButton> button;
    /// Has a `ShineSweep`, and is inactive until the button enters.
    Ref<SceneObject> shine;

protected:
    /// Makes the entrance. Until then the button rests.
    void Enter();
    void StopJumping() { jumpSequence.Complete(); }

    virtual void OnButtonClick() = 0;
    virtual bool WantsAttention() const { return true; }

    void OnEnable() override;

private:
    void Start() override { button->onClick.Subscribe(this, &RaceMenuButton::OnButtonClick); }
    void OnDisable() override;

    Tween SlideTo(float x, float seconds) const;
    void JumpSequence();

    Tween jumpSequence;
    Tween moveSequence;
    bool entered = false;
};

}  // namespace coilrun
