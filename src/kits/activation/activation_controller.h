#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

class ActivationControllerHub;

/// Turns a plain on and off into a show and a hide that may be delayed or take time, and tells when they end.
class ActivationControllerBase : public Component {
public:
    Event<ActivationControllerBase&> onActiveChange;
    Event<ActivationControllerBase&> onDeactivationEnd;
    Event<ActivationControllerBase&> onActivationEnd;

    /// The state at wake. Once awake, change it with `SetActive`.
    bool active = false;
    float activeDelay = 0;
    float deactiveDelay = 0;

    bool Active() const { return active; }
    void SetActive(bool value);
    bool ActivationInProgress() const { return activationInProgress; }
    /// True until the first `SetActive` has returned.
    bool FirstActive() const { return firstActive; }
    void SetActivationControllerHub(ActivationControllerHub* hub);

    void NotifyRuntimeActivationEnd();
    void NotifyRuntimeDeactivationEnd();

protected:
    virtual void OnActiveChange() = 0;
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationEnd() {}
    virtual void OnAwake() {}

    void Wake() override;
    void OnDisable() override;

private:
    void DoRuntimeActive();
    void DoRuntimeDeactive();
    void Schedule(TaskId& pending, float delay, Callback<> step);

    bool activationInProgress = false;
    bool firstActive = true;
    Ref<ActivationControllerHub> activationControllerHub;
    TaskId pendingShow{};
    TaskId pendingHide{};
};

/// Shows and hides several controllers as one. Its hide ends when all of theirs have.
class ActivationControllerHub : public ActivationControllerBase {
public:
    bool controlObjectActivation = true;
    std::vector<Ref<ActivationControllerBase>> controllers;

private:
    friend class ActivationControllerBase;

    void OnAwake() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

    void OnChildDeactivationEnd();

    int activatedChildrenCount = 0;
};

/// Switches its object, but keeps it on until the master has finished showing.
class ActivationController_Animator_Slave : public ActivationControllerBase {
public:
    Ref<ActivationControllerBase> master;

private:
    void Wake() override;
    void OnActiveChange() override;
};

}  // namespace coilrun
