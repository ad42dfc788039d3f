#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"

namespace coilrun {

/// Sets an animator's parameters, with triggers that need not linger.
class EnhancedAnimatorController : public Component {
public:
    Ref<Animator> animator;

    /// With `resetOnNextFrame`, a trigger that no state has used by the end of the frame is dropped.
    void SetTrigger(Symbol name, bool resetOnNextFrame);
    void SetBool(Symbol name, bool value) { animator->SetBool(name, value); }
    void SetFloat(Symbol name, float value) { animator->SetFloat(name, value); }

private:
    void LateUpdate() override;

    std::vector<Symbol> triggerToResetNames;
};

/// Poses its object's animator on enabling, so that the first frame shows the current state.
class ForceAnimatorUpdateOnEnable : public Component {
    void OnEnable() override { Object().Require<Animator>().Evaluate(); }
};

/// Undoes what an animation that was cut short left of its object's transform.
class ResetTransformToInitialValuesOnDisable : public Component {
    void Wake() override;
    void OnDisable() override;

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{};
};

/// Disables the animator on entering its state.
class StateMachineBehaviour_DeactivateAnimator : public StateBehaviour {
public:
    /// Poses the state first.
    bool forceUpdateBeforeDeactivation = false;

private:
    void OnStateEnter(Animator& animator) override;

    bool forceUpdate = false;
};

}  // namespace coilrun
