#pragma once

#include "engine/animation/animator.h"
#include "kits/activation/activation_controller.h"

namespace coilrun {

/// Shows and hides through an animator's triggers. The object stays on until the hide animation reports its
/// end.
class ActivationController_Animator : public ActivationControllerBase {
public:
    bool controlAnimatorActivation = true;
    bool controlObjectActivation = true;
    /// Off, the animator's first state is the show animation.
    bool useActiveTrigger = false;
    Symbol activeTriggerName = "active";
    Symbol deactiveTriggerName = "deactive";
    Ref<Animator> animator;

    void DeactivateAnimationEnd() { NotifyRuntimeDeactivationEnd(); }

private:
    void OnEnable() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override { ApplyControlledState(); }

    void ApplyControlledState();
    void SwapTriggers(Symbol reset, Symbol set);
};

/// Shows by playing one state forward and hides by playing it backward, from wherever it has got to.
class ActivationController_Animator_PlayAndReverse : public ActivationControllerBase {
public:
    bool controlObjectActivation = true;
    Ref<Animator> animator;
    /// The clip is the hide, not the show.
    bool reverse = false;
    float speed = 1;
    /// The parameter that the state takes its speed from.
    Symbol speedParameterName = "speed";
    /// Empty means the current state.
    Symbol stateName;
    /// The share of the clip that is posed on enabling.
    float enableTime = 0;
    bool useEnableTimeOnlyForFirstEnable = false;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override { ApplyControlledState(); }

    void ApplyControlledState();
    void Play();

    bool firstPlay = true;
    bool firstEnable = true;
    bool hiding = false;
};

/// Runs an animator only while shown.
class ActivationController_Animator_ControlEnable : public ActivationControllerBase {
public:
    Ref<Animator> animator;
    /// Poses the beginning of `resetState` on hiding.
    bool resetOnDisable = false;
    Symbol resetState;

private:
    void OnActiveChange() override;
};

/// For the last state of a hide animation: ends the hide of the controller on the animator's object.
class ActivationController_Animator_DeactivateAnimationEnd : public StateBehaviour {
    void OnStateEnter(Animator& animator) override;
};

class DeactivateAnimatorOnStateEnter : public StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.SetEnabled(false); }
};

class ActivateAnimatorOnEnable : public Component {
public:
    /// Empty means the one on this object.
    Ref<Animator> animator;

private:
    void OnEnable() override;
};

}  // namespace coilrun
