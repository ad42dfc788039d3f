/*
 * Moves a component through its life by comparing what its flags, object and scene allow with what
 * it is doing now. One method wakes it once and then switches it on or off, and ending it goes
 * through the same method with a flag that rules out running again.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace coilrun {

int ComponentType::NextNumber() {
    // The scene may be built on one thread and played on another.
    static std::atomic<int> numbered = 0;
    return numbered++;
}

std::string Component::Describe() const {
    return fmt::format("{} ({})", object->Name(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // One that has not woken keeps its place in the wake order.
    if (woken) Refresh();
}

void Component::Destroy() {
    object->GetScene().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    // Stops a destroy hook that calls this again from removing the component twice.
    if (ending) return;
    End();
    object->Remove(*this);
}

TaskId Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy()) {
        Log::Warning("Component : StartRoutine : {} is inactive", Describe());
        return {};
    }
    ownsRoutines = true;
    return object->GetScene().Tasks().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search when no routine was started since the last stop.
    if (std::exchange(ownsRoutines, false)) object->GetScene().Tasks().StopRoutines(*this);
}

TaskId Component::CallAfter(Wait wait, Callback<> call) {
    return object->GetScene().Tasks().CallAfter(*this, wait, std::move(call));
}

void Component::Cancel(TaskId task) {
    object->GetScene().Tasks().Cancel(task);
}

bool Component::IsPending(TaskId task) const {
    return object->GetScene().Tasks().IsPending(task);
}

void Component::Refresh() {
    Scene& scene = object->GetScene();
    const auto mayRun = [&] { return !ending && object->ActiveInHierarchy() && scene.Admits(*this); };
    if (!woken && mayRun()) {
        // Set before the hook, so that a refresh from inside it does not wake the component again.
        woken = true;
        Wake();
    }
    if (!object->ActiveInHierarchy()) {
        StopAllRoutines();
        if (woken && !ending) OnObjectInactive();
    }

    // Asked again: waking may have changed any of it.
    const bool shouldRun = enabled && mayRun();
    if (running == shouldRun) return;
    // Also set before the hooks: one that calls `SetEnabled` re-enters here and must compare
    // against the new state.
    running = shouldRun;
    if (!running) return OnDisable();
    scene.Enlist(*this);
    OnEnable();
}

void Component::End() {
    if (std::exchange(ending, true)) return;
    Refresh();
    if (woken) OnDestroy();
}

}  // namespace coilrun
