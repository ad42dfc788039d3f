/*
 * Steps a value toward its target with a spring whose velocity the caller stores; the vector form
 * runs each axis on its own.
 */
#include "engine/core/math.h"

namespace coilrun {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 this gives 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance limits the speed, as a step covers the gap over roughly the smoothing
    // time.
    const float change = std::clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float result = (current - change) + (change + push) * decay;
    // True while the result is still short of the target; otherwise it has arrived or overshot, so
    // it snaps there and stops.
    if ((target > current) != (result > target)) return result;
    velocity = 0;
    return target;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

}  // namespace coilrun
