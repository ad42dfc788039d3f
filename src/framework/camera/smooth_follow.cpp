/*
 * Moves an object toward its target with a damped glide at each late update, after one jump to it
 * on the first update that has a target.
 */
#include "framework/camera/smooth_follow.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace coilrun {

void SmoothFollow::LateUpdate() {
    if (!target) return;
    if (std::exchange(firstUpdateAfterEnable, false)) {
        Log::Info("SmoothFollow : FirstUpdateAfterEnable : target = {}", target->Name());
        Object().SetPosition(target->Position());
        // Speed from before the jump would carry the object off the target.
        currentVelocity = {};
    }
    Object().SetPosition(
        SmoothDamp(Object().Position(), target->Position(), currentVelocity, smoothTime, Time::Delta()));
}

}  // namespace coilrun
