/*
 * Runs shows and hides that may be delayed and may take time to finish. `SetActive` schedules a
 * step, the step changes `active` and calls `OnActiveChange`, and the end is reported separately
 * through the two `NotifyRuntime` methods. A hub passes its state on to its children and counts
 * their finished hides, while a slave follows the end of its master's show.
 */
#include "kits/activation/activation_controller.h"

#include "engine/scene/scene_object.h"

namespace coilrun {

void ActivationControllerBase::Wake() {
    // Comes before `SetActive`, which runs its step at once when there is no delay: a hub must
    // have registered with its children before it switches them.
    OnAwake();
    SetActive(active);
}

// Drops both waiting steps, so neither fires after the controller has been disabled.
void ActivationControllerBase::OnDisable() {
    Cancel(pendingShow);
    Cancel(pendingHide);
}

void ActivationControllerBase::SetActive(bool value) {
    // The last call wins: a step still waiting to go the other way is dropped.
    Cancel(value ? pendingHide : pendingShow);
    // The first call passes even when the value matches, so that the starting state is applied.
    // `active` changes only when the step runs: hiding during a delayed first-time-passed show
    // just cancels it, and repeating the show restarts its delay.
    if (!firstActive && value == active) return;
    if (value) {
        Schedule(pendingShow, activeDelay, Bind(&ActivationControllerBase::DoRuntimeActive));
    } else {
        Schedule(pendingHide, deactiveDelay, Bind(&ActivationControllerBase::DoRuntimeDeactive));
    }
    // Cleared last, so an undelayed first step still sees `FirstActive()` as true in its hooks and
    // listeners.
    firstActive = false;
}

void ActivationControllerBase::Schedule(TaskId& pending, float delay, Callback<> step) {
    Cancel(pending);
    if (delay > 0) {
        pending = CallAfter(Seconds(delay), std::move(step));
    } else {
        step();
    }
}

void ActivationControllerBase::DoRuntimeActive() {
    active = true;
    // Set before the hook, so a controller that finishes its show inside `OnActiveChange` can
    // clear it again.
    activationInProgress = true;
    OnActiveChange();
    onActiveChange.Raise(*this);
}

void ActivationControllerBase::DoRuntimeDeactive() {
    active = false;
    OnActiveChange();
    onActiveChange.Raise(*this);
}

void ActivationControllerBase::SetActivationControllerHub(ActivationControllerHub* hub) {
    activationControllerHub = hub;
}

void ActivationControllerBase::NotifyRuntimeActivationEnd() {
    activationInProgress = false;
    OnActivationEnd();
    onActivationEnd.Raise(*this);
}

void ActivationControllerBase::NotifyRuntimeDeactivationEnd() {
    // The parent hub hears of the end before this controller's own hook and listeners do.
    if (activationControllerHub) activationControllerHub->OnChildDeactivationEnd();
    OnDeactivationEnd();
    onDeactivationEnd.Raise(*this);
}

void ActivationControllerHub::OnAwake() {
    for (ActivationControllerBase* child : controllers) {
        if (child) child->SetActivationControllerHub(this);
    }
}

void ActivationControllerHub::OnActiveChange() {
    if (active && controlObjectActivation) Object().SetActive(true);
    activatedChildrenCount = 0;
    for (ActivationControllerBase* child : controllers) {
        if (!child) continue;
        ++activatedChildrenCount;
        child->SetActive(active);
    }
}

void ActivationControllerHub::OnChildDeactivationEnd() {
    if (activatedChildrenCount > 0) --activatedChildrenCount;
    if (activatedChildrenCount == 0) NotifyRuntimeDeactivationEnd();
}

// The object is switched off here rather than in `OnActiveChange`, which would cut off children
// that are still hiding.
void ActivationControllerHub::OnDeactivationEnd() {
    if (controlObjectActivation) Object().SetActive(false);
}

// Replaces the base `Wake`, so the starting state isn't applied here. The object follows later
// `SetActive` calls and the end of the master's show.
void ActivationController_Animator_Slave::Wake() {
    master->onActivationEnd.Subscribe(this, [this] { Object().SetActive(active); });
}

void ActivationController_Animator_Slave::OnActiveChange() {
    // A hide during the master's show is put off; the subscription made in `Wake` applies it when
    // that show ends.
    if (active || !master->ActivationInProgress()) Object().SetActive(active);
}

}  // namespace coilrun
