/*
 * Pauses are names on a stack, and the time scale is 0 while the stack holds one. `Pause` edits
 * the stack, sets the scale and then raises `onPause`, while `Update` records the frame length
 * that `DeltaTime` falls back on.
 */
#include "kits/time/uni_time.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/scene/scene.h"

namespace coilrun {

UniTime* UniTime::InstanceOnDemand() {
    if (Instance() || Application::IsQuitting()) return Instance();
    // While the scene is still being built, the instance exists but has not woken.
    UniTime* sleeping = Scene::Main().Find<UniTime>();
    return sleeping ? sleeping : &Scene::Main().Create("UniTime").Add<UniTime>();
}

void UniTime::Pause(std::string_view pauseName, bool pause, bool stackUpSamePause) {
    UniTime* time = InstanceOnDemand();
    if (!time) return;
    if (pause) {
        // Without stacking, the name's latest entry moves to the top: pausing "a" on {"a", "b"}
        // leaves {"b", "a"}.
        if (!stackUpSamePause) time->RemoveLast(pauseName);
        time->pauseNamesStack.emplace_back(pauseName);
    } else if (!time->RemoveLast(pauseName)) {
        // Lifting a name that is not on the stack changes nothing and raises nothing.
        return;
    }
    const bool paused = !time->pauseNamesStack.empty();
    Time::SetScale(paused ? 0 : 1);
    onPause.Raise(paused);
}

bool UniTime::Paused() {
    // This comes first because `InstanceOnDemand` can be null while quitting, and would otherwise
    // add an object to a scene being edited.
    if (Application::IsQuitting() || Scene::Main().Editing()) return false;
    return !InstanceOnDemand()->pauseNamesStack.empty();
}

std::string UniTime::GetCurrentPauseName() {
    return Paused() ? InstanceOnDemand()->pauseNamesStack.back() : "";
}

bool UniTime::IsTheCurrentPauseName(std::string_view pauseName) {
    return Paused() && GetCurrentPauseName() == pauseName;
}

bool UniTime::ContainsTheCurrentPauseName(std::span<const std::string> pauseNames) {
    return std::ranges::any_of(pauseNames, IsTheCurrentPauseName);
}

float UniTime::DeltaTime() {
    const UniTime* time = InstanceOnDemand();
    return Time::Delta() == 0 && time ? time->deltaTime : Time::Delta();
}

void UniTime::Update() {
    const bool paused = !pauseNamesStack.empty();
    // Repeated each frame, so a scale set elsewhere does not end the pause.
    if (paused) Time::SetScale(0);
    deltaTime = std::min(paused ? Time::RealDelta() : Time::Delta(), maxDeltaTime);
}

void UniTime::OnDestroy() {
    if (Instance() == this) Time::SetScale(1);
}

bool UniTime::RemoveLast(std::string_view pauseName) {
    const auto last = std::find(pauseNamesStack.rbegin(), pauseNamesStack.rend(), pauseName);
    if (last == pauseNamesStack.rend()) return false;
    // A reverse iterator's `base()` is one place past its element, hence the step: in {"a", "b"},
    // lifting "b" erases index 1.
    pauseNamesStack.erase(std::next(last).base());
    return true;
}

}  // namespace coilrun
