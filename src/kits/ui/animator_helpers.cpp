/*
 * These helpers clear up after animations. Triggers are queued as they are set and reset in the
 * next `LateUpdate`, a transform returns on disabling to the pose it had at wake, and an animator
 * can be switched off by the state it enters.
 */
#include "kits/ui/animator_helpers.h"

namespace coilrun {

void EnhancedAnimatorController::SetTrigger(Symbol name, bool resetOnNextFrame) {
    animator->SetTrigger(name);
    if (resetOnNextFrame) triggerToResetNames.push_back(name);
}

void EnhancedAnimatorController::LateUpdate() {
    for (const Symbol name : triggerToResetNames) animator->ResetTrigger(name);
    triggerToResetNames.clear();
}

void ResetTransformToInitialValuesOnDisable::Wake() {
    localPosition = Object().LocalPosition();
    localRotation = Object().LocalRotation();
    localScale = Object().LocalScale();
}

void ResetTransformToInitialValuesOnDisable::OnDisable() {
    Object().SetLocalPosition(localPosition);
    Object().SetLocalRotation(localRotation);
    Object().SetLocalScale(localScale);
}

void StateMachineBehaviour_DeactivateAnimator::OnStateEnter(Animator& animator) {
    // `Evaluate` below may enter this state again; the flag turns that nested call away, so it
    // cannot recurse.
    if (forceUpdate) return;
    if (forceUpdateBeforeDeactivation) {
        forceUpdate = true;
        animator.Evaluate();
        forceUpdate = false;
    }
    animator.SetEnabled(false);
}

}  // namespace coilrun
