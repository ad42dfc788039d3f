/*
 * Ties showing and hiding to animators. Where a hide animation has to finish first, its end is
 * reported through `NotifyRuntimeDeactivationEnd`, and `OnDeactivationEnd` then applies the off
 * state. The report comes from a behaviour on the animation's last state, or from a check of the
 * clip's position in `LateUpdate`.
 */
#include "kits/activation/animator_controllers.h"

#include <utility>

namespace coilrun {

void ActivationController_Animator::OnEnable() {
    if (!active && !FirstActive()) ApplyControlledState();
}

void ActivationController_Animator::OnActiveChange() {
    if (active) {
        // The animator has to be on before the triggers are swapped, because `SwapTriggers`
        // ignores one that is inactive.
        ApplyControlledState();
        if (useActiveTrigger) SwapTriggers(deactiveTriggerName, activeTriggerName);
    } else if (FirstActive()) {
        ApplyControlledState();
    } else {
        SwapTriggers(activeTriggerName, deactiveTriggerName);
    }
}

void ActivationController_Animator::ApplyControlledState() {
    if (controlAnimatorActivation && animator) animator->SetEnabled(active);
    if (controlObjectActivation) Object().SetActive(active);
}

void ActivationController_Animator::SwapTriggers(Symbol reset, Symbol set) {
    if (!animator || !animator->IsActiveAndEnabled()) return;
    // Clearing the opposite trigger keeps a request that is still pending from playing after this
    // one.
    animator->ResetTrigger(reset);
    animator->SetTrigger(set);
}

void ActivationController_Animator_PlayAndReverse::OnEnable() {
    // The exchange runs first, so the first enable is used up whatever the option says.
    if (std::exchange(firstEnable, false) || !useEnableTimeOnlyForFirstEnable) {
        animator->Play(animator->CurrentState(), enableTime);
        // Speed 0 holds the clip at `enableTime` until `Play` sets a speed.
        animator->SetFloat(speedParameterName, 0);
        animator->Evaluate();
    }
    firstPlay = true;
    ApplyControlledState();
}

void ActivationController_Animator_PlayAndReverse::OnActiveChange() {
    hiding = !active;
    if (active) ApplyControlledState();
    Play();
}

void ActivationController_Animator_PlayAndReverse::ApplyControlledState() {
    animator->SetEnabled(active);
    if (controlObjectActivation) Object().SetActive(active);
}

void ActivationController_Animator_PlayAndReverse::Play() {
    if (!animator->IsInitialized()) return;
    // A reversed clip is shown by playing it backward: active with `reverse` gives false, so the
    // first play starts at 1 and runs at `-speed`.
    const bool forward = active != reverse;
    float from = Clamp01(animator->NormalizedTime());
    if (std::exchange(firstPlay, false)) from = forward ? 0 : 1;
    animator->Play(stateName.Empty() ? animator->CurrentState() : stateName, from);
    animator->SetFloat(speedParameterName, forward ? speed : -speed);
}

void ActivationController_Animator_PlayAndReverse::LateUpdate() {
    // How far the object is shown, whichever way the clip runs: a reversed clip at 0.25 is 0.75
    // shown.
    const float shown = reverse ? 1 - animator->NormalizedTime() : animator->NormalizedTime();
    if (hiding && shown <= 0) {
        // Cleared before the report, so one hide reports its end once.
        hiding = false;
        NotifyRuntimeDeactivationEnd();
    } else if (ActivationInProgress() && shown >= 1) {
        NotifyRuntimeActivationEnd();
    }
}

void ActivationController_Animator_ControlEnable::OnActiveChange() {
    if (!active && resetOnDisable) {
        animator->Play(resetState);
        // Applies the reset pose now, since the animator is switched off before its next update.
        animator->Evaluate();
    }
    animator->SetEnabled(active);
}

void ActivationController_Animator_DeactivateAnimationEnd::OnStateEnter(Animator& animator) {
    if (auto* controller = animator.Object().Get<ActivationController_Animator>())
        controller->DeactivateAnimationEnd();
}

void ActivateAnimatorOnEnable::OnEnable() {
    if (!animator) animator = Object().Require<Animator>();
    animator->SetEnabled(true);
}

}  // namespace coilrun
